#!/usr/bin/env bash
# The reading benchmark in one command:
#   bash bench/run_bench.sh [MILLIONS_OF_CRAM_LINES]     (default 5)
# Builds the generator and the benchmark (optimised, in build-bench/), writes a synthetic
# RBA file of that many "$CRAM" lines, reads it through the host's line parser and with a
# plain scan, prints both times and their ratio, and removes the file.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

millions=${1:-5}
fabgen_install_dependencies
fabgen_bench_build -- fabgen_bench_gen_rba fabgen_bench_rba

file="$build_dir/bench/synthetic_${millions}M.rba"
trap 'rm -f "$file"' EXIT
"$build_dir/bench/fabgen_bench_gen_rba" "$file" "$millions"
"$build_dir/bench/fabgen_bench_rba" "$file"
