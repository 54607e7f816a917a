#!/usr/bin/env bash
# Fuzzes the RBA readers, each family on a small die of its own, for a bounded time:
#   bash tools/run_fuzz.sh [SECONDS] [FAMILY...]     (default 60 seconds for each family of
#                                                    tests/fuzz/families.txt)
# Builds the libFuzzer targets fuzz_rba_<family> with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (the build of run_tests.sh --sanitize), and runs
# each in build-asan/fuzz-run/<family>/
# on a fresh corpus: the family's example and fixtures cut into short seeds (one section's
# lines each, one seed for each run of lines that brings a line of a new kind,
# tools/fuzz_seeds.awk) and its kept regression inputs. Inputs are at most
# FABGEN_FUZZ_MAX_LEN bytes (default 2048): short inputs keep the runs fast, and a fault that
# a long file shows almost always shows on a few lines. Exits non-zero on a finding (crash,
# sanitizer report, leak, hang, memory blow-up); the input that caused it is kept in
# build-asan/fuzz-run/<family>/artifacts/ and the command that replays it is printed.
# Environment: FABGEN_FUZZ_JOBS=N runs N fuzzing processes side by side (default 1).
# FABGEN_FUZZ_FAMILIES_AT_ONCE=N fuzzes N families side by side (default 1).
# libFuzzer settings: its defaults, except that one process reads its corpus directory only
# at the start (-reload=0: rereading it every second cost up to a tenth of a short run; with
# several processes they still share their finds through it). The leak check after every
# input that kept more allocations than it freed stays on (it reruns that input, so whatever
# a builder keeps growing from input to input costs time: keep such memory warm, not
# growing), as do comparison tracing and the entropic input schedule. Coverage (and so
# comparison tracing) is on for the plug-in and, of the host library, for its RBA reader and
# string helpers, whose branches follow the input; the rest of the host (die, muxes, reports,
# device) does the same work for every input and is built without it (db/host/CMakeLists.txt),
# so libFuzzer has fewer features to count after each input.
# To see where an input's time goes, tests/fuzz/fuzz_rba_replay.cpp reads inputs through the
# same kept die without libFuzzer (its comment tells how to build it for profiling).
# Installs what the build needs (apt-get) when it is missing.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*)
    echo "usage: bash tools/run_fuzz.sh [SECONDS] [FAMILY...]" >&2
    exit 2
    ;;
