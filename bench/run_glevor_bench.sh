#!/usr/bin/env bash
# The end-to-end GLEVOR benchmark in one command:
#   bash bench/run_glevor_bench.sh [N] [--repeat R]
#   N: the added block grid's size (the default, 200, gives about 5.6 million lines).
# Builds the generator, the benchmark, fabgen_host and the plug-in (optimised, in
# build-bench/), writes a synthetic GLEVOR device (its bundled example with an N x N block grid
# and four transceivers) and its RBA file, times fabgen_host reading it (with and without
# --quiet) against a plain tokenizer pass, prints the figures and removes the files. Exit
# status 1 when fabgen_host reports (the generated file must read without a report), 2 when
# the benchmark cannot run.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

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
fabgen_bench_build -- fabgen_bench_gen_glevor fabgen_bench_veska fabgen_host_tool fabgen3

prefix="$build_dir/bench/glevor_${size[0]:-default}"
trap 'rm -f "$prefix.json" "$prefix.rba" "$prefix.rba.log"' EXIT
"$build_dir/bench/fabgen_bench_gen_glevor" "$prefix" ${size[@]+"${size[@]}"}
"$build_dir/bench/fabgen_bench_veska" --host "$build_dir/tools/fabgen_host" --device "$prefix.json" \
  --rba "$prefix.rba" ${extra[@]+"${extra[@]}"}
