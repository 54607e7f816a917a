#!/usr/bin/env bash
# The end-to-end benchmark of one generated DURNE, PELTRA or GLEVOR die in one command:
#   bash bench/run_generated_bench.sh durne|peltra|glevor [N] [--repeat R]
# (bench/run_durne_bench.sh, run_peltra_bench.sh and run_glevor_bench.sh call it.) Builds the
# family's generator (fabgen_bench_gen_<family>), the benchmark, fabgen_host and the plug-in
# (optimised, in build-bench/), writes a synthetic device of the family and its RBA file (and
# BVP file, DURNE and PELTRA) at size N (the generator's default without N; see bench/README.md),
# times fabgen_host reading them (with and without --quiet) against a plain tokenizer pass over
# the files, prints the figures and removes the files. Exit status 1 when fabgen_host reports
# (the generated files must read without a report), 2 when the benchmark cannot run.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

case "${1:-}" in
  durne | peltra | glevor) family=$1 ;;
  *)
    echo "usage: bash bench/run_generated_bench.sh durne|peltra|glevor [N] [--repeat R]" >&2
    exit 2
    ;;
esac
shift

size=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --repeat)
      extra+=(--repeat "${2:?--repeat needs a count}")
      shift 2
      ;;
    *)
      size=("$1")
      shift
      ;;
  esac
done

fabgen_install_dependencies
fabgen_bench_build -- "fabgen_bench_gen_$family" fabgen_bench_veska fabgen_host_tool fabgen3

prefix="$build_dir/bench/${family}_${size[0]:-default}"
trap 'rm -f "$prefix.json" "$prefix.rba" "$prefix.bvp" "$prefix.rba.log"' EXIT
"$build_dir/bench/fabgen_bench_gen_$family" "$prefix" ${size[@]+"${size[@]}"}
bvp=()
if [ -f "$prefix.bvp" ]; then bvp=(--bvp "$prefix.bvp"); fi
"$build_dir/bench/fabgen_bench_veska" --host "$build_dir/tools/fabgen_host" --device "$prefix.json" \
  --rba "$prefix.rba" ${bvp[@]+"${bvp[@]}"} ${extra[@]+"${extra[@]}"}
