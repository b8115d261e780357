#!/usr/bin/env bash
# Runs every fuzz target over its kept cases, without fuzzing anew: fuzz/replay.sh [BUILD_DIR]
# A case that crashes, leaks or trips a sanitizer fails the run.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
bin=${1:-build/fuzz}/bin

shopt -s nullglob
targets=("$bin"/*Fuzz)
((${#targets[@]})) || { echo "No fuzz targets in $bin: build the fuzz preset first." >&2; exit 1; }
for target in "${targets[@]}"; do
    name=$(basename "$target")
    cases=(fuzz/corpus/"$name"/*)
    ((${#cases[@]})) || { echo "$name has no cases in fuzz/corpus/$name." >&2; exit 1; }
    "$target" "${cases[@]}" >"$bin/$name.replay.log" 2>&1 || {
        tail -40 "$bin/$name.replay.log"
        echo "$name failed on its kept cases: $bin/$name.replay.log has it all." >&2
        exit 1
    }
    echo "$name: ${#cases[@]} cases"
done
