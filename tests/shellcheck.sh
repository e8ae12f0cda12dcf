#!/usr/bin/env bash
# Every shell script of the source tree passes shellcheck at warning level: those whose
# first line runs sh or bash, and those that name their shell in a shellcheck directive
# (the bash completion, which bash sources).
#
#   tests/shellcheck.sh SOURCE_DIR
set -euo pipefail
root=${1:?usage: tests/shellcheck.sh SOURCE_DIR}
scripts=()
while IFS= read -r -d '' file; do
  first=$(head -n 2 "$file" 2>/dev/null | tr -d '\0') || continue
  if [[ $first =~ ^\#!.*[/\ ](ba)?sh([[:space:]]|$) || $first == *"# shellcheck shell="* ]]; then
    scripts+=("$file")
  fi
done < <(find "$root" \( -name .git -o -name build \) -prune -o -type f -print0)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts under $root" >&2; exit 1; }
shellcheck -S warning "${scripts[@]}"
