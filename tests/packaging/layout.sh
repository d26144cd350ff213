#!/usr/bin/env bash
# The installed tree: every file a desktop needs at its place, icons of the
# size their folder names, and the desktop entry, the metainfo and the program
# naming one another correctly.
#   layout.sh <prefix> <bin folder> <data folder> <main.cpp>
set -uo pipefail
source "$(dirname "$0")/common.sh"
prefix=$1 bindir=$2 datadir=$3 main_cpp=$4

while read -r file; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done < <(expected_files "$bindir" "$datadir")
for program in "${programs[@]}" "${tools[@]}"; do
    [ -x "$prefix/$bindir/$program" ] || fail "not executable: $bindir/$program"
done

# The installed converter turns a recording into a MIDI file beside it, and
# says why when it cannot read one.
converter="$prefix/$bindir/zembrak-rec2mid"
if [ -x "$converter" ]; then
    printf ' .5 \r\n 90 \r\n .25 \r\n' >"$scratch/tune.rec"
    "$converter" "$scratch/tune.rec" || fail "zembrak-rec2mid could not convert a recording"
    [ "$(head -c 4 "$scratch/tune.mid" 2>/dev/null)" = MThd ] || fail "zembrak-rec2mid wrote no MIDI file beside the recording"
    message=$("$converter" "$scratch/missing.rec" 2>&1 >/dev/null) && fail "zembrak-rec2mid succeeded on a missing file"
    [ -n "$message" ] || fail "zembrak-rec2mid said nothing about a missing file"
fi

# The installed renderer plays a recording into a WAV file with the system's
# SoundFont.
renderer="$prefix/$bindir/zembrak-render"
if [ -x "$renderer" ]; then
    printf ' .5 \r\n 90 \r\n .25 \r\n' >"$scratch/tune.rec"
    "$renderer" "$scratch/tune.rec" "$scratch/tune.wav" || fail "zembrak-render could not render a recording"
    [ "$(head -c 4 "$scratch/tune.wav" 2>/dev/null)" = RIFF ] || fail "zembrak-render wrote no WAV file"
fi

# Desktops pick a PNG by its folder: a wrong size shows blurred or clipped.
for size in "${icon_sizes[@]}"; do
    png="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/zembrak.png"
    [ -f "$png" ] || continue
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    # Width and height: big-endian words at bytes 16 and 20 of the IHDR chunk.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$signature" = 89504e470d0a1a0a ] || fail "${size}x${size}/apps/zembrak.png is not a PNG"
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "${size}x${size}/apps/zembrak.png is ${width}x${height}"
done

# The menu entry starts an installed program and shows an installed icon.
desktop="$prefix/$datadir/applications/zembrak.desktop"
if [ -f "$desktop" ]; then
    for key in Exec TryExec; do
        program=$(desktop_value "$desktop" "$key" | awk '{ print $1 }')
        [ -x "$prefix/$bindir/$program" ] || fail "$key=$program is not an installed program"
    done
    icon=$(desktop_value "$desktop" Icon)
    [ -f "$prefix/$datadir/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "Icon=$icon is not an installed icon"
fi

# The running window finds its entry (and so its icon, on Wayland) by the name
# main() gives QApplication::setDesktopFileName.
given=$(sed -n 's/.*setDesktopFileName(QStringLiteral("\([^"]*\)")).*/\1/p' "$main_cpp")
[ "$given" = zembrak ] || fail "main() names the desktop entry '$given', the installed entry is zembrak.desktop"

# The software centre finds the entry and the program the metainfo names.
metainfo="$prefix/$datadir/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
    [ "$id" = "$app_id" ] || fail "metainfo id '$id' differs from its file name"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$prefix/$datadir/applications/$launchable" ] || fail "metainfo launches '$launchable', which is not installed"
    binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
    [ -x "$prefix/$bindir/$binary" ] || fail "metainfo provides '$binary', which is not installed"
fi

finish
