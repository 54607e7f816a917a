#!/usr/bin/env bash
# Rewrites the expected dies of the bundled examples, tests/data/golden/<example>.die.json,
# from the current build: after a deliberate change that moves bits of an example. Commit
# the new files with the change, after reading their diff (git diff tests/data/golden):
# every moved entry should be one the change meant to move.
# The golden test (tests/golden_die_test.cpp) writes them when FABGEN_UPDATE_GOLDEN=1.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="$FABGEN_ROOT/build"
fabgen_install_dependencies
fabgen_build "$build_dir" -- fabgen_tests fabgen_host_tool fabgen3

# The plug-in writes diagnostic files into the working directory: run in a scratch one.
mkdir -p "$FABGEN_ROOT/tests/data/golden" "$build_dir/scratch"
(cd "$build_dir/scratch" &&
  FABGEN_UPDATE_GOLDEN=1 "$build_dir/tests/fabgen_tests" --gtest_filter='Examples/GoldenDieTest.ExampleDieMatchesItsExpectedDie/*')
git -C "$FABGEN_ROOT" diff --stat -- tests/data/golden
