#!/usr/bin/env bash
# Checks what an install gives desktops and software centres, installed from a build into scratch folders:
# check-desktop-files.sh BUILD_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail
build=$1 id=$2 version=$3
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
fail() {
    echo "$*" >&2
    failed=1
}

# The desktop's files with the program, as an install to a prefix puts it and as the package does: the desktop entry
# must start the program where that layout has it, from PREFIX/bin on the PATH or from /usr/games.
for layout in program games; do
    root=$scratch/$layout
    for component in desktop "$layout"; do
        cmake --install "$build" --component "$component" --prefix "$root/usr" >/dev/null
    done
    entry=$root/usr/share/applications/$id.desktop
    desktop-file-validate "$entry" || fail "The desktop entry of the $layout layout is not valid"
    command=$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)
    case $command in
        /*) [[ -x $root$command ]] || fail "The $layout layout's desktop entry starts $command, which it lacks" ;;
        *) [[ -x $root/usr/bin/$command ]] || fail "The $layout layout's desktop entry starts $command, not in bin" ;;
    esac
done

# What software centres read, from the install to a prefix.
root=$scratch/program
share=$root/usr/share
entry=$share/applications/$id.desktop metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "The metainfo is not valid"
appstreamcli validate-tree --no-net --pedantic "$root" || fail "The metainfo and the desktop entry do not agree"

newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2 || true)
[[ $newest == "$version" ]] || fail "The newest release in the metainfo is '$newest', but this is version $version"

# The icon that the entry names, at each size, square, and once as a picture that stands alone.
icon=$(sed -n 's/^Icon=//p' "$entry")
for size; do
    png=$share/icons/hicolor/${size}x$size/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "There is no $icon icon of $size pixels"
        continue
    fi
    # A PNG's signature, then its header's width and height as big-endian numbers.
    read -r -a bytes <<<"$(od -An -tu1 -w24 -N24 "$png")"
    signature="${bytes[*]:0:8}"
    width=$((bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19]))
    height=$((bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23]))
    [[ $signature == "137 80 78 71 13 10 26 10" && $width == "$size" && $height == "$size" ]] ||
        fail "$png is not a PNG of $size by $size pixels"
done
svg=$share/icons/hicolor/scalable/apps/$icon.svg
if [[ ! -f $svg ]]; then
    fail "There is no scalable $icon icon"
elif grep -qE 'href="[^#"]' "$svg"; then
    fail "$svg uses other files, which are not installed beside it"
fi

exit $failed