esac
shift $(($# > 0 ? 1 : 0))
jobs=${FABGEN_FUZZ_JOBS:-1}
max_len=${FABGEN_FUZZ_MAX_LEN:-2048}

# The rows of the family table: family, device, example, seed patterns.
table="$FABGEN_ROOT/tests/fuzz/families.txt"
families=()
while read -r family _; do
  case $family in '' | '#'*) continue ;; esac
  if [ $# -eq 0 ] || [[ " $* " == *" $family "* ]]; then families+=("$family"); fi
done <"$table"
if [ ${#families[@]} -eq 0 ]; then
  echo "error: no family of $table matches: $*" >&2
  exit 2
fi

build_dir="$FABGEN_SANITIZE_BUILD_DIR"
fabgen_sanitize_build -- "${families[@]/#/fuzz_rba_}"

# A smaller quarantine of freed memory (default 256 MB) keeps every input's allocations on
# pages already touched (a use after free is still caught while the freed block waits in
# it); ten frames of allocation stack are enough to place a finding. Together about a third
# faster.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=32:malloc_context_size=10}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# One family's run; its messages go to its own log (fuzz-run/<family>.out), printed whole
# once every family is done, so families fuzzed side by side do not interleave their lines.
fuzz_family() {
  local family=$1 device example patterns
  read -r _ device example patterns < <(grep -E "^$family[[:space:]]" "$table")
  fuzzer="$build_dir/tests/fuzz/fuzz_rba_$family"
  # A fresh scratch directory per run: the plug-in writes diagnostic files into the working
  # directory, and the corpus grows while fuzzing.
  run_dir="$build_dir/fuzz-run/$family"
  rm -rf "$run_dir"
  mkdir -p "$run_dir/corpus" "$run_dir/artifacts" "$run_dir/work"

  example="$FABGEN_ROOT/$example"
  regressions="$FABGEN_ROOT/tests/data/fuzz_regressions/$family"
  seeds=("$example")
  for pattern in $patterns; do
    for f in "$FABGEN_ROOT"/$pattern; do [ -f "$f" ] && seeds+=("$f"); done
  done
  # One seed per run of lines that brings a line of a new kind: a few hundred seeds even for
  # examples of megabytes, so the first pass over them takes seconds.
  awk -v out="$run_dir/corpus" -v name=seed -v chunk=$((max_len / 2)) \
    -f "$FABGEN_ROOT/tools/fuzz_seeds.awk" "${seeds[@]}"
  # Kept regression inputs go in as they are.
  if [ -d "$regressions" ]; then
    find "$regressions" -type f ! -name 'README*' -exec cp -t "$run_dir/corpus" {} +
  fi

  # Dictionary: the tokens of the seeds and the names the plug-in's readers compare against
  # (its upper-case string literals), so that mutations reach the readers' own line kinds.
  dict="$run_dir/rba.dict"
  {
    cat "${seeds[@]}" | tr -s ' \t\r' '\n'
    grep -ohE '"[A-Z$][A-Z0-9_$]{1,40}"' "$FABGEN_ROOT"/db/fabgen3/*.cpp | tr -d '"'
  } | grep -E '^[!-~]{1,40}$' | grep -v '["\\]' | sort -u | sed 's/.*/"&"/' >"$dict"
  echo "== $family: $(ls "$run_dir/corpus" | wc -l) seeds, $(wc -l <"$dict") dictionary tokens, device $device" >&2

  fuzz_args=(
    -max_total_time="$seconds"
    -max_len="$max_len"
    -timeout=10
    -rss_limit_mb=2048
    -dict="$dict"
    -artifact_prefix="$run_dir/artifacts/"
    -close_fd_mask=3 # the plug-in's own messages on standard error; findings are still printed
    -print_final_stats=1
  )
  # Several processes share the corpus directory, each with its own log (work/fuzz-N.log),
  # and take up each other's new inputs from it (every second). (libFuzzer's fork mode would
  # start a new process, and so build the die anew, every few seconds.) A single process has
  # nobody to learn from: it does not read the directory again (it would every second, and
  # rerun the inputs it wrote itself in that second: up to a tenth of a short run's time).
  if [ "$jobs" -gt 1 ]; then
    fuzz_args+=(-jobs="$jobs" -workers="$jobs")
  else
    fuzz_args+=(-reload=0)
  fi

  status=0
  (cd "$run_dir/work" && "$fuzzer" "${fuzz_args[@]}" "$run_dir/corpus") >"$run_dir/fuzz.log" 2>&1 || status=$?
  logs=("$run_dir/fuzz.log")
  for f in "$run_dir"/work/fuzz-*.log; do [ -f "$f" ] && logs+=("$f"); done
  grep -hE '^(#[0-9]+[[:space:]]+(INITED|DONE)|Done)|ERROR|SUMMARY' "${logs[@]}" >&2 || true
  # Each process prints its count in its final statistics (with several processes, in its
  # own log; the main log repeats them).
  counted=("${logs[@]}")
  if [ ${#logs[@]} -gt 1 ]; then counted=("${logs[@]:1}"); fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "${counted[@]}" | awk '{s += $1} END {print s + 0}')
  echo "$family: $executions executions in ${seconds}s ($((executions / (seconds > 0 ? seconds : 1))) per second)" >"$run_dir/summary"
  if [ "$status" -ne 0 ] || compgen -G "$run_dir/artifacts/*" >/dev/null; then
    echo "FUZZING $family FOUND A PROBLEM (exit status $status) after $executions executions; logs: ${logs[*]}" >&2
    for input in "$run_dir"/artifacts/*; do
      [ -f "$input" ] && echo "Replay: (cd $run_dir/work && $fuzzer $input)" >&2
    done
    touch "$run_dir/failed"
  fi
}

# FABGEN_FUZZ_FAMILIES_AT_ONCE=N fuzzes N families side by side (default 1), each with its
# FABGEN_FUZZ_JOBS processes: on a machine with cores to spare the same fuzzing time per
# family takes a fraction of the wall time.
at_once=${FABGEN_FUZZ_FAMILIES_AT_ONCE:-1}
running=0
for family in "${families[@]}"; do
  mkdir -p "$build_dir/fuzz-run"
  fuzz_family "$family" 2>"$build_dir/fuzz-run/$family.out" &
  running=$((running + 1))
  if [ "$running" -ge "$at_once" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
failed=()
summary=()
for family in "${families[@]}"; do
  run_dir="$build_dir/fuzz-run/$family"
  cat "$build_dir/fuzz-run/$family.out" >&2
  if [ -f "$run_dir/summary" ]; then summary+=("$(cat "$run_dir/summary")"); fi
  # A run that ended before writing its summary failed too.
  if [ -f "$run_dir/failed" ] || [ ! -f "$run_dir/summary" ]; then failed+=("$family"); fi
done

printf '%s\n' "${summary[@]}" >&2
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found a problem in: ${failed[*]}" >&2
  exit 1
fi
echo "Fuzzing done, no finding." >&2
