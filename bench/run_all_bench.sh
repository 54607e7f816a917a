#!/usr/bin/env bash
# The end-to-end benchmark of every family in one command:
#   bash bench/run_all_bench.sh [--small] [--repeat R] [FAMILY...]
#   FAMILY: veska, nixor, bromix, sorvik, molta (family 7), molta47, durne, peltra, glevor
#   (default: all nine rows).
# Builds the generators, the timing tool, fabgen_host and the plug-in once (optimised, in
# build-bench/, or in FABGEN_BENCH_BUILD_DIR as it is configured), then for each row writes a
# synthetic die of the family and its files (at least 5 million $CRAM/$CFF lines; DURNE and
# PELTRA with at least a million BVP wires), times fabgen_host reading them against a plain
# tokenizer pass (fabgen_bench_veska), removes the files and at the end prints one table.
# --small writes small dies (well under a second each: the CI smoke run); --repeat R runs
# each side R times (the best time counts).
# A row whose generator is not part of the build yet is printed as "not built" and skipped.
# Exit status 1 when a row's files read with a report or (full size only: on small files the
# process's fixed memory dominates) its peak resident memory exceeds 16 bytes per $CRAM/$CFF
# line, 2 when a row cannot run. An (a)/(c) ratio above 1.5 is
# marked, not a failure: timings on shared machines vary.
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

usage() {
  echo "usage: bash bench/run_all_bench.sh [--small] [--repeat R] [veska|nixor|bromix|sorvik|molta|molta47|durne|peltra|glevor ...]" >&2
  exit 2
}

# The rows: key, table name, generator target, full size, small size ("" leaves the
# generator's default), whether the die has a BVP file.
rows=(
  "veska   VESKA        fabgen_bench_gen_veska  80  12 no"
  "nixor   NIXOR        fabgen_bench_gen_nixor  200 12 no"
  "bromix  BROMIX       fabgen_bench_gen_family 180 12 no"
  "sorvik  SORVIK       fabgen_bench_gen_family 180 12 no"
  "molta   MOLTA(7)     fabgen_bench_gen_family 180 12 no"
  "molta47 MOLTA(47)    fabgen_bench_gen_family 180 12 no"
  "durne   DURNE        fabgen_bench_gen_durne  680 12 yes"
  "peltra  PELTRA       fabgen_bench_gen_peltra \"\" 12 yes"
  "glevor  GLEVOR       fabgen_bench_gen_glevor \"\" 12 no"
)
readonly max_bytes_per_line=16
readonly ratio_mark=1.5

small=no
repeat=()
selected=()
while [ $# -gt 0 ]; do
  case "$1" in
    --small)
      small=yes
      shift
      ;;
    --repeat)
      [ $# -ge 2 ] || usage
      repeat=(--repeat "$2")
      shift 2
      ;;
    -*) usage ;;
    *)
      known=no
      for row in "${rows[@]}"; do
        read -r key _ <<<"$row"
        [ "$key" = "$1" ] && known=yes
      done
      [ "$known" = yes ] || usage
      selected+=("$1")
      shift
      ;;
  esac
done

is_selected() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local s
  for s in "${selected[@]}"; do [ "$s" = "$1" ] && return 0; done
  return 1
}

# A generator is part of the build when bench/CMakeLists.txt adds its target.
target_exists() {
  grep -Eq "^[[:space:]]*add_executable\([[:space:]]*$1([[:space:]]|\))" "$FABGEN_ROOT/bench/CMakeLists.txt"
}

targets=(fabgen_bench_veska fabgen_host_tool fabgen3)
for row in "${rows[@]}"; do
  read -r key _ generator _ <<<"$row"
  if is_selected "$key" && target_exists "$generator" && [[ " ${targets[*]} " != *" $generator "* ]]; then
    targets+=("$generator")
  fi
done

fabgen_install_dependencies
# Build output to standard error: standard output is the table.
if ! fabgen_bench_build -- "${targets[@]}" >&2; then
  echo "run_all_bench.sh: the build failed" >&2
  exit 2
fi

prefix=
cleanup() {
  if [ -n "$prefix" ]; then rm -f "$prefix.json" "$prefix.rba" "$prefix.bvp" "$prefix.rba.log" "$prefix.out"; fi
}
trap cleanup EXIT

