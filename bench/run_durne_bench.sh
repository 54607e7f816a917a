#!/usr/bin/env bash
# The end-to-end DURNE benchmark in one command:
#   bash bench/run_durne_bench.sh [N] [--repeat R]     (default N = 680: about 6 million lines)
# Builds the generator, the benchmark, fabgen_host and the plug-in (optimised, in
# build-bench/), writes a synthetic DURNE device and its RBA and BVP files (the bundled
# example's block descriptions once per block of an N x N grid, its wires once per four
# grid places), times fabgen_host reading them (with and without --quiet) against a plain
# tokenizer pass over both files, prints the figures and removes the files. Exit status 1
# when fabgen_host reports (the generated files must read without a report), 2 when the
# benchmark cannot run.
# The same as bash bench/run_family_bench.sh durne [N] [--repeat R].
exec bash "$(dirname "$0")/run_family_bench.sh" durne "$@"
