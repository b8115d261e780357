#!/usr/bin/env bash
# The figures that need the real window, measured from outside under a virtual display:
#   the time from launch to the first frame shown, for a bare SDL window and for the game (median of several runs);
#   the peak resident memory of each (/usr/bin/time -v);
#   the processor time that the game takes over a while with its window hidden;
#   a core's share that it takes with its window shown and untouched: on level 3 just after it is built, on level 31
#   whose birds never rest, on level 3 once the hint button calls, on the between-level screen after level 3 while it
#   waits for Next, and on the first scene of the story while it waits for the knock. Each is measured drawn by its
#   changes, as the game draws, and then drawn whole (CLUEBLOOM_DRAWING=whole), one after the other, with the load
#   average at its start.
# Run it from the top of the tree after a build: bench/tools/measure-window.sh [RUNS] [HIDDEN_SECONDS] [SHOWN_SECONDS]
# With MEASURE=shown only the shares of the shown window are measured, RUNS times each.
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
# The processor time of the game started last, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

if [[ ${MEASURE:-all} != shown ]]; then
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
    before=$(ticks)
    sleep "$hiddenSeconds"
    after=$(ticks)
    kill -TERM "$pid"
    wait "$pid" || true
    echo "hidden: $(awk "BEGIN { printf \"%.2f\", ($after - $before) / $(getconf CLK_TCK) }") s of processor time in ${hiddenSeconds} s ($(awk "BEGIN { printf \"%.2f\", 100 * ($after - $before) / $(getconf CLK_TCK) / $hiddenSeconds }")%)"
fi

# Writes down, in $1, the touches of a script of the player, at the window's size; the script lies beside the
# content's levels, so that it can include their solutions.
record_touches() {
    local touches=$1 script=$work/record.play
    cp "$2" "$script"
    (cd "$work" && ln -sfn "$OLDPWD/content" content && "$OLDPWD/$bin/playtest" --size 540x960 --touches "$touches" \
        --data-dir "$work/record-data" "$script" >/dev/null)
    rm -rf "$work/record-data"
}

# Gives the window the touches written down in $1 that came after the level first took taps, each as long after the
# game logs it as there. The game's log is $2.
replay_touches() {
    local touches=$1 log=$2 window kind at x y start begun due left
    window=$(xdotool search --sync --pid "$pid" | head -n 1)
    start=$(awk '$1 == "state" && $4 == "Playing" { print $2; exit }' "$touches")
    for _ in $(seq 600); do grep -q "→ Playing" "$log" && break; sleep 0.1; done
    begun=$(now)
    while read -r kind at x y; do
        [[ $kind == down || $kind == move || $kind == up ]] || continue
        due=$(awk "BEGIN { printf \"%d\", ($at - $start) * 1000000000 }")
        left=$((begun + due - $(now)))
        if ((left > 0)); then sleep "$(awk "BEGIN { print $left / 1000000000 }")"; fi
        case $kind in
            down) xdotool mousemove --window "$window" "$x" "$y" mousedown 1 ;;
            move) xdotool mousemove --window "$window" "$x" "$y" ;;
            up) xdotool mousemove --window "$window" "$x" "$y" mouseup 1 ;;
        esac
    done <"$touches"
}

# A core's share, in per cent, that the game takes over $shownSeconds with its window shown and untouched, drawn as
# $1 asks ("changes" or "whole"), from $4 seconds after the line $3 of its log. $2 is what it is shown: a level
# folder, at which the player stands past the story, the rating and the consent form; "next", level 3 won and the
# between-level screen waiting for Next; or "story", a player who has only answered the consent form.
shown_share() {
    local drawing=$1 what=$2 line=$3 after=$4 data="$work/shown-$1-$2-$4-$RANDOM" before after_ticks
    case $what in
        story) printf 'launch\nuntil visible @ConsentAccept\ntap @ConsentAccept\nuntil story\nquit\n' >"$work/prepare.play" ;;
        next) printf 'start 3\nquit\n' >"$work/prepare.play" ;;
        *) printf 'start %s\nquit\n' "$what" >"$work/prepare.play" ;;
    esac
    "$bin/playtest" --data-dir "$data" "$work/prepare.play" >/dev/null
    CLUEBLOOM_DRAWING=$drawing "$bin/cluebloom" --data-dir "$data" --size 540x960 --verbose >"$data.log" 2>&1 &
    pid=$!
    if [[ $what == next ]]; then
        replay_touches "$work/level3.touches" "$data.log"
    fi
    for _ in $(seq 600); do grep -qF "$line" "$data.log" && break; sleep 0.1; done
    sleep "$after"
    before=$(ticks)
    sleep "$shownSeconds"
    after_ticks=$(ticks)
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk "BEGIN { printf \"%.1f\", 100 * ($after_ticks - $before) / $(getconf CLK_TCK) / $shownSeconds }"
}

printf 'include content/levels/003/solve.play\n' >"$work/level3.play"
record_touches "$work/level3.touches" "$work/level3.play"

# Each screen: its name, what it is shown, the line of the log after which it is measured, and the seconds after it.
screens=(
    "level 3 just built|3|→ Playing|2"
    "level 31 with its birds|31|→ Playing|2"
    "level 3 with the hint button calling|3|→ Playing|31"
    "the between-level screen waiting for Next|next|Playing → Win|8"
    "story scene 1 waiting for the knock|story|Cảnh 1|12"
)
echo "shown, untouched, over ${shownSeconds} s, a core's share drawn by changes and drawn whole:"
for screen in "${screens[@]}"; do
    IFS='|' read -r name what line after <<<"$screen"
    for _ in $(seq "$runs"); do
        load=$(cut -d ' ' -f 1 /proc/loadavg)
        changes=$(shown_share changes "$what" "$line" "$after")
        whole=$(shown_share whole "$what" "$line" "$after")
        echo "  $name: ${changes}% by changes, ${whole}% whole (load average $load)"
    done
done
