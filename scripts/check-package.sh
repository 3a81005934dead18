#!/usr/bin/env bash
# Builds the Debian package from build/ (or $HAKOBE_BUILD_DIR) with CPack and has lintian
# check it: any error or warning fails (the overrides the package ships are honoured).
#
#   scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
(cd "$build_dir" && cpack -G DEB >/dev/null)
package=$(ls -t "$build_dir"/hakobe_*.deb | head -n 1)
lintian --fail-on error,warning --display-info "$package"
echo "lintian: $package is clean"
