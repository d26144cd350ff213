#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# bounded time from the committed seeds, growing a working corpus beside the
# build. Fails when any target finds a crash, a leak, undefined behaviour or
# an input that runs longer than 10 s; the input is kept under
# build-fuzz/artifacts/ to be turned into a regression test.
#
#   tests/fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]    (default 60, all)
# ZEMBRAK_FUZZ_BUILD names another build folder (for a long run beside CI's).
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(recordnumber recordingreader player recordingexport midifilesummary sequencercommand midiinput piecereader)

build=${ZEMBRAK_FUZZ_BUILD:-build-fuzz}
if [ -z "${ZEMBRAK_FUZZ_NO_BUILD:-}" ]; then
    cmake -S . -B "$build" -DZEMBRAK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
fi
mkdir -p "$build/artifacts"

# Longest input per target: the recording reader gets files longer than its
# 8 KiB buffer; the player plays twice what it reads, and the export writes
# what it plays, so their inputs stay short.
max_len() {
    case "$1" in
        recordingreader) echo 20000 ;;
        midifilesummary | piecereader) echo 8192 ;;
        *) echo 4096 ;;
    esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target for its whole time; its exit status goes into $build/$t.status.
fuzz_one() {
    local t=$1 status=0
    mkdir -p "$build/corpus/$t"
    "$build/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" \
        "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$build/$t.log" 2>&1 || status=$?
    echo "$status" >"$build/$t.status"
}

# As many targets at once as there are cores: each still runs its whole time,
# and a run takes a fraction of the wall-clock time.
jobs=${ZEMBRAK_FUZZ_JOBS:-$(nproc)}
running=0
for t in "${targets[@]}"; do
    fuzz_one "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=()
for t in "${targets[@]}"; do
    log="$build/$t.log"
    status=$(cat "$build/$t.status" 2>/dev/null || echo "?")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -E 's/^#([0-9]+)[[:space:]]+[A-Z]+[[:space:]]+//')
    echo "fuzz $t: ${seconds}s, ${runs:-?} runs, ${last:-no stats}, exit $status"
    if [ "$status" != 0 ]; then
        failed+=("$t")
        tail -n 40 "$log" >&2
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found problems in: ${failed[*]} (inputs in $build/artifacts/)" >&2
    exit 1
fi
echo "Fuzz build and runs: ${SECONDS}s"
echo "Fuzzing: ${#targets[@]} passed, 0 failed"
