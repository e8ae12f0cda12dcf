#!/usr/bin/env bash
# The bash completion of quantora-convert, driven as bash drives it: COMP_WORDS and
# COMP_CWORD set, the completion function called, COMPREPLY read back.
#
#   CompletionTest.sh path/to/quantora-convert path/to/completion-file
set -u
program=$1
source "$2"

failures=0
# Completes the last of the words, as bash would, into COMPREPLY.
run_completion() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _quantora_convert
}
# complete "expected reply, one a line" word...: the last word is the one completed.
complete_words() {
    local expected=$1
    shift
    run_completion "$@"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    if [[ $got != "$(printf '%s\n' "$expected" | sort)" ]]; then
        echo "FAIL: completing [$*]"
        echo "  expected: $(printf '%s' "$expected" | tr '\n' '|')"
        echo "  got:      $(printf '%s' "$got" | tr '\n' '|')"
        failures=$((failures + 1))
    fi
}
contains() {
    local wanted=$1
    shift
    run_completion "$@"
    local reply
    for reply in "${COMPREPLY[@]}"; do [[ $reply == "$wanted" ]] && return; done
    echo "FAIL: completing [$*] offers no [$wanted]: ${COMPREPLY[*]}"
    failures=$((failures + 1))
}

complete_words "--decimals" --dec
complete_words $'--no-scientific\n--no-trailing-zeroes' --no-
complete_words $'--list\n--list-names' --li
complete_words $'1\n10' --decimals 1
complete_words 'Nautical\ Miles' 1 Nauti
complete_words 'Nautical\ Miles' 1 nauti
complete_words 'Kilowatt-hours' 1 kilowatt-
complete_words $'kW\nkWh\nkW·h' 1 kw
contains km 1 mile --to k
contains 'Kilowatt-hours' 1 kwh --to Kilo
contains '°C' 72 F --to °
contains 'mph' --json 60 mp
contains 'km/h' -- -5 km/
contains 'Square\ feet' 1 ''   # every name after VALUE
complete_words "" 12   # VALUE itself: no unit names yet
complete_words "" --pattern 0.0

[[ $failures -eq 0 ]] && echo "bash completion: all cases pass"
exit $((failures > 0))
