#!/usr/bin/env python3
"""Click onsets in a recording (48 kHz mono signed 16-bit): their spacing
against the expected beat, and the loudness of each bar's first click.
   click_onsets.py FILE BEAT_SECONDS BEATS_IN_A_BAR
Exit 0 when every gap is within 1 ms of the beat and every bar's first click
is louder than the others of its bar."""
import array
import sys

RATE = 48000
path, beat, beats = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
samples = array.array("h")
with open(path, "rb") as f:
    samples.frombytes(f.read())
loudest = max(abs(s) for s in samples) or 1
threshold = loudest * 0.1
quiet = int(0.15 * RATE)
onsets = []
last = -quiet
for i, s in enumerate(samples):
    if abs(s) >= threshold:
        if i - last >= quiet:
            onsets.append(i)
        last = i
peaks = [max(abs(s) for s in samples[o:o + int(0.05 * RATE)]) for o in onsets]
gaps = [(b - a) / RATE for a, b in zip(onsets, onsets[1:])]
errors = [abs(g - beat) * 1000 for g in gaps]
print(f"{len(onsets)} clicks over {len(samples) / RATE:.1f} s; gaps {min(gaps) * 1000:.3f} to "
      f"{max(gaps) * 1000:.3f} ms; largest error {max(errors):.3f} ms")
# The accent: the loudest click of each whole bar, and the others.
accent_at = max(range(beats), key=lambda k: sum(peaks[k::beats]) / len(peaks[k::beats]))
accents = peaks[accent_at::beats]
others = [p for i, p in enumerate(peaks) if (i - accent_at) % beats]
bars_right = all(peaks[i] > max(peaks[i + 1:i + beats]) for i in range(accent_at, len(peaks) - beats + 1, beats))
print(f"accent peak {min(accents) / 32768:.3f} to {max(accents) / 32768:.3f}, "
      f"other beats {min(others) / 32768:.3f} to {max(others) / 32768:.3f} (full scale 1)")
for i, e in enumerate(errors):
    if e > 1.0:
        print(f"  gap {gaps[i] * 1000:.3f} ms after the click at {onsets[i] / RATE:.3f} s")
ok = max(errors) <= 1.0 and bars_right and len(onsets) >= 4
print("ok" if ok else "FAILED")
sys.exit(0 if ok else 1)
