#!/usr/bin/env bash
# The long soak: a Release build (no sanitizers, so that resident memory means what it
# says) of the window tests, running only the random-event soak with a million events
# (or the count given) and failing if resident memory grows more than 5 % after warm-up.
#
#   fuzz/soak.sh [events] [seed]
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
events=${1:-1000000}
seed=${2:-20240611}
build="$root/build/soak"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUANTORA_SANITIZE=OFF \
  -DQUANTORA_BENCH=OFF -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target test_app_windows >"$build/build.log" 2>&1 ||
  { cat "$build/build.log"; exit 1; }
export QT_QPA_PLATFORM=offscreen
QUANTORA_SOAK_EVENTS=$events QUANTORA_SOAK_SEED=$seed QUANTORA_SOAK_MAX_RSS_GROWTH=5 \
  QUANTORA_SOAK_TRACE=${QUANTORA_SOAK_TRACE:-1} \
  "$build/tests/test_app_windows" --gtest_filter='SoakTest.*'
