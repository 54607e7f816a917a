# Shared by tools/run_tests.sh, tools/run_example.sh, tools/run_fuzz.sh and the bench/
# scripts (sourced).
# Installs the build's packages on a Debian machine when they are missing, and builds.

FABGEN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fabgen_package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs, with apt-get, only what is missing: a compiler, CMake, make, GoogleTest and
# the JSON library.
fabgen_install_dependencies() {
  local missing=()
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v g++ >/dev/null 2>&1 || missing+=(g++)
  command -v make >/dev/null 2>&1 || missing+=(make)
  if command -v dpkg-query >/dev/null 2>&1; then
    fabgen_package_installed libgtest-dev || missing+=(libgtest-dev)
    fabgen_package_installed nlohmann-json3-dev || missing+=(nlohmann-json3-dev)
  else
    [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    [ -f /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
  fi
  fabgen_apt_install ${missing[@]+"${missing[@]}"}
}

# fabgen_apt_install PACKAGES...: installs the given packages with apt-get (nothing when
# none are given).
fabgen_apt_install() {
  local missing=("$@")
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: apt-get not found; install these packages by hand: ${missing[*]}" >&2
    return 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: not root and no sudo; install these packages by hand: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# fabgen_build BUILD_DIR [CMAKE_ARGS...] [-- TARGETS...]: configure and build in parallel
# (FABGEN_JOBS jobs, all cores by default).
fabgen_build() {
  local dir=$1
  shift
  local cmake_args=() targets=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then
      shift
      targets=("$@")
      break
    fi
    cmake_args+=("$1")
    shift
  done
  cmake -S "$FABGEN_ROOT" -B "$dir" "${cmake_args[@]}"
  local target_args=()
  for t in "${targets[@]}"; do target_args+=(--target "$t"); done
  cmake --build "$dir" -j"${FABGEN_JOBS:-$(nproc)}" "${target_args[@]}"
}

# fabgen_sanitize_build [-- TARGETS...]: the sanitizer build in build-asan/, with clang:
# AddressSanitizer and UndefinedBehaviorSanitizer, and the coverage the fuzz targets need. It
# serves both the sanitizer tests (tools/run_tests.sh --sanitize) and the fuzzing
# (tools/run_fuzz.sh), so each source is compiled once for both. -O1: the fuzz targets run
# three to five times faster than unoptimised (the tests themselves are compiled without
# optimisation in every build, tests/CMakeLists.txt).
FABGEN_SANITIZE_BUILD_DIR="$FABGEN_ROOT/build-asan"
fabgen_sanitize_build() {
  fabgen_install_dependencies
  local packages=()
  command -v clang++ >/dev/null 2>&1 || packages+=(clang)
  if command -v dpkg-query >/dev/null 2>&1; then
    fabgen_package_installed libclang-rt-14-dev || packages+=(libclang-rt-14-dev)
  fi
  fabgen_apt_install ${packages[@]+"${packages[@]}"}
  fabgen_build "$FABGEN_SANITIZE_BUILD_DIR" -DFABGEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" "$@"
}

# fabgen_bench_build [-- TARGETS...]: the benchmarks' optimised build in build-bench/; sets
# build_dir. FABGEN_BENCH_BUILD_DIR=DIR builds in an existing build directory instead, as it
# is configured (.ci/run uses the one its tests were built in, where the benchmarks, which
# it runs on small files only, are built already).
fabgen_bench_build() {
  if [ -n "${FABGEN_BENCH_BUILD_DIR:-}" ]; then
    build_dir=$FABGEN_BENCH_BUILD_DIR
    fabgen_build "$build_dir" "$@"
  else
    build_dir="$FABGEN_ROOT/build-bench"
    fabgen_build "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@"
  fi
}
