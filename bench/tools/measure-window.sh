#!/usr/bin/env bash
# The figures that need the real window, measured from outside under a virtual display:
#   the time from launch to the first frame shown, for a bare SDL window and for the game (median of several runs);
#   the peak resident memory of each (/usr/bin/time -v);
#   the processor time that the game takes over a while with its window hidden;
#   a core's share that it takes with its window shown and untouched: on level 3 just after it is built, on level 31
#   whose birds never rest, and on level 3 once the hint button calls.
# Run it from the top of the tree after a build: bench/tools/measure-window.sh [RUNS] [HIDDEN_SECONDS] [SHOWN_SECONDS]
set -euo pipefail

runs=${1:-5}
hiddenSeconds=${2:-20}
shownSeconds=${3:-15}
bin=build/release/bin
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

now() { date +%s%N; }

# Milliseconds from the launch of "$@" until it prints a line holding "First frame shown"; the program is then ended.
time_to_first_frame() {
    local start line pid
    start=$(now)
    coproc launched { exec "$@" 2>&1; }
    pid=$launched_PID
    while IFS= read -r line <&"${launched[0]}"; do
        if [[ $line == *"First frame shown"* ]]; then
            echo $((($(now) - start) / 1000000))
            break
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

bare=$(for _ in $(seq "$runs"); do time_to_first_frame "$bin/bare-window" 5; done | median)
shown=$(for i in $(seq "$runs"); do time_to_first_frame "$bin/cluebloom" --data-dir "$work/start$i" --size 540x960 --verbose; done | median)
echo "first frame: bare SDL window ${bare} ms, game ${shown} ms (median of $runs), $(awk "BEGIN { printf \"%.2f\", $shown / $bare }") x"

peak() { { /usr/bin/time -v "$@" 2>&1 >/dev/null || true; } | awk '/Maximum resident set size/ { print int($6 / 1024) }'; }
bareMemory=$(peak "$bin/bare-window" 10)
gameMemory=$(peak timeout -s INT 30 "$bin/cluebloom" --data-dir "$work/memory" --size 540x960)
echo "peak memory: bare SDL window ${bareMemory} MB, game ${gameMemory} MB over 30 s from a fresh install, $((gameMemory - bareMemory)) MB above"

"$bin/cluebloom" --data-dir "$work/hidden" --size 540x960 >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --pid "$pid" | head -n 1)
sleep 5
# Without a window manager nothing answers a request to minimise, so the window is unmapped: the game is told that it
# is hidden, as it is when minimised.
xdotool windowunmap "$window"
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$hiddenSeconds"
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
echo "hidden: $(awk "BEGIN { printf \"%.2f\", ($after - $before) / $(getconf CLK_TCK) }") s of processor time in ${hiddenSeconds} s ($(awk "BEGIN { printf \"%.2f\", 100 * ($after - $before) / $(getconf CLK_TCK) / $hiddenSeconds }")%)"

# A core's share, in per cent, that the game takes over $shownSeconds with its window shown and untouched, from
# $2 seconds after the level of folder $1 is built. The story, the rating and the consent form are behind the player.
shown_share() {
    local folder=$1 after=$2 data="$work/shown-$1-$2" before after_ticks
    printf 'start %s\nquit\n' "$folder" >"$work/prepare.play"
    "$bin/playtest" --data-dir "$data" "$work/prepare.play" >/dev/null
    "$bin/cluebloom" --data-dir "$data" --size 540x960 --verbose >"$data.log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do grep -q "→ Playing" "$data.log" && break; sleep 0.1; done
    sleep "$after"
    before=$(ticks)
    sleep "$shownSeconds"
    after_ticks=$(ticks)
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk "BEGIN { printf \"%.1f\", 100 * ($after_ticks - $before) / $(getconf CLK_TCK) / $shownSeconds }"
}

echo "shown, untouched, over ${shownSeconds} s: level 3 just built $(shown_share 3 2)%," \
    "level 31 with its birds $(shown_share 31 2)%, level 3 with the hint button calling $(shown_share 3 31)% of a core"
