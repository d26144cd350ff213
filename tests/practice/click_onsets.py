#!/usr/bin/env python3
"""Click onsets in a recording (48 kHz mono signed 16-bit): their spacing
against the expected beat, and the loudness of each bar's first click.
   click_onsets.py FILE BEAT_SECONDS BEATS_IN_A_BAR
An onset is where a click first reaches 30 % of its own peak. The bar line's
woodblock and the other beats' are different sounds, which reach that level
at different points of their attack, so each click is measured against the
one before it of the same kind: every one must lie on the beat's grid within
1 ms (a beat after the last beat click, a bar after the last accent).
Exit 0 when all do and every bar's first click is louder than the others."""
import array
import sys

RATE = 48000
path, beat, beats = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
samples = array.array("h")
with open(path, "rb") as f:
    samples.frombytes(f.read())
loudest = max(abs(s) for s in samples) or 1
quiet = int(0.15 * RATE)
starts = []
last = -quiet
for i, s in enumerate(samples):
    if abs(s) >= loudest * 0.1:
        if i - last >= quiet:
            starts.append(i)
        last = i
peaks = [max(abs(s) for s in samples[max(0, o - 480):o + int(0.05 * RATE)]) for o in starts]
onsets = []
for o, peak in zip(starts, peaks):
    o = max(0, o - 480)
    while abs(samples[o]) < 0.3 * peak:
        o += 1
    onsets.append(o)

# The accent by its loudness: well above the other beats.
is_accent = [p >= 0.75 * max(peaks) for p in peaks]
# Where the clicks would be if each came exactly a whole number of beats
# after the last click of its kind.
errors = []
for i in range(1, len(onsets)):
    j = max((k for k in range(i) if is_accent[k] == is_accent[i]), default=None)
    if j is None:
        continue
    beats_between = round((onsets[i] - onsets[j]) / RATE / beat)
    errors.append((abs((onsets[i] - onsets[j]) / RATE - beats_between * beat) * 1000, i, beats_between))
gaps = [(b - a) / RATE for a, b in zip(onsets, onsets[1:])]
print(f"{len(onsets)} clicks over {len(samples) / RATE:.1f} s; consecutive onsets {min(gaps) * 1000:.3f} to "
      f"{max(gaps) * 1000:.3f} ms apart; largest error against the beat grid {max(e[0] for e in errors):.3f} ms")
accents = [p for i, p in enumerate(peaks) if is_accent[i]]
others = [p for i, p in enumerate(peaks) if not is_accent[i]]
# Every accent a bar after the one before.
at = [i for i in range(len(onsets)) if is_accent[i]]
bars_right = len(at) >= 2 and all(round((onsets[b] - onsets[a]) / RATE / beat) == beats for a, b in zip(at, at[1:]))
print(f"accent peak {min(accents) / 32768:.3f} to {max(accents) / 32768:.3f}, "
      f"other beats {min(others) / 32768:.3f} to {max(others) / 32768:.3f} (full scale 1)")
late = [(error, i, n) for error, i, n in errors if error > 1.0]
for error, i, n in late:
    print(f"  click at {onsets[i] / RATE:.3f} s: {n} beats after the last of its kind, {error:.3f} ms off")
within = sorted(e[0] for e in errors)
print(f"{len(errors) - len(late)} of {len(errors)} clicks within 1 ms of their beat; median error "
      f"{within[len(within) // 2]:.3f} ms; every accent a bar after the last: {'yes' if bars_right else 'no'}")
ok = not late and bars_right and len(onsets) >= 8
print("ok" if ok else "FAILED")
sys.exit(0 if ok else 1)
