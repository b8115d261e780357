#!/usr/bin/env bash
# Makes the desktop's icons from the game's icon and the kit of shapes that it draws from:
# icons.sh ICON.svg KIT.svg FOLDER SIZE...
# FOLDER gets scalable.svg, which stands alone, and SIZE.png for each size, square.
set -euo pipefail
source=$(realpath "$1") kit=$(realpath "$2") folder=$3
shift 3

# The icon draws shapes from the shared kit, and rsvg-convert reads nothing above the picture's folder.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
if grep -oE 'href="[^"#]+' "$source" | grep -qv '_kit\.svg$'; then
    echo "$source uses files other than the kit, which an icon cannot take along" >&2
    exit 1
fi
cp "$kit" "$stage/_kit.svg"
sed -E 's|href="(\.\./)+(content/)?_kit\.svg|href="_kit.svg|g' "$source" >"$stage/icon.svg"

mkdir -p "$folder"
rsvg-convert --format svg --output "$stage/scalable.svg" "$stage/icon.svg"
for size; do
    rsvg-convert --width "$size" --height "$size" --output "$stage/$size.png" "$stage/scalable.svg"
done
mv -f "$stage"/*.png "$stage/scalable.svg" "$folder/"
