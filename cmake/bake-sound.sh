#!/usr/bin/env bash
# Bakes one ABC tune to Ogg Vorbis: bake-sound.sh SOURCE TARGET
# Comment lines in the tune steer it: "% loop SECONDS", "% loudness DB" and "% room LEVEL" (see docs/content.md).
set -euo pipefail
source "$(dirname "$0")/bake-cache.sh"
source=$1 target=$2
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
rate=44100
ceiling=-3 # dB; leaves room for the encoder's overshoot

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() { echo "$source: $*" >&2; exit 1; }

# The number on the tune's "% NAME NUMBER" line: setting NAME DEFAULT
setting() {
    local value
    value=$(awk -v name="$1" '$1 == "%" && $2 == name { print $3; exit }' "$source")
    [[ $value =~ ^(-?[0-9]+(\.[0-9]+)?)?$ ]] || fail "\"% $1\" takes a number, not \"$value\""
    echo "${value:-$2}"
}

# The gain in dB that brings a figure of `sox stats` to the loudness, as far as the ceiling allows: gain_for FILE FIGURE
gain_for() {
    # The meter ignores its first quarter second, which is most of an effect.
    sox "$1" -n pad 0.25 stats -w 0.05 2>&1 | awk -v figure="^$2" -v loudness="$loudness" -v ceiling="$ceiling" '
        /^Pk lev dB/ { headroom = ceiling - $4 }
        $0 ~ figure { wanted = loudness - $4 }
        END { print (wanted < headroom ? wanted : headroom) }'
}

synthesize() {
    local said
    # abc2midi exits with 0 after most mistakes, a bar of the wrong length among them.
    said=$(abc2midi "$source" -o "$stage/tune.mid" 2>&1) || fail "$said"
    # The voices of an effect need not end together.
    [[ -n $loop ]] || said=$(sed '/quarter notes long/d' <<<"$said")
    if grep -E 'Error|Warning' <<<"$said" >&2 || [[ ! -f $stage/tune.mid ]]; then fail "not a valid tune"; fi
    said=$(fluidsynth -niq -r $rate -g 0.4 -O float -C 0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 \
        -o synth.reverb.level="$room" -o synth.default-soundfont= -F "$stage/raw.wav" \
        "$soundfont" "$stage/tune.mid" 2>&1) || fail "$said"
    if sox -V1 "$stage/raw.wav" -n stats 2>&1 | grep -E '^Pk lev dB +-(inf|[7-9][0-9]|[0-9]{3})' >/dev/null; then
        fail "the tune is silent"
    fi
}

# What still rings at the end is laid over the beginning, so the join sounds like any other bar line.
finish_loop() {
    sox -V1 "$stage/raw.wav" "$stage/body.wav" pad 0 "$loop" trim 0 "$loop"
    sox -V1 "$stage/raw.wav" "$stage/tail.wav" pad 0 "$loop" trim "$loop" "$loop"
    sox -V1 -m "$stage/body.wav" "$stage/tail.wav" "$stage/cut.wav"
    sox -V1 -R "$stage/cut.wav" -C 2 --comment "" "$1" gain "$(gain_for "$stage/cut.wav" 'RMS lev dB')"
}

# An effect is mono, starts at once and ends when it has died away.
finish_effect() {
    sox -V1 "$stage/raw.wav" "$stage/cut.wav" remix - highpass 40 norm $ceiling \
        silence 1 1s -50d reverse silence 1 1s -48d fade t 0.02 reverse
    sox -V1 -R "$stage/cut.wav" -C 3 --comment "" "$1" gain "$(gain_for "$stage/cut.wav" 'RMS Pk dB')"
}

render() {
    loop=$(setting loop "")
    if [[ -n $loop ]]; then
        loudness=$(setting loudness -22)
        room=$(setting room 0.8)
        synthesize
        finish_loop "$1"
    else
        loudness=$(setting loudness -18)
        room=$(setting room 0.2)
        synthesize
        finish_effect "$1"
    fi
}

[[ -f $source ]] || fail "no such file"
[[ -f $soundfont ]] || fail "$soundfont is missing; install timgm6mb-soundfont"
bake_cached render "$target" "$source"
