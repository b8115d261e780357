#!/usr/bin/env bash
# Bakes one SVG to a PNG: bake-picture.sh SOURCE TARGET [DEPFILE]
# "name@50.svg" is baked at 50 pixels to the unit instead of 100.
set -euo pipefail
source "$(dirname "$0")/bake-cache.sh"
source=$(realpath "$1") target=$2 depfile=${3:-}
folder=$(dirname "$source") name=$(basename "$source")
kit=$(realpath "$(dirname "$0")/../content/_kit.svg")

# rsvg-convert reads nothing above the picture's folder, so the picture and all it uses are gathered in one.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$kit" "$stage/"
used=("$kit")
gather() {
    [[ -e $stage/$1 ]] && return
    [[ -f $folder/$1 ]] || { echo "$source uses $1, which is not in its folder" >&2; exit 1; }
    used+=("$folder/$1")
    sed -E 's|href="(\.\./)+(content/)?_kit\.svg|href="_kit.svg|g' "$folder/$1" >"$stage/$1"
    for other in $(grep -oE 'href="[^"#]+\.svg' "$stage/$1" | cut -d'"' -f2 | sort -u); do gather "$other"; done
}
gather "$name"

density=100
[[ $name =~ @([0-9]+)\.svg$ ]] && density=${BASH_REMATCH[1]}

# An SVG placed with <image> may not read other files and would lose its shared parts, so it is placed as a PNG,
# drawn at twice its density in case it is enlarged.
flatten_placed() {
    local placed
    for placed in $(grep -oE 'href="[^"#]+\.svg"' "$stage/$1" | cut -d'"' -f2 | sort -u); do
        [[ -e $stage/$placed.png ]] && continue
        flatten_placed "$placed"
        rsvg-convert --zoom "$([[ $placed == *@* ]] && echo 1 || echo 2)" --output "$stage/$placed.png" "$stage/$placed"
    done
    sed -i -E 's|(href="[^"#]+\.svg)"|\1.png"|g' "$stage/$1"
}
render() {
    flatten_placed "$name"
    rsvg-convert --zoom "${density}e-2" --output "$1" "$stage/$name"
}
bake_cached render "$target" "$source" "${used[@]}"
[[ -z $depfile ]] || echo "${target// /\\ }: ${used[*]// /\\ }" >"$depfile"
