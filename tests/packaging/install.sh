#!/usr/bin/env bash
# Installs the build into PREFIX, afresh, for the tests of the installed tree.
#   install.sh <cmake> <build folder> <prefix>
set -euo pipefail
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix"
