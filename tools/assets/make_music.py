#!/usr/bin/env python3
"""Writes the six background tracks as MIDI (a small seeded composer: chord
progression, comping, bass line, melody in phrases, drums by style), renders
them with fluidsynth and the General MIDI sound font, and encodes them as OGG
into assets/Resources/androidSound."""

import os
import random
import subprocess
import tempfile
from dataclasses import dataclass

import audiokit
from midi import Song

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "androidSound")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_RMS = -20.0
MELODY, COMP, BASS, DRUMS = 0, 1, 2, 9

QUALITIES = {"maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10], "7": [0, 4, 7, 10], "m7b5": [0, 3, 6, 10],
             "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "sus": [0, 5, 7, 10], "add9": [0, 4, 7, 14]}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
PENTATONIC = [0, 2, 4, 7, 9]


@dataclass
class Piece:
    name: str
    bpm: int
    meter: int  # beats a bar
    key: int  # MIDI pitch of the tonic
    scale: list
    progression: str  # "root:quality" a bar, roots in semitones above the key
    style: str  # ballad, swing, bossa, waltz, pad, lounge
    melody: int  # General MIDI programs
    comp: int
    bass: int
    drums: int  # drum kit program (0 standard, 32 jazz, 40 brushes), or -1 for none
    seed: int
    seconds: int  # aimed length


PIECES = [
    Piece("music1.ogg", 70, 4, 63, MAJOR, "0:maj7 9:m7 2:m7 7:7 4:m7 9:7 2:m7 7:7", "ballad", 66, 4, 32, 40, 11, 70),
    Piece("music2.ogg", 132, 4, 60, MAJOR, "2:m7 7:7 0:maj7 5:maj7 11:m7b5 4:7 9:m7 9:m7", "bossa", 73, 24, 32, 32, 22, 66),
    Piece("music3.ogg", 138, 3, 67, MAJOR, "0:maj7 4:m7 2:m7 7:7 0:6 9:7 2:m7 7:7", "waltz", 11, 0, 32, 32, 33, 62),
    Piece("music4.ogg", 116, 4, 58, MAJOR, "0:7 5:7 0:7 0:7 5:7 5:7 0:7 9:7 2:m7 7:7 0:7 7:7", "swing", 59, 0, 32, 32, 44, 70),
    Piece("music5.ogg", 64, 4, 56, MAJOR, "0:add9 4:m7 5:maj7 7:sus 9:m7 2:m7 5:maj7 7:7", "pad", 0, 48, 35, -1, 55, 68),
    Piece("music6.ogg", 92, 4, 62, PENTATONIC, "0:add9 9:m7 5:maj7 7:sus 0:add9 9:m7 2:m7 7:sus", "lounge", 107, 26, 33, 0, 66, 66),
]

MELODY_RHYTHMS = {  # (beat, length) within a bar
    4: [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
        [(0.5, 0.5), (1, 1), (2, 0.5), (2.5, 1.5)], [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 1.5), (3, 1)]],
    3: [[(0, 2), (2, 1)], [(0, 1), (1, 1), (2, 1)], [(0, 1.5), (1.5, 0.5), (2, 1)]],
}
DRUM_BARS = {  # (beat, note, velocity), every bar; "odd" bars take the second pattern where one is given
    "ballad": [[(b, 38, 28) for b in (0, 1, 2, 3)] + [(b, 51, 38) for b in (0, 1, 1.66, 2, 3, 3.66)]
               + [(1, 44, 40), (3, 44, 40)]],
    "swing": [[(b, 51, 55) for b in (0, 1, 1.66, 2, 3, 3.66)] + [(1, 44, 50), (3, 44, 50), (0, 36, 35)]],
    "waltz": [[(b, 51, 50) for b in (0, 1, 1.66, 2)] + [(1, 44, 45), (2, 44, 45), (0, 36, 35)]],
    "bossa": [[(b / 2, 42, 42 if b % 2 == 0 else 30) for b in range(8)] + [(0, 37, 50), (1.5, 37, 50), (3, 37, 50),
               (0, 36, 50), (1.5, 36, 40), (2, 36, 50), (3.5, 36, 40)],
              [(b / 2, 42, 42 if b % 2 == 0 else 30) for b in range(8)] + [(1, 37, 50), (2.5, 37, 50),
               (0, 36, 50), (1.5, 36, 40), (2, 36, 50), (3.5, 36, 40)]],
    "lounge": [[(b / 2, 70, 40 if b % 2 == 0 else 28) for b in range(8)] + [(0, 36, 50), (2, 36, 45), (3, 37, 45)]],
}
COMP_HITS = {  # (beat, length) of the chord within a bar
    "ballad": [[(0, 4)]], "pad": [[(0, 4)]],
    "swing": [[(0, 0.6), (1.66, 0.3)], [(0.66, 0.3), (2.66, 0.8)]],
    "waltz": [[(1, 0.8), (2, 0.8)]],
    "bossa": [[(0, 0.45), (1.5, 0.45), (2.5, 0.45), (3.5, 0.45)], [(0.5, 0.45), (1.5, 0.45), (2.5, 0.95)]],
    "lounge": [[(0, 1.4), (2.5, 1.0)], [(0.5, 1.0), (2, 1.4)]],
}


