#!/usr/bin/env bash
# Checks that the manual page gives the options that the program's --help gives, no more and no fewer, each with the
# same argument: check-manual.sh PROGRAM PAGE
set -euo pipefail
program=$1 page=$2

# "  -h,--help       Print this help" and "  --size WxH      The screen's size" give "-h --help" and "--size WxH".
from_help() {
    "$program" --help | sed -nE 's/^  (-[^ ]+( [^ ]+)?)  +.*/\1/p' | tr ',' ' ' | sort
}

# The page as man shows it: in OPTIONS, "       -h, --help" and "       --size WxH" open the entries.
from_page() {
    MANWIDTH=200 man -l "$page" | awk '/^[A-Z]/ { options = ($0 == "OPTIONS") } options && /^       -/' |
        sed -E 's/^ +//; s/, / /g' | sort
}

if ! difference=$(diff <(from_help) <(from_page)); then
    echo "The options of $page are not those of $program --help (< only in --help, > only in the page):" >&2
    echo "$difference" >&2
    exit 1
fi
