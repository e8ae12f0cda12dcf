#!/usr/bin/env bash
# Runs the program's start-up and one conversion (fuzz/ValgrindStartUp.cpp, on the
# offscreen platform) under valgrind's memcheck: invalid reads and writes, uses of
# uninitialised values and definite leaks fail the run. No suppressions are needed: Qt,
# fontconfig and the offscreen platform run clean here. VALGRIND_OPTIONS adds options
# (e.g. --gen-suppressions=all).
#
#   fuzz/valgrind.sh [build-dir]   (default build/valgrind)
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=${1:-$root/build/valgrind}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTORA_SANITIZE=OFF \
  -DQUANTORA_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quantora_app >"$build/build.log" 2>&1 ||
  { cat "$build/build.log"; exit 1; }

lib="$build/src"
g++ -std=c++20 -O1 -g -fPIC -ffp-contract=off -I"$root/src" \
  $(pkg-config --cflags Qt6Widgets Qt6Test) \
  "$root/fuzz/ValgrindStartUp.cpp" \
  "$lib/app/libquantora_app.a" \
  "$lib/numbers/libquantora_numbers_windows.a" "$lib/converters/libquantora_converters_windows.a" \
  "$lib/calculator/libquantora_calculator_windows.a" "$lib/numbers/libquantora_numbers.a" \
  "$lib/converters/libquantora_converters.a" "$lib/calculator/libquantora_calculator.a" \
  "$lib/ui/libquantora_ui.a" \
  $(pkg-config --libs Qt6Widgets Qt6Test xcb) -o "$build/valgrind_start_up"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # settings.qu is looked for here, and nothing is left behind
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
valgrind --quiet --error-exitcode=1 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --track-origins=yes \
  --num-callers=40 ${VALGRIND_OPTIONS:-} \
  "$build/valgrind_start_up"
echo "valgrind: start-up and one conversion ran clean"
