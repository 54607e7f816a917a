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
# The same as bash bench/run_family_bench.sh glevor [N] [--repeat R].
exec bash "$(dirname "$0")/run_family_bench.sh" glevor "$@"
