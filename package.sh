#!/usr/bin/env bash
# Installs what is missing, builds the game and makes its Debian package: build/release/cluebloom_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source cmake/setup.sh

install_packages build run package
build_game package