status=0
table=()
for row in "${rows[@]}"; do
  read -r key name generator full_size small_size bvp <<<"$row"
  is_selected "$key" || continue
  if ! target_exists "$generator"; then
    table+=("$name	not built")
    continue
  fi
  size=$full_size
  [ "$small" = yes ] && size=$small_size
  size_args=()
  [ "$size" != '""' ] && size_args=("$size")
  prefix="$build_dir/bench/all_$key"
  gen=("$build_dir/bench/$generator")
  [ "$generator" = fabgen_bench_gen_family ] && gen+=("$key")
  echo "== $name: generating (size ${size_args[*]:-default})" >&2
  if ! "${gen[@]}" "$prefix" ${size_args[@]+"${size_args[@]}"} >&2; then
    echo "run_all_bench.sh: $name: the generator failed" >&2
    table+=("$name	cannot run (generator)")
    status=2
    cleanup
    continue
  fi
  bench=("$build_dir/bench/fabgen_bench_veska" --host "$build_dir/tools/fabgen_host" --device "$prefix.json"
    --rba "$prefix.rba" --summary)
  [ "$bvp" = yes ] && bench+=(--bvp "$prefix.bvp")
  echo "== $name: timing" >&2
  rc=0
  "${bench[@]}" ${repeat[@]+"${repeat[@]}"} >"$prefix.out" 2>&1 || rc=$?
  summary=$(grep '^summary	' "$prefix.out" | tail -n 1 || true)
  # No summary line: the benchmark itself could not run (a host that crashed still gets one).
  if [ -z "$summary" ]; then
    cat "$prefix.out" >&2
    echo "run_all_bench.sh: $name: the benchmark could not run (exit status $rc)" >&2
    table+=("$name	cannot run (benchmark)")
    status=2
    cleanup
    continue
  fi
  IFS=$'\t' read -r _ lines wires seconds per_second ratio bytes_per_line reports host_status <<<"$summary"
  failed=no
  if [ "$reports" != 0 ] || [ "$host_status" != 0 ] || [ "$rc" -ne 0 ]; then
    failed=yes
    cat "$prefix.out" >&2
    echo "run_all_bench.sh: $name: fabgen_host reported on the generated files (exit status $host_status)" >&2
  fi
  mark_ratio=$(awk -v r="$ratio" -v m="$ratio_mark" 'BEGIN { print (r > m) ? "*" : "" }')
  mark_bytes=$(awk -v b="$bytes_per_line" -v m="$max_bytes_per_line" 'BEGIN { print (b > m) ? "!" : "" }')
  # On small files the process's fixed memory (device, plug-in, libraries) dominates: the
  # figure is printed, not enforced.
  if [ -n "$mark_bytes" ] && [ "$small" = no ]; then
    failed=yes
    echo "run_all_bench.sh: $name: peak resident memory $bytes_per_line B per line (at most $max_bytes_per_line)" >&2
  fi
  if [ "$failed" = yes ] && [ "$status" -eq 0 ]; then status=1; fi
  [ "$bvp" = yes ] || wires=-
  table+=("$(awk -v n="$name" -v l="$lines" -v w="$wires" -v s="$seconds" -v p="$per_second" -v r="$ratio$mark_ratio" \
    -v b="$bytes_per_line$mark_bytes" -v rep="$reports" \
    'BEGIN { printf "%s\t%d\t%s\t%s s\t%.2f M\t%s\t%s\t%s", n, l, w, s, p / 1e6, r, b, rep }')")
  cleanup
  prefix=
done

echo
echo "All families, $([ "$small" = yes ] && echo "small files" || echo "full size"): (a) fabgen_host end to end, (c) the plain tokenizer pass"
{
  echo "family	\$CRAM/\$CFF lines	BVP wires	(a) time	(a) lines/s	(a)/(c)	peak B/line	reports"
  for line in "${table[@]}"; do echo "$line"; done
} | awk -F'\t' '{ printf "%-10s", $1; for (i = 2; i <= NF; ++i) printf "  %15s", $i; printf "\n" }'
echo "* (a)/(c) above $ratio_mark (not enforced: timings on shared machines vary)"
if [ "$small" = yes ]; then
  echo "! more than $max_bytes_per_line B per line (not enforced on small files: the process's fixed memory dominates)"
else
  echo "! more than $max_bytes_per_line B per line"
fi
exit "$status"
