#!/usr/bin/env bash
# Fuzzes the RBA reader of a small VESKA die for a bounded time:
#   bash tools/run_fuzz.sh [SECONDS]        (default 60)
# Builds the libFuzzer target with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, seeds a fresh corpus with the RBA files of the tests and the examples (and
# the kept regression inputs), and runs it in build-fuzz/fuzz-run/. Exits non-zero on a
# finding (crash, sanitizer report, leak, hang, memory blow-up); the input that caused it is
# kept in build-fuzz/fuzz-run/artifacts/.
# Environment: FABGEN_FUZZ_JOBS=N runs N fuzzing processes side by side (default 1).
# Installs what the build needs (apt-get) when it is missing.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*)
    echo "usage: bash tools/run_fuzz.sh [SECONDS]" >&2
    exit 2
    ;;
esac
jobs=${FABGEN_FUZZ_JOBS:-1}

fabgen_install_dependencies
fuzz_packages=()
command -v clang++ >/dev/null 2>&1 || fuzz_packages+=(clang)
if command -v dpkg-query >/dev/null 2>&1; then
  fabgen_package_installed libclang-rt-14-dev || fuzz_packages+=(libclang-rt-14-dev)
fi
fabgen_apt_install ${fuzz_packages[@]+"${fuzz_packages[@]}"}

build_dir="$FABGEN_ROOT/build-fuzz"
fabgen_build "$build_dir" -DFABGEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -- fuzz_read_rba
fuzzer="$build_dir/tests/fuzz/fuzz_read_rba"

# A fresh scratch directory per run: the plug-in writes diagnostic files into the working
# directory, and the corpus grows while fuzzing.
run_dir="$build_dir/fuzz-run"
rm -rf "$run_dir"
mkdir -p "$run_dir/corpus" "$run_dir/artifacts" "$run_dir/work"

seeds=()
while IFS= read -r -d '' f; do seeds+=("$f"); done < <(
  find "$FABGEN_ROOT/tests/data" "$FABGEN_ROOT/examples" -type f -name '*.rba' -print0
  [ -d "$FABGEN_ROOT/tests/data/fuzz_regressions" ] &&
    find "$FABGEN_ROOT/tests/data/fuzz_regressions" -type f ! -name 'README*' -print0
)
# A fixture that holds only some sections (most hold a "$CRAM" part) is also given the
# example's sections before "$CRAM" and an empty "$CFF", so that its lines reach their readers.
header="$run_dir/header.rba"
sed '/^\$CRAM/,$d' "$FABGEN_ROOT/examples/veska_small.rba" >"$header"
for f in "${seeds[@]}"; do
  name=${f#"$FABGEN_ROOT"/}
  name=${name//\//_}
  cp "$f" "$run_dir/corpus/$name"
  if ! grep -q '^\$VERSION' "$f"; then
    { cat "$header"; grep -q '^\$CRAM' "$f" || echo '$CRAM'; cat "$f"; echo; echo '$CFF'; } \
      >"$run_dir/corpus/framed_$name"
  fi
done
echo "Seed corpus: $(ls "$run_dir/corpus" | wc -l) files" >&2

# Dictionary: the tokens of the seeds and the names the plug-in's readers compare against
# (its upper-case string literals), so that mutations reach the readers' own line kinds.
dict="$run_dir/rba.dict"
{
  cat "${seeds[@]}" | tr -s ' \t\r' '\n'
  grep -ohE '"[A-Z$][A-Z0-9_$]{1,40}"' "$FABGEN_ROOT"/db/fabgen3/*.cpp | tr -d '"'
} | grep -E '^[!-~]{1,40}$' | grep -v '["\\]' | sort -u | sed 's/.*/"&"/' >"$dict"
echo "Dictionary: $(wc -l <"$dict") tokens" >&2

fuzz_args=(
  -max_total_time="$seconds"
  -timeout=25
  -rss_limit_mb=2048
  -dict="$dict"
  -artifact_prefix="$run_dir/artifacts/"
  -print_final_stats=1
)
if [ "$jobs" -gt 1 ]; then fuzz_args+=(-fork="$jobs"); fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
(cd "$run_dir/work" && "$fuzzer" "${fuzz_args[@]}" "$run_dir/corpus") 2>&1 | tee "$run_dir/fuzz.log" >&2 ||
  status=$?

# One process prints its count in its final statistics; with several, the last progress
# line ("#N: ...") of the parent holds the total.
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run_dir/fuzz.log" | awk '{s += $1} END {print s + 0}')
if [ "$executions" -eq 0 ]; then
  executions=$(sed -n 's/^#\([0-9][0-9]*\)[:\t ].*/\1/p' "$run_dir/fuzz.log" | tail -n 1)
fi
executions=${executions:-0}
if [ "$status" -ne 0 ] || compgen -G "$run_dir/artifacts/*" >/dev/null; then
  echo "FUZZING FOUND A PROBLEM (exit status $status) after $executions executions." >&2
  echo "Inputs: $(ls "$run_dir"/artifacts/ 2>/dev/null | sed "s|^|$run_dir/artifacts/|" | tr '\n' ' ')" >&2
  echo "Replay one with: $fuzzer INPUT" >&2
  exit 1
fi
echo "Fuzzing done: $executions executions in ${seconds}s, no finding." >&2
