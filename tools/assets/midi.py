"""A Standard MIDI File (format 1) writer: one track per channel plus the
tempo track, notes given in beats."""

import struct

TICKS = 480  # per beat


def _vlq(n):
    out = [n & 0x7F]
    while n > 0x7F:
        n >>= 7
        out.append(0x80 | (n & 0x7F))
    return bytes(reversed(out))


class Song:
    def __init__(self, bpm, beats_per_bar=4):
        self.bpm, self.beats_per_bar = bpm, beats_per_bar
        self.tracks = {}  # channel -> list of (tick, order, bytes)

    def _events(self, channel):
        return self.tracks.setdefault(channel, [])

    def program(self, channel, program):
        """On channel 9 the program picks a drum kit."""
        self._events(channel).append((0, 0, bytes([0xC0 | channel, program])))

    def control(self, channel, beat, number, value):
        self._events(channel).append((round(beat * TICKS), 1, bytes([0xB0 | channel, number, value])))

    def note(self, channel, beat, length, pitch, velocity):
        if not 0 <= pitch <= 127:
            return
        start, end = round(beat * TICKS), round((beat + length) * TICKS)
        velocity = max(1, min(127, int(velocity)))
        ev = self._events(channel)
        ev.append((start, 2, bytes([0x90 | channel, pitch, velocity])))
        ev.append((max(end - 1, start + 1), 0, bytes([0x80 | channel, pitch, 0])))

    @staticmethod
    def _chunk(events):
        data, now = b"", 0
        for tick, _, payload in sorted(events, key=lambda e: (e[0], e[1])):
            data += _vlq(tick - now) + payload
            now = tick
        data += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data

    def write(self, path):
        tempo = 60_000_000 // self.bpm
        meta = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                (0, 0, bytes([0xFF, 0x58, 4, self.beats_per_bar, 2, 24, 8]))]
        chunks = [self._chunk(meta)] + [self._chunk(ev) for _, ev in sorted(self.tracks.items())]
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS) + b"".join(chunks))
