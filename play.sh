#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: ./play.sh --help
set -euo pipefail
root=$(dirname "$(realpath "$0")")

# In a subshell, so that paths among the arguments stay relative to where the player stands.
(
    cd "$root"
    source cmake/setup.sh
    install_packages build run
    build_game
)
exec "$root/build/release/bin/cluebloom" "$@"
