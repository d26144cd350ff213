#!/usr/bin/env bash
# The metronome heard from outside: the real program on an X server of its
# own, playing to a PulseAudio null sink of its own, the sink recorded with
# parec. At 120 beats a minute, 4 in a bar, the clicks must start 500 ms
# apart (within 1 ms) for the whole recording, the first of each bar
# louder, while the window is kept busy (the metronome's window opened
# through the keyboard, the main window moved about) and, with --busy, while
# both cores run flat out.
#   tests/practice/metronome_at_sink.sh [SECONDS] [--busy]   (from a build in build/)
# The sound server's underruns (its stream ran dry: the program's audio came
# late to it) are counted from its log: each shifts every click after it.
# ZEMBRAK_PULSE_BUFFER_FRAMES (512 unless set) sizes the program's buffer.
# SCREENSHOT=FILE.png keeps a picture of the screen with the metronome's
# window open.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
busy=${2:-}
program=${ZEMBRAK:-build/Zembrak}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A PulseAudio server of our own, its null sink at 48 kHz.
mkdir -p "$work/home" "$work/run" "$work/config/Zembrak" "$work/data"
# SERVER_REALTIME=1 runs all of the server at real-time priority (as a
# PipeWire graph runs), to tell its own lateness apart from the program's.
realtime=()
[ -z "${SERVER_REALTIME:-}" ] || realtime=(chrt -f 20)
env HOME="$work/home" XDG_RUNTIME_DIR="$work/home" "${realtime[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=yes --high-priority=yes --log-level=debug \
    --use-pid-file=no --disable-shm=yes --log-target=stderr \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" \
    -L "module-null-sink rate=48000 sink_name=metronome_sink" 2>"$work/pulse.log" &
pids+=($!)
export PULSE_SERVER="unix:$work/native"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null

# An X server of our own.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>"$work/xvfb.log")
read -r display <&3
pids+=($(pgrep -n Xvfb))
export DISPLAY=":$display"

# The metronome on, as the player left it last time.
cat >"$work/config/Zembrak/Zembrak.ini" <<INI
[metronome]
on=true
bpm=120
beatsPerBar=4
loudness=70
INI
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    PIPEWIRE_REMOTE=none "$program" >"$work/zembrak.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name Zembrak 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window"; cat "$work/zembrak.log"; exit 1; }
sleep 5  # the greeting rings out

if [ "$busy" = "--busy" ]; then
    for _ in 1 2; do yes >/dev/null & pids+=($!); done
fi
{ ps -Lo pid,tid,cls,rtprio,comm -p "$(pgrep -n pulseaudio)"; ps -Lo pid,tid,cls,rtprio,comm -p "$(pgrep -n Zembrak)"; } | grep -v " TS "  >"$work/threads.txt" || true
parec -d metronome_sink.monitor --rate=48000 --channels=1 --format=s16le --raw >"$work/sink.raw" &
recorder=$!
pids+=($recorder)

# The window kept busy: the background menu from the keyboard, up to the
# metronome's submenu, its window opened; then the main window moved about.
sleep $((seconds / 6))
xdotool windowfocus --sync "$window" 2>/dev/null || true
# A right click on the window's background, near its top left corner.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 4)) $((Y + 4)) click 3
sleep 0.5
xdotool key Up Up Up Up Up Up Up Right Up Return
sleep 1
dialog=$(xdotool search --name '^Metronome$' 2>/dev/null | head -1 || true)
echo "metronome window open: ${dialog:+yes}${dialog:-no}"
[ -z "${SCREENSHOT:-}" ] || convert x:root "$SCREENSHOT" || true
end=$((SECONDS + seconds / 3))
x=0
while [ $SECONDS -lt $end ]; do
    x=$(((x + 37) % 400))
    xdotool windowmove "$window" "$x" $((x / 2)) 2>/dev/null || true
    sleep 0.02
done
sleep $((seconds - seconds / 6 - seconds / 3 - 2))
kill "$recorder"
wait "$recorder" 2>/dev/null || true

cat "$work/threads.txt"
echo "underruns the server saw: $(grep -c "Implicit underrun" "$work/pulse.log" || true)"
grep -i "realtime\|priority" "$work/pulse.log" | head -3 || true
python3 tests/practice/click_onsets.py "$work/sink.raw" 0.5 4 || { cp "$work/sink.raw" /tmp/metronome-failed.raw; cp "$work/pulse.log" /tmp/metronome-pulse.log; tail -5 "$work/zembrak.log"; exit 1; }
