#!/usr/bin/env bash
# Runs a program (the valgrind_start_up target: the program's start-up and one conversion
# on the offscreen platform) under valgrind's memcheck, in a fresh directory: invalid
# reads and writes, uses of uninitialised values and definite leaks fail the run. No
# suppressions are needed: Qt, fontconfig and the offscreen platform run clean here.
# VALGRIND names the valgrind to use; VALGRIND_OPTIONS adds options (e.g.
# --gen-suppressions=all). The ctest test valgrind_start_up of a QUANTORA_VALGRIND build
# runs it.
#
#   tests/valgrind/memcheck.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: tests/valgrind/memcheck.sh PROGRAM [ARGUMENTS...]" >&2; exit 2; }
program=$(readlink -f "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # settings.qu is looked for here, and nothing is left behind
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
"${VALGRIND:-valgrind}" --quiet --error-exitcode=1 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --track-origins=yes \
  --num-callers=40 ${VALGRIND_OPTIONS:-} \
  "$program" "$@"
echo "valgrind: $(basename "$program") ran clean"
