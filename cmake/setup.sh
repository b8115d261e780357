# shellcheck shell=bash
# The set-up that play.sh, test.sh and .ci/run share. Source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see that the equivalents of packages.txt are installed." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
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

# Configures and builds a CMake preset: build_preset NAME
build_preset() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# Builds a preset and runs its tests: test_preset NAME [CTEST_OPTION...]
test_preset() {
    build_preset "$1"
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error "${@:2}"
}
