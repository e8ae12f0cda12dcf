#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build, all at once, for the given number of seconds
# (default 20), starting from the seeds in fuzz/corpus/<target> with the dictionary and
# options fuzz/CMakeLists.txt gives it. Prints the executions each target ran and exits
# non-zero when any target found a crash, a leak, a hang or a broken property; the input
# that did it is left in <build>/artifacts. The build is brought up to date first.
#
#   fuzz/run.sh [seconds-per-target]
#   FUZZ_BUILD=dir     the fuzz build (default build/fuzz), made with
#                        cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ \
#                          -DQUANTORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#                      the grown corpora, the artifacts and the logs are kept in it
#   FUZZ_TARGETS="a b" run only these targets
#   FUZZ_FORK=N        N worker processes per target (libFuzzer's -fork), for long runs
#   JOBS=N             parallel jobs for bringing the build up to date
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
seconds=${1:-20}
out=$(readlink -f "${FUZZ_BUILD:-$root/build/fuzz}")
manifest="$out/fuzz-targets.tsv"
if [ ! -f "$out/CMakeCache.txt" ] || [ ! -f "$manifest" ]; then
  echo "fuzz/run.sh: $out is not a fuzz build; make one with" >&2
  echo "  cmake -S $root -B $out -DCMAKE_CXX_COMPILER=clang++ -DQUANTORA_FUZZ=ON" \
    "-DCMAKE_BUILD_TYPE=RelWithDebInfo" >&2
  exit 2
fi
mkdir -p "$out/artifacts" "$out/logs" "$out/corpus"
cmake --build "$out" -j "${JOBS:-$(nproc)}" >"$out/logs/build.log" 2>&1 ||
  { cat "$out/logs/build.log"; exit 1; }

declare -A programs seeds dicts options
all=()
while IFS=$'\t' read -r name program seed dict option; do
  all+=("$name")
  programs[$name]=$program seeds[$name]=$seed dicts[$name]=$dict options[$name]=$option
done <"$manifest"
read -r -a targets <<<"${FUZZ_TARGETS:-${all[*]}}"
for t in "${targets[@]}"; do
  [ -n "${programs[$t]:-}" ] || { echo "fuzz/run.sh: no fuzz target $t (${all[*]})" >&2; exit 2; }
done

declare -A pids
for t in "${targets[@]}"; do
  # New inputs grow in the build tree; the seeds in the repository are only read.
  mkdir -p "$out/corpus/$t"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$out/artifacts/$t-")
  [ "${dicts[$t]}" != - ] && args+=(-dict="${dicts[$t]}")
  if [ "${options[$t]}" != - ]; then
    read -r -a extra <<<"${options[$t]}"
    args+=("${extra[@]}")
  fi
  [ -n "${FUZZ_FORK:-}" ] && args+=(-fork="$FUZZ_FORK")
  "${programs[$t]}" "${args[@]}" "$out/corpus/$t" "${seeds[$t]}" >"$out/logs/$t.log" 2>&1 &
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
