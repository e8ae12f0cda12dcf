#!/usr/bin/env bash
# Builds the fuzz targets into the directory given (default build/fuzz): clang's libFuzzer
# with AddressSanitizer and UndefinedBehaviorSanitizer, over the Qt-free logic sources,
# compiled here directly rather than through the CMake project (which builds with g++).
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
out=$(mkdir -p "${1:-$root/build/fuzz}" && readlink -f "${1:-$root/build/fuzz}")
cxx=${CXX_FUZZ:-clang++}

common=(-std=c++20 -g -O1 -ffp-contract=off -fno-omit-frame-pointer
        -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -Wall -Wextra -Wno-missing-field-initializers
        -I"$root/src" -I"$root/fuzz")

# The logic layers, without their windows.
sources=("$root/src/numbers/NumericText.cpp" "$root/src/numbers/DisplaySettings.cpp")
for layer in converters calculator cli; do
  for f in "$root/src/$layer"/*.cpp; do
    case "$f" in *Window.cpp|*/cli/main.cpp) continue ;; esac
    sources+=("$f")
  done
done

declare -A targets=(
  [fuzz_parse_number]=ParseNumberFuzzer.cpp
  [fuzz_format]=FormatFuzzer.cpp
  [fuzz_settings]=SettingsFuzzer.cpp
  [fuzz_calculator]=CalculatorFuzzer.cpp
  [fuzz_converter]=ConverterFuzzer.cpp
  [fuzz_arguments]=ArgumentsFuzzer.cpp
)

mkdir -p "$out/obj"
pids=()
objects=()
for f in "${sources[@]}"; do
  o="$out/obj/$(basename "$(dirname "$f")")_$(basename "${f%.cpp}").o"
  objects+=("$o")
  "$cxx" "${common[@]}" -fsanitize=fuzzer-no-link -c "$f" -o "$o" & pids+=($!)
done
for t in "${!targets[@]}"; do
  "$cxx" "${common[@]}" -fsanitize=fuzzer-no-link -c "$root/fuzz/${targets[$t]}" \
    -o "$out/obj/$t.o" &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" -eq 0 ] || { echo "fuzz build: compilation failed" >&2; exit 1; }

pids=()
for t in "${!targets[@]}"; do
  "$cxx" "${common[@]}" -fsanitize=fuzzer "$out/obj/$t.o" "${objects[@]}" -o "$out/$t" & pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" -eq 0 ] || { echo "fuzz build: linking failed" >&2; exit 1; }
echo "fuzz targets in $out: ${!targets[*]}"