def chords(piece):
    return [(int(root), QUALITIES[quality]) for root, quality in (c.split(":") for c in piece.progression.split())]


def in_range(pitch_class, low):
    """The pitch of a pitch class at or above low, below low + 12."""
    return low + (pitch_class - low) % 12


def voicing(piece, chord, low=55, rootless=False):
    root, intervals = chord
    notes = intervals[1:] if rootless and len(intervals) > 3 else intervals
    return sorted(in_range(piece.key + root + i, low) for i in notes)


def bass_line(piece, chord, next_chord, rng):
    root = in_range(piece.key + chord[0], 36)
    fifth = root + 7
    approach = in_range(piece.key + next_chord[0], 36) + rng.choice((-1, 1))
    third = root + chord[1][1]
    lines = {
        "ballad": [(0, 2, root), (2, 2, fifth)], "pad": [(0, 4, root)],
        "swing": [(0, 1, root), (1, 1, third), (2, 1, fifth), (3, 1, approach)],
        "waltz": [(0, 1, root), (1, 1, fifth), (2, 1, approach)],
        "bossa": [(0, 1.5, root), (1.5, 0.5, fifth), (2, 1.5, fifth), (3.5, 0.5, root)],
        "lounge": [(0, 1, root), (1.5, 0.5, root), (2, 1, fifth), (3, 0.5, root + 12), (3.5, 0.5, approach)],
    }
    return lines[piece.style]


def walk(pitch, steps, scale, low, high):
    """Moves a number of scale steps, turning back where the range would end."""
    direction = 1 if steps > 0 else -1
    if not low <= pitch + 2 * steps <= high:
        direction = -direction
    for _ in range(abs(steps)):
        pitch += direction
        while pitch % 12 not in scale:
            pitch += direction
    return pitch


def melody_phrase(piece, progression, rng):
    """A melody over the whole progression: a random walk on the scale that lands on chord tones on the beat."""
    scale = sorted({(piece.key + s) % 12 for s in piece.scale})
    low, high = piece.key + 3, piece.key + 19
    pitch, notes = piece.key + 12, []
    rhythms = MELODY_RHYTHMS[piece.meter]
    for bar, chord in enumerate(progression):
        tones = {(piece.key + chord[0] + i) % 12 for i in chord[1]}
        if bar % 4 == 3:  # a phrase ends on one long note
            rhythm = [(0, piece.meter - 0.5)]
        elif bar % 4 == 1:
            rhythm = rng.choice(rhythms)
        else:
            rhythm = rhythms[bar % len(rhythms)]
        for beat, length in rhythm:
            pitch = walk(pitch, rng.choice((-1, -1, -1, 1, 1, 1, -2, 2)), scale, low, high)
            if beat == int(beat) and int(beat) % 2 == 0:  # strong beats sit on the chord
                pitch = min((p for p in range(pitch - 4, pitch + 5) if p % 12 in tones), key=lambda p: abs(p - pitch))
            notes.append((bar, beat, length, pitch))
    return notes


