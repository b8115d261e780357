#!/usr/bin/env bash
# What the Debian package takes from the metainfo, so that it says what the software centres say:
#   from-metainfo.sh description METAINFO                  the description, wrapped as a control file wants it
#   from-metainfo.sh changelog METAINFO PACKAGE MAINTAINER FILE.gz  a Debian changelog of the releases, newest first
set -euo pipefail
command=$1 metainfo=$2

# The file on one line, with the spaces between words made single.
flat=$(tr -s '[:space:]' ' ' <"$metainfo")

# The paragraphs of a <description> element on standard input, one to a line, without their markup.
paragraphs() {
    sed -E 's|</p>|\n|g' | sed -nE 's|.*<p> ?([^<]*[^< ]) ?$|\1|p' |
        sed -E 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
}

description() {
    local first=1 paragraph
    # The component's own description is the one before its releases.
    sed -E 's|<releases>.*||; s|.*<description>(.*)</description>.*|\1|' <<<"$flat" | paragraphs |
        while IFS= read -r paragraph; do
            ((first)) || echo
            first=0
            fmt -w 79 <<<"$paragraph"
        done
}

changelog() {
    local package=$1 maintainer=$2 release version date text paragraph
    # One release to a line.
    sed -E 's|.*<releases>(.*)</releases>.*|\1|; s|<release |\n&|g' <<<"$flat" | grep '^<release ' |
        while IFS= read -r release; do
            version=$(sed -nE 's/^<release [^>]*version="([^"]*)".*/\1/p' <<<"$release")
            date=$(sed -nE 's/^<release [^>]*date="([^"]*)".*/\1/p' <<<"$release")
            text=$(sed -nE 's|.*<description>(.*)</description>.*|\1|p' <<<"$release" | paragraphs)
            if [[ -z $version || -z $date || -z $text ]]; then
                echo "$metainfo: each release needs a version, a date and a description for the changelog" >&2
                return 1
            fi
            echo "$package ($version) unstable; urgency=medium"
            echo
            while IFS= read -r paragraph; do
                fmt -w 76 <<<"$paragraph" | sed '1s/^/  * /; 1!s/^/    /'
            done <<<"$text"
            echo
            echo " -- $maintainer  $(LC_ALL=C date -u -R -d "$date")"
            echo
        done | sed '$d'
}

case $command in
    description) description ;;
    changelog)
        # Compressed as Debian wants it: at most, and without a name or a time that would change the file.
        entries=$(changelog "$3" "$4")
        gzip -9n <<<"$entries" >"$5"
        ;;
    *)
        echo "from-metainfo.sh: no command $command" >&2
        exit 1
        ;;
esac
