# Shared by the packaging tests (sourced): failure counting, a scratch folder
# removed on exit, the files every installed tree must hold, and starting an
# installed program to see its main window come up.

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# Exit code CTest reads as "skipped" (SKIP_RETURN_CODE in CMakeLists.txt).
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# Scratch folder, world-readable so that another user can run programs from it.
scratch=$(mktemp -d)
chmod 755 "$scratch"
started_pids=()
cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    # Read-only folders made by a test must be writable again to be removed.
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The two programs, the command-line tools beside them, and the sizes of the
# PNG icons.
programs=(Zembrak ZembrakWin98-2000-ME)
tools=(zembrak-rec2mid zembrak-render)
icon_sizes=(16 22 24 32 48 64 128 256)
app_id=io.github.zembrak.Zembrak

# Prints the files an installed tree holds, relative to its prefix, given the
# bin and data folders (relative to the prefix too).
expected_files() {
    local bindir=$1 datadir=$2 size program
    for program in "${programs[@]}" "${tools[@]}"; do
        echo "$bindir/$program"
    done
    echo "$datadir/applications/zembrak.desktop"
    echo "$datadir/metainfo/$app_id.metainfo.xml"
    echo "$datadir/icons/hicolor/scalable/apps/zembrak.svg"
    for size in "${icon_sizes[@]}"; do
        echo "$datadir/icons/hicolor/${size}x${size}/apps/zembrak.png"
    done
}

# Value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

# Words for env(1) that give a program a home of its own in the scratch
# folder, so that nothing it writes (data, settings, temporary folders) lands
# outside it: sets home_env=(env ...) and home_dir.
home_env() {
    local home="$scratch/home"
    mkdir -p "$home"
    home_env=(env -u XDG_RUNTIME_DIR HOME="$home" XDG_DATA_HOME="$home/.local/share"
              XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" TMPDIR="$home")
    home_dir=$home
}

# A private X server for seeing windows, when Xvfb and xwininfo are there.
# Sets DISPLAY; returns non-zero when there is none to start.
x_display=
start_x_server() {
    command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null || return 1
    local fifo="$scratch/displayfd"
    mkfifo "$fifo"
    # -ac: the program may run as another user; -nolisten tcp keeps it local.
    Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1024x768x24 3>"$fifo" >"$scratch/xvfb.log" 2>&1 &
    started_pids+=($!)
    local number
    if ! read -r -t 10 number <"$fifo" || [ -z "$number" ]; then
        cat "$scratch/xvfb.log" >&2
        return 1
    fi
    x_display=":$number"
}

# True when the main window of PROGRAM is shown on x_display: a viewable
# top-level window of that instance (Qt takes it from the program file's
# name) and class "Zembrak" that is not a dialog over another window, such as
# the message box that says no audio output could be opened.
window_shown() {
    local id
    for id in $(DISPLAY=$x_display xwininfo -root -children 2>/dev/null |
                sed -n 's/^ *\(0x[0-9a-f]*\) .*("'"$1"'" "Zembrak").*/\1/p'); do
        DISPLAY=$x_display xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        DISPLAY=$x_display xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'not found' && return 0
    done
    return 1
}

# Starts PROGRAM (through the optional runner words before it, e.g. setpriv)
# for 5 seconds and checks that it came up and was still running when the
# timeout stopped it, and that it reported no error. With an X server the
# main window must be seen on it; without one, the offscreen platform only
# shows that the program started and kept running.
#   starts_and_runs <label> [runner...] <program>
starts_and_runs() {
    local label=$1
    shift
    local err="$scratch/$label.stderr" status seen=no before=$failures
    if [ -n "$x_display" ]; then
        env DISPLAY="$x_display" QT_QPA_PLATFORM=xcb timeout 5 "$@" >/dev/null 2>"$err" &
        local pid=$!
        for _ in $(seq 40); do
            window_shown "$(basename "${!#}")" && { seen=yes; break; }
            sleep 0.1
        done
        wait "$pid" && status=0 || status=$?
        [ "$seen" = yes ] || fail "$label: no main window was shown within 4 seconds"
    else
        env QT_QPA_PLATFORM=offscreen timeout 5 "$@" >/dev/null 2>"$err" && status=0 || status=$?
    fi
    [ "$status" -eq 124 ] || fail "$label: ended with status $status before the 5 second timeout"
    if grep -Ei 'cannot|error|could not|failed|fatal|abort' "$err" >&2; then
        fail "$label: reported the errors above"
    fi
    [ "$failures" -eq "$before" ] &&
        echo "$label: ran until stopped${x_display:+, main window shown on $x_display}"
}
