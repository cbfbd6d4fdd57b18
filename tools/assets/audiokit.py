"""Shared steps of every sound: sox and encoder calls, loudness normalisation
to a target RMS level under a peak ceiling, OGG encoding, and the check of
duration and loudness on the encoded file."""

import os
import re
import subprocess

RATE = 44100
PEAK_LIMIT = -1.5  # dBFS peaks stay under, with room for the encoder's overshoot
TOLERANCE = 1.5  # dB a finished sound may miss its RMS target by


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)  # -R: seeded noise and dither


def stats(path):
    """Length in seconds, RMS and peak level in dBFS of a sound file."""
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    value = lambda key: float(re.search(rf"^{key}\s+(-?[\d.]+|-inf)", out, re.M).group(1))
    return {"length": value("Length s"), "rms": value("RMS lev dB"), "peak": value("Pk lev dB")}


def normalise(src, dst, target_rms):
    """Gain to the target RMS level, or less where the peaks would pass the limit."""
    s = stats(src)
    gain = min(target_rms - s["rms"], PEAK_LIMIT - s["peak"])
    sox(src, "-b", 16, "-r", RATE, dst, "gain", f"{gain:.2f}", "dither")


def encode(wav, ogg, quality):
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", ogg, wav], check=True)  # fixed stream serial


def check(ogg, shortest, longest, target_rms):
    """Raises when the encoded sound is too short, too long, too quiet, too loud or clips."""
    s = stats(ogg)
    name = os.path.basename(ogg)
    problems = []
    if not shortest <= s["length"] <= longest:
        problems.append(f"lasts {s['length']:.2f} s, not {shortest} to {longest} s")
    peak_bound = s["peak"] > PEAK_LIMIT - TOLERANCE  # a sharp sound held down by its peaks
    if s["rms"] > target_rms + TOLERANCE or (s["rms"] < target_rms - TOLERANCE and not peak_bound):
        problems.append(f"RMS {s['rms']:.1f} dBFS, not {target_rms} ± {TOLERANCE}")
    if s["peak"] > -0.3:
        problems.append(f"peak {s['peak']:.1f} dBFS clips")
    if problems:
        raise SystemExit(f"{name}: " + "; ".join(problems))
    print(f"{name:22} {s['length']:6.2f} s  RMS {s['rms']:6.1f} dBFS  peak {s['peak']:5.1f} dBFS")


def finish(raw_wav, ogg, shortest, longest, target_rms, quality=4):
    """Normalises, encodes and checks one sound."""
    level = raw_wav + ".norm.wav"
    normalise(raw_wav, level, target_rms)
    encode(level, ogg, quality)
    os.remove(level)
    check(ogg, shortest, longest, target_rms)
