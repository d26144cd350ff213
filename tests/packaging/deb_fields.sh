#!/usr/bin/env bash
# The Debian package: its file name, control fields, a Depends line that
# names what the programs need at run time and that this machine (where they
# run) satisfies, and the files it installs.
#   deb_fields.sh <output folder> <version> <bin folder> <data folder>
set -uo pipefail
source "$(dirname "$0")/common.sh"
output=$1 version=$2 bindir=$3 datadir=$4

arch=$(dpkg --print-architecture)
deb="$output/zembrak_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$output" >&2; fail "no package named $(basename "$deb")"; finish; }

while read -r field expected; do
    actual=$(dpkg-deb -f "$deb" "$field")
    [ "$actual" = "$expected" ] || fail "$field is '$actual', expected '$expected'"
done <<TABLE
Package zembrak
Version $version
Architecture $arch
Section sound
TABLE
dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer is not 'name <address>'"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# What the programs load: Qt and its window plugins, the synthesiser, MIDI
# outputs, the audio file writer, the General MIDI SoundFont, and the fonts
# the windows use.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins libfluidsynth3 librtmidi6 libsndfile1 \
              fluid-soundfont-gm fonts-liberation fonts-dejavu-core; do
    grep -Eq "(^|[,|] *)$needed( |,|$)" <<<"$depends" || fail "Depends does not name $needed"
done

# Every dependency, one alternative at least, is installed here at a version
# it accepts: a misspelt package name or an impossible version would leave the
# package uninstallable.
installed_satisfies() { # <name> [<relation> <version>]
    local have
    have=$(dpkg-query -W -f='${Status} ${Version}' "$1" 2>/dev/null) || return 1
    [[ $have == "install ok installed "* ]] || return 1
    [ -z "${2:-}" ] || dpkg --compare-versions "${have##* }" "$2" "$3"
}
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
    satisfied=no
    IFS='|' read -ra alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
        read -r name relation wanted <<<"$(sed 's/[()]/ /g' <<<"$alternative")"
        name=${name%%:*}
        if installed_satisfies "$name" "$relation" "$wanted"; then
            satisfied=yes
            break
        fi
    done
    [ "$satisfied" = yes ] || fail "no installed package satisfies '${group# }'"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
while read -r file; do
    grep -qx "./usr/$file" <<<"$contents" || fail "the package does not install /usr/$file"
done < <(expected_files "$bindir" "$datadir")

finish
