#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source cmake/setup.sh

install_packages
test_preset release "$@"
