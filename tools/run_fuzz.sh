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
# The BVP readers are fuzzed the same way, one target per row of tests/fuzz/bvp_families.txt
# (fuzz_bvp_<family>, run <family>_bvp: BVP inputs read by the family's BVP reader into the
# die of its fuzz device, seeded with its example BVP file cut by tools/fuzz_seeds.awk), and
# so is the loader of device descriptions (fuzz_device, run device: JSON inputs of at most
# FABGEN_FUZZ_DEVICE_MAX_LEN bytes, default 8192, seeded with the examples' and the tests'
# descriptions of that size; half of its mutations change the parsed JSON). A FAMILY argument
# selects a family's RBA and BVP runs, or one run by its name (durne_bvp, device); with none,
# every run is fuzzed for SECONDS, so `bash tools/run_fuzz.sh 40` takes 40 s per run.
# Kept inputs: tests/data/fuzz_regressions/<run>/.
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
targets=()
while read -r family _; do
  case $family in '' | '#'*) continue ;; esac
  if [ $# -eq 0 ] || [[ " $* " == *" $family "* ]]; then
    families+=("$family")
    targets+=("fuzz_rba_$family")
  fi
done <"$table"
# The BVP runs (<family>_bvp) and the device-description run (device) follow the RBA runs.
bvp_table="$FABGEN_ROOT/tests/fuzz/bvp_families.txt"
while read -r family _; do
  case $family in '' | '#'*) continue ;; esac
  if [ $# -eq 0 ] || [[ " $* " == *" $family "* || " $* " == *" ${family}_bvp "* ]]; then
    families+=("${family}_bvp")
    targets+=("fuzz_bvp_$family")
  fi
done <"$bvp_table"
if [ $# -eq 0 ] || [[ " $* " == *" device "* ]]; then
  families+=(device)
  targets+=(fuzz_device)
fi
if [ ${#families[@]} -eq 0 ]; then
  echo "error: no family of $table or $bvp_table, nor device, matches: $*" >&2
  exit 2
fi

build_dir="$FABGEN_SANITIZE_BUILD_DIR"
fabgen_sanitize_build -- "${targets[@]}"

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
  case $family in
    device)
      fuzz_device_run
      return
      ;;
    *_bvp)
      read -r _ device example patterns < <(grep -E "^${family%_bvp}[[:space:]]" "$bvp_table")
      fuzzer="$build_dir/tests/fuzz/fuzz_bvp_${family%_bvp}"
      ;;
    *)
      read -r _ device example patterns < <(grep -E "^$family[[:space:]]" "$table")
      fuzzer="$build_dir/tests/fuzz/fuzz_rba_$family"
      ;;
  esac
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
  local chunk=$((max_len / 2))
  # A BVP example is short, and it is whole too: its records cut into runs of a few lines.
  if [[ $family == *_bvp ]]; then
    chunk=128
    cp "$example" "$run_dir/corpus/example.bvp"
  fi
  awk -v out="$run_dir/corpus" -v name=seed -v chunk=$chunk \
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
  run_fuzzer "$family" "$fuzzer" "$run_dir" "${fuzz_args[@]}"
}

# The device-description run: the examples' and the tests' descriptions that fit in an input
# are its seeds, with its kept inputs; the dictionary holds their keys and the values that
# break a description's rules (types, numbers at range ends, escapes).
fuzz_device_run() {
  local device_max_len=${FABGEN_FUZZ_DEVICE_MAX_LEN:-8192}
  fuzzer="$build_dir/tests/fuzz/fuzz_device"
  run_dir="$build_dir/fuzz-run/device"
  rm -rf "$run_dir"
  mkdir -p "$run_dir/corpus" "$run_dir/artifacts" "$run_dir/work"
  local seeds=() n=0
  while IFS= read -r f; do
    seeds+=("$f")
    cp "$f" "$run_dir/corpus/seed$((n += 1)).json"
  done < <(find "$FABGEN_ROOT/examples" "$FABGEN_ROOT/tests/data" -name '*.json' ! -path '*/golden/*' \
    -size -"$((device_max_len + 1))"c | sort)
  regressions="$FABGEN_ROOT/tests/data/fuzz_regressions/device"
  if [ -d "$regressions" ]; then
    find "$regressions" -type f ! -name 'README*' -exec cp -t "$run_dir/corpus" {} +
  fi
  dict="$run_dir/json.dict"
  {
    grep -ohE '"[A-Za-z_$][A-Za-z0-9_$]{0,40}"' "${seeds[@]}" | sort -u | sed 's/"/\\"/g; s/.*/"&"/'
    printf '"%s"\n' '{' '}' '[' ']' ':' ',' '\"' '\\u' '\\ud800' '\\' 'null' 'true' 'false' '-1' '-0' '0' '07' \
      '2147483647' '2147483648' '-2147483649' '4294967295' '4294967296' '9223372036854775808' \
      '18446744073709551616' '1.5' '1e400' '-1e400'
  } >"$dict"
  echo "== device: $(ls "$run_dir/corpus" | wc -l) seeds, $(wc -l <"$dict") dictionary tokens" >&2
  run_fuzzer device "$fuzzer" "$run_dir" -max_total_time="$seconds" -max_len="$device_max_len" -timeout=10 \
    -rss_limit_mb=2048 -dict="$dict" -artifact_prefix="$run_dir/artifacts/" -close_fd_mask=3 -print_final_stats=1
}

# run_fuzzer RUN FUZZER RUN_DIR ARGS...: runs the fuzzer on RUN_DIR/corpus and writes the run's
# summary (and RUN_DIR/failed on a finding).
run_fuzzer() {
  local family=$1 fuzzer=$2 run_dir=$3
  shift 3
  local fuzz_args=("$@")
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
