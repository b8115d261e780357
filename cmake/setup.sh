# shellcheck shell=bash
# The set-up that play.sh, package.sh, test.sh and .ci/run share. Source it from the project's root.

# Prints the packages that packages.txt lists under the sets named, or under every set: packages_of [SET...]
packages_of() {
    local line set= found=" "
    while IFS= read -r line; do
        line=${line%%#*}
        line=${line//[[:space:]]/}
        [[ -n $line ]] || continue
        if [[ $line =~ ^\[(.+)\]$ ]]; then
            set=${BASH_REMATCH[1]}
            found+="$set "
        elif [[ -z $set ]]; then
            echo "packages.txt: $line is under no set" >&2
            return 1
        elif (($# == 0)) || [[ " $* " == *" $set "* ]]; then
            echo "$line"
        fi
    done <packages.txt
    for set; do
        [[ $found == *" $set "* ]] || { echo "packages.txt has no set $set" >&2; return 1; }
    done
}

# Installs the packages of those sets, or of every set, that this machine lacks: install_packages [SET...]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see that the equivalents of packages.txt are installed." >&2
        return
    fi

    local package packages missing=() as_root=()
    packages=$(packages_of "$@")
    for package in $packages; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "sudo is missing: install them as root and try again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds a CMake preset: build_preset NAME [CMAKE_OPTION...]
build_preset() {
    cmake --preset "$1" --log-level=WARNING "${@:2}"
    cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# Builds targets of the release tree, the game alone by default: build_game [TARGET...]
# A new tree is made without the tests, so that it needs none of their packages; a tree that has them keeps them.
build_game() {
    local options=()
    grep -qsx 'BUILD_TESTING:BOOL=ON' build/release/CMakeCache.txt || options=(-DBUILD_TESTING=OFF)
    cmake --preset release --log-level=WARNING "${options[@]}"
    cmake --build --preset release --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-cluebloom}"
}

# Builds a preset with its tests and runs them: test_preset NAME [CTEST_OPTION...]
test_preset() {
    build_preset "$1" -DBUILD_TESTING=ON
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error "${@:2}"
}
