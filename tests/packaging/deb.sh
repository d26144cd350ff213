#!/usr/bin/env bash
# Makes the Debian package afresh into OUTPUT, as a user would with cpack.
#   deb.sh <cpack> <build folder> <output folder>
set -euo pipefail
cpack=$1 build=$2 output=$3
command -v dpkg-shlibdeps >/dev/null || { echo "SKIPPED: dpkg-shlibdeps is not installed (package dpkg-dev)"; exit 77; }
rm -rf "$output"
cd "$build"
"$cpack" -G DEB -B "$output"
