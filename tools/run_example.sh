#!/usr/bin/env bash
# Builds the command-line host and the plug-in, and runs them on the bundled example:
# examples/veska_small.json (the device) and examples/veska_small.rba. The die is written
# to build/veska_small.die.json; the progress log, reports and a summary go to the
# terminal. Installs what the build needs (apt-get) when it is missing.
# The exit status is the host's: 0 no report, 1 reports were made, 2 could not run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="$FABGEN_ROOT/build"
fabgen_install_dependencies
fabgen_build "$build_dir" -- fabgen_host_tool fabgen3

# The plug-in writes diagnostic files into the working directory: run in a scratch one.
run_dir="$build_dir/example-run"
mkdir -p "$run_dir"
out="$build_dir/veska_small.die.json"
status=0
(cd "$run_dir" && "$build_dir/tools/fabgen_host" \
  --device "$FABGEN_ROOT/examples/veska_small.json" \
  --rba "$FABGEN_ROOT/examples/veska_small.rba" \
  --out "$out") || status=$?

case $status in
  0) echo "Done: the die is in $out" >&2 ;;
  1) echo "Done with internal-error reports (see above): the die is in $out" >&2 ;;
  *) echo "The example could not run (exit status $status)." >&2 ;;
esac
exit $status
