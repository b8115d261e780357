#!/usr/bin/env bash
# Makes the Debian package of a build and has Debian's own checker read it; any error or warning fails:
# check-package.sh BUILD_DIR
set -euo pipefail
build=$1

made=$(cmake --build "$build" --target package 2>&1) || {
    echo "$made" >&2
    exit 1
}
package=$(sed -nE 's/^CPack: - package: (.*) generated\.$/\1/p' <<<"$made")
if [[ ! -f $package ]]; then
    echo "$made" >&2
    echo "The build made no package" >&2
    exit 1
fi
echo "Checking $package"
lintian --fail-on error,warning --tag-display-limit 0 "$package"
