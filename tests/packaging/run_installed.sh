#!/usr/bin/env bash
# An installed copy run by an ordinary user, who cannot write to the folder
# the programs are installed in: both programs start and keep running.
# (Where recordings then go is checked by recordingsfolder_test.)
#   run_installed.sh <cmake> <build folder> <bin folder>
set -uo pipefail
source "$(dirname "$0")/common.sh"
cmake=$1 build=$2 bindir=$3

prefix="$scratch/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed" >&2; exit 1; }
chmod -R a-w "$prefix/$bindir"

home_env
runner=()
if [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere whatever the permissions: run as nobody instead.
    command -v setpriv >/dev/null || skip "running as root and setpriv is missing to run as another user"
    uid=$(id -u nobody 2>/dev/null) || skip "running as root and there is no user nobody"
    gid=$(id -g nobody)
    chown "$uid:$gid" "$home_dir"
    runner=(setpriv "--reuid=$uid" "--regid=$gid" --clear-groups)
    echo "running the programs as nobody"
fi
runner+=("${home_env[@]}")

start_x_server || echo "no X server (Xvfb, xwininfo, xprop) to see windows on: using the offscreen platform"
for program in "${programs[@]}"; do
    starts_and_runs "$program" "${runner[@]}" "$prefix/$bindir/$program"
done

finish
