#!/usr/bin/env bash
# Builds everything and runs every test.
#   bash tools/run_tests.sh              build in build/
#   bash tools/run_tests.sh --sanitize   build in build-asan/ (clang) with AddressSanitizer and
#                                        UndefinedBehaviorSanitizer; the same build makes the
#                                        fuzz targets of tools/run_fuzz.sh
# Installs what the build needs (apt-get) when it is missing.
set -euo pipefail
source "$(dirname "$0")/common.sh"

case "${1:-}" in
  "")
    build_dir="$FABGEN_ROOT/build"
    fabgen_install_dependencies
    fabgen_build "$build_dir"
    ;;
  --sanitize)
    build_dir="$FABGEN_SANITIZE_BUILD_DIR"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    fabgen_sanitize_build
    ;;
  *)
    echo "usage: bash tools/run_tests.sh [--sanitize]" >&2
    exit 2
    ;;
esac
# The test binary runs as one shard per core (tests/CMakeLists.txt).
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
