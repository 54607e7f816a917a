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
# The same as bash bench/run_family_bench.sh peltra [N] [--repeat R].
exec bash "$(dirname "$0")/run_family_bench.sh" peltra "$@"
