#!/usr/bin/env bash
# The end-to-end benchmark of one generated die in one command:
#   bash bench/run_family_bench.sh FAMILY [N] [--repeat R]
#   FAMILY: bromix, sorvik, molta (family 7), molta47 (family 47), nixor, durne, peltra or
#   glevor; N: the generator's die size (without N its default: a full-size die, see
#   bench/README.md). run_bromix_bench.sh, run_durne_bench.sh, run_peltra_bench.sh and
#   run_glevor_bench.sh call it; bench/run_all_bench.sh times every family in one table.
# Builds the family's generator (fabgen_bench_gen_family for BROMIX, SORVIK and MOLTA,
# fabgen_bench_gen_<family> for the others), the benchmark, fabgen_host and the plug-in
# (optimised, in build-bench/), writes a synthetic device of the family and its RBA file (and
# BVP file, DURNE and PELTRA), times fabgen_host reading them (with and without --quiet)
# against a plain tokenizer pass over the files, prints the figures and removes the files.
# Exit status 1 when fabgen_host reports (the generated files must read without a report), 2
# when the benchmark cannot run.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

case "${1:-}" in
  bromix | sorvik | molta | molta47)
    family=$1
    generator=fabgen_bench_gen_family
    generator_args=("$family")
    ;;
  nixor | durne | peltra | glevor)
    family=$1
    generator=fabgen_bench_gen_$family
    generator_args=()
    ;;
  *)
    echo "usage: bash bench/run_family_bench.sh bromix|sorvik|molta|molta47|nixor|durne|peltra|glevor [N] [--repeat R]" >&2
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
fabgen_bench_build -- "$generator" fabgen_bench_veska fabgen_host_tool fabgen3

prefix="$build_dir/bench/${family}_${size[0]:-default}"
trap 'rm -f "$prefix.json" "$prefix.rba" "$prefix.bvp" "$prefix.rba.log"' EXIT
"$build_dir/bench/$generator" ${generator_args[@]+"${generator_args[@]}"} "$prefix" ${size[@]+"${size[@]}"}
bvp=()
if [ -f "$prefix.bvp" ]; then bvp=(--bvp "$prefix.bvp"); fi
"$build_dir/bench/fabgen_bench_veska" --host "$build_dir/tools/fabgen_host" --device "$prefix.json" \
  --rba "$prefix.rba" ${bvp[@]+"${bvp[@]}"} ${extra[@]+"${extra[@]}"}
