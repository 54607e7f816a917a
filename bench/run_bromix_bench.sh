#!/usr/bin/env bash
# The end-to-end BROMIX benchmark in one command:
#   bash bench/run_bromix_bench.sh [N] [--repeat R]    (default N = 180: about 5 million lines)
# The same as bash bench/run_family_bench.sh bromix [N] [--repeat R].
exec bash "$(dirname "$0")/run_family_bench.sh" bromix "$@"
