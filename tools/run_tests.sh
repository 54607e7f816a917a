#!/usr/bin/env bash
# Builds everything and runs every test.
#   bash tools/run_tests.sh              build in build/
#   bash tools/run_tests.sh --sanitize   build in build-asan/ with AddressSanitizer and
#                                        UndefinedBehaviorSanitizer
# Installs what the build needs (apt-get) when it is missing.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="$FABGEN_ROOT/build"
cmake_args=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build_dir="$FABGEN_ROOT/build-asan"
    cmake_args=(-DFABGEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    ;;
  *)
    echo "usage: bash tools/run_tests.sh [--sanitize]" >&2
    exit 2
    ;;
esac

fabgen_install_dependencies
fabgen_build "$build_dir" "${cmake_args[@]}"
ctest --test-dir "$build_dir" --output-on-failure
