#!/usr/bin/env bash
# The end-to-end PELTRA benchmark in one command:
#   bash bench/run_peltra_bench.sh [N] [--repeat R]    (default N = 680: about 6 million lines)
# Builds the generator, the benchmark, fabgen_host and the plug-in (optimised, in
# build-bench/), writes a synthetic PELTRA device and its RBA and BVP files (the bundled
# example's fabric block descriptions once per block of an N x N grid, eight transceiver
# quads, its wires once per four grid places), times fabgen_host reading them (with and without --quiet) against a plain
# tokenizer pass over both files, prints the figures and removes the files. Exit status 1
# when fabgen_host reports (the generated files must read without a report), 2 when the
# benchmark cannot run.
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
fabgen_bench_build -- fabgen_bench_gen_peltra fabgen_bench_veska fabgen_host_tool fabgen3

prefix="$build_dir/bench/peltra_${size[0]:-default}"
trap 'rm -f "$prefix.json" "$prefix.rba" "$prefix.bvp" "$prefix.rba.log"' EXIT
"$build_dir/bench/fabgen_bench_gen_peltra" "$prefix" ${size[@]+"${size[@]}"}
"$build_dir/bench/fabgen_bench_veska" --host "$build_dir/tools/fabgen_host" --device "$prefix.json" \
  --rba "$prefix.rba" --bvp "$prefix.bvp" ${extra[@]+"${extra[@]}"}
