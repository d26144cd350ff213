#!/usr/bin/env bash
# The packaged programs, unpacked into a throw-away root, start from what the
# menu entry's Exec line names and keep running with the system's libraries.
#   deb_runs.sh <output folder> <version>
set -uo pipefail
source "$(dirname "$0")/common.sh"
output=$1 version=$2

deb="$output/zembrak_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fail "no package $deb"; finish; }
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }

exec_program=$(desktop_value "$root/usr/share/applications/zembrak.desktop" Exec | awk '{ print $1 }')
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec=$exec_program is not in the package's /usr/bin"

home_env
start_x_server || echo "no X server (Xvfb, xwininfo, xprop) to see windows on: using the offscreen platform"
for program in "${programs[@]}"; do
    starts_and_runs "$program" "${home_env[@]}" "$root/usr/bin/$program"
done

finish