def swung(piece, beat):
    return int(beat) + 0.66 if piece.style in ("swing", "ballad") and beat % 1 == 0.5 else beat


def compose(piece):
    rng = random.Random(piece.seed)
    song = Song(piece.bpm, piece.meter)
    for channel, program in ((MELODY, piece.melody), (COMP, piece.comp), (BASS, piece.bass)):
        song.program(channel, program)
        song.control(channel, 0, 91, 70)  # reverb send
    song.control(MELODY, 0, 7, 110)
    song.control(COMP, 0, 7, 80)
    if piece.drums >= 0:
        song.program(DRUMS, piece.drums)
        song.control(DRUMS, 0, 7, 85)
    progression = chords(piece)
    cycle_seconds = len(progression) * piece.meter * 60 / piece.bpm
    cycles = max(1, round((piece.seconds - 4 * piece.meter * 60 / piece.bpm) / cycle_seconds))
    themes = [melody_phrase(piece, progression, random.Random(piece.seed + k)) for k in range(2)]
    bars = progression[:2] + progression * cycles
    for bar, chord in enumerate(bars):
        start = bar * piece.meter
        next_chord = bars[bar + 1] if bar + 1 < len(bars) else progression[0]
        hits = COMP_HITS[piece.style]
        for beat, length in hits[bar % len(hits)]:
            for pitch in voicing(piece, chord, rootless=piece.style == "swing"):
                song.note(COMP, start + beat, length, pitch, 58 + rng.randint(-6, 6))
        for beat, length, pitch in bass_line(piece, chord, next_chord, rng):
            song.note(BASS, start + beat, length, pitch, 88 + rng.randint(-6, 6))
        patterns = DRUM_BARS.get(piece.style, [])
        for beat, note, velocity in (patterns[bar % len(patterns)] if patterns and piece.drums >= 0 else []):
            song.note(DRUMS, start + beat, 0.25, note, velocity + rng.randint(-5, 5))
    for k in range(cycles):  # A A B A ...: the second theme every third time round
        theme = themes[1 if k % 3 == 2 else 0]
        for bar, beat, length, pitch in theme:
            at = (2 + k * len(progression) + bar) * piece.meter
            song.note(MELODY, at + swung(piece, beat), length * 0.95, pitch, 84 + rng.randint(-8, 8))
    end = len(bars) * piece.meter  # a last tonic chord, held
    tonic = (0, QUALITIES["add9"] if piece.style in ("pad", "lounge") else QUALITIES["6"])
    for pitch in voicing(piece, tonic):
        song.note(COMP, end, piece.meter * 2, pitch, 60)
    song.note(BASS, end, piece.meter * 2, in_range(piece.key, 36), 85)
    song.note(MELODY, end, piece.meter * 2, piece.key + 12, 80)
    return song


def render(piece, tmp):
    mid, wav, trimmed, shaped = (os.path.join(tmp, piece.name + ext)
                                 for ext in (".mid", ".wav", ".trimmed.wav", ".shaped.wav"))
    compose(piece).write(mid)
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(audiokit.RATE), "-F", wav, SOUND_FONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    # end in silence: trim the synthesiser's trailing quiet, then fade the last seconds out
    audiokit.sox(wav, trimmed, "reverse", "silence", 1, 0.05, "0.1%", "reverse")
    audiokit.sox(trimmed, shaped, "fade", "t", 0.05, "-0", 3)
    audiokit.finish(shaped, os.path.join(OUT, piece.name), 40, 90, MUSIC_RMS, quality=2)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for piece in PIECES:
            render(piece, tmp)


if __name__ == "__main__":
    main()
