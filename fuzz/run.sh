#!/usr/bin/env bash
# Builds the fuzz targets and runs each of them, all at once, for the given number of
# seconds (default 20), starting from the seeds in fuzz/corpus/<target>. Prints the
# executions each target ran and exits non-zero when any target found a crash, a leak,
# a hang or a broken property; the input that did it is left in build/fuzz/artifacts.
#
#   fuzz/run.sh [seconds-per-target]
#   FUZZ_OUT=dir      where to build and keep the grown corpora (default build/fuzz)
#   FUZZ_TARGETS="a b" run only these targets
#   FUZZ_FORK=N       N worker processes per target (libFuzzer's -fork), for long runs
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
seconds=${1:-20}
out=${FUZZ_OUT:-$root/build/fuzz}
"$root/fuzz/build.sh" "$out" >/dev/null

declare -A dicts=(
  [fuzz_parse_number]=numbers.dict
  [fuzz_format]=numbers.dict
  [fuzz_settings]=settings.dict
  [fuzz_converter]=converter.dict
  [fuzz_arguments]=arguments.dict
)
# Long key sequences say little more than short ones and are slow to run.
declare -A extra=(
  [fuzz_calculator]=-max_len=256
)
all="fuzz_parse_number fuzz_format fuzz_settings fuzz_calculator fuzz_converter fuzz_arguments"
targets=(${FUZZ_TARGETS:-$all})

mkdir -p "$out/artifacts" "$out/logs"
declare -A pids
for t in "${targets[@]}"; do
  # New inputs grow in the build tree; the seeds in the repository are only read.
  mkdir -p "$out/corpus/$t"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$out/artifacts/$t-")
  [ -n "${dicts[$t]:-}" ] && args+=(-dict="$root/fuzz/dict/${dicts[$t]}")
  [ -n "${extra[$t]:-}" ] && args+=(${extra[$t]})
  [ -n "${FUZZ_FORK:-}" ] && args+=(-fork="$FUZZ_FORK")
  "$out/$t" "${args[@]}" "$out/corpus/$t" "$root/fuzz/corpus/$t" >"$out/logs/$t.log" 2>&1 &
  pids[$t]=$!
done

status=0
for t in "${targets[@]}"; do
  rc=0
  wait "${pids[$t]}" || rc=$?
  # A single process prints its count at the end; with workers, the last progress line
  # holds the total.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$t.log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\):.*/\1/p' "$out/logs/$t.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    printf '%-18s %12s executions, clean\n' "$t" "${runs:-?}"
  else
    printf '%-18s FAILED (exit %d) after %s executions; log: %s\n' "$t" "$rc" "${runs:-?}" \
      "$out/logs/$t.log"
    grep -E -A12 'property broken|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' \
      "$out/logs/$t.log" | head -40 || true
    status=1
  fi
done
exit "$status"
