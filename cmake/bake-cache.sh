# shellcheck shell=bash
# Sourced by the baking scripts. When CLUEBLOOM_BAKE_CACHE names a folder, build folders share what they bake there.

# Copies a file so that nobody ever sees half of it: publish SOURCE TARGET
publish() {
    mkdir -p "$(dirname "$2")"
    cp "$1" "$2.$$.tmp"
    mv -f "$2.$$.tmp" "$2"
}

# Makes TARGET from the cache, or else by calling `RECIPE FILE`: bake_cached RECIPE TARGET INPUT...
# The inputs' names and contents and the calling script are the key. $stage is the caller's scratch folder.
bake_cached() {
    local recipe=$1 target=$2 kind=${2##*.} entry=
    shift 2
    if [[ -n ${CLUEBLOOM_BAKE_CACHE:-} ]]; then
        entry=$CLUEBLOOM_BAKE_CACHE/$(sha256sum "$0" "$@" | sed 's| .*/| |' | sha256sum | cut -c1-40).$kind
        if [[ -f $entry ]]; then
            publish "$entry" "$target"
            return
        fi
    fi
    "$recipe" "$stage/baked.$kind"
    [[ -z $entry ]] || publish "$stage/baked.$kind" "$entry"
    publish "$stage/baked.$kind" "$target"
}
