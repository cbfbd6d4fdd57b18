#!/usr/bin/env python3
"""Makes the sound effects with sox and the dealer's voices with espeak-ng,
into assets/Resources/androidSound, each normalised and checked."""

import os
import random
import subprocess
import tempfile

import audiokit
from audiokit import sox

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "androidSound")
EFFECT_RMS = -18.0
VOICE_RMS = -18.0


def hz(note):
    """MIDI note number to frequency."""
    return 440.0 * 2 ** ((note - 69) / 12)


class Mixer:
    """Parts made in a scratch folder, each starting at its own time, mixed into one file."""

    def __init__(self, tmp):
        self.tmp, self.parts = tmp, []

    def part(self, start, volume, seconds, *synth_and_effects):
        path = os.path.join(self.tmp, f"part{len(self.parts)}.wav")
        sox("-n", "-r", audiokit.RATE, "-c", 1, path, "synth", seconds, *synth_and_effects, "pad", start)
        self.parts.append((volume, path))

    def clack(self, start, pitch, volume=1.0):
        """A ceramic chip striking another: a bright ring over a click of noise."""
        self.part(start, volume, 0.07, "sine", pitch, "fade", "q", 0.001, 0.07, 0.066)
        self.part(start, volume * 0.5, 0.015, "whitenoise", "highpass", 2500, "fade", 0.001, 0.015, 0.013)

    def note(self, start, seconds, pitch, volume=1.0, kind="pluck"):
        self.part(start, volume, seconds, kind, hz(pitch), "fade", "q", 0.005, seconds, seconds * 0.8)

    def mix(self, out, *effects):
        inputs = [a for volume, path in self.parts for a in ("-v", volume, path)]
        if len(self.parts) == 1:
            inputs = [self.parts[0][1]]
        sox(*(["-m"] if len(self.parts) > 1 else []), *inputs, out, *effects)


def click(m):
    m.part(0, 1.0, 0.045, "sine", 1900, "fade", "q", 0.001, 0.045, 0.04)
    m.part(0, 0.4, 0.01, "whitenoise", "highpass", 3000, "fade", 0.001, 0.01, 0.008)


def select_chip(m):
    m.clack(0, 3400)
    m.clack(0.05, 3000, 0.7)


def bet_chip(m):
    m.part(0, 0.8, 0.1, "sine", 190, "fade", "q", 0.002, 0.1, 0.09)
    m.clack(0, 2900)
    m.clack(0.07, 3300, 0.5)
    m.clack(0.13, 3100, 0.3)


def block(m):
    for pitch, volume in ((140, 0.6), (147, 0.6)):
        m.part(0, volume, 0.3, "square", pitch, "lowpass", 1100, "fade", "q", 0.005, 0.3, 0.12)


def chips_moving(m):
    """Chips rattling on their way; starts and ends between clacks, so it loops without a click."""
    rng = random.Random(7)
    length, count = 2.4, 18
    for i in range(count):
        start = 0.02 + i * (length - 0.1) / count + rng.uniform(0, 0.05)
        m.clack(round(start, 3), rng.randint(2600, 3900), rng.uniform(0.35, 1.0))
    m.part(0, 0.05, length, "brownnoise", "highpass", 400, "fade", "h", 0.3, length, 0.3)


def deal_card(m):
    m.part(0, 1.0, 0.14, "pinknoise", "highpass", 1500, "lowpass", 7000, "fade", "q", 0.02, 0.14, 0.1)
    m.part(0.12, 0.6, 0.03, "whitenoise", "bandpass", 1200, 800, "fade", 0.001, 0.03, 0.025)


def win(m):
    for i, pitch in enumerate((72, 76, 79, 84)):
        m.note(i * 0.11, 0.5, pitch, 0.8)
    for pitch in (72, 76, 79, 84):
        m.note(0.48, 1.0, pitch, 0.5)
        m.note(0.48, 1.0, pitch + 12, 0.15, "sine")


def fail(m):
    m.note(0, 0.3, 67, 0.9, "triangle")
    m.note(0.28, 0.55, 63, 0.9, "triangle")


def game_over(m):
    for i, pitch in enumerate((72, 71, 70)):
        m.note(i * 0.38, 0.4, pitch, 0.8, "triangle")
    m.part(1.14, 0.8, 1.0, "triangle", hz(69), "tremolo", 6, 40, "fade", "q", 0.01, 1.0, 0.8)
    m.note(1.14, 1.0, 57, 0.5, "pluck")


EFFECTS = [  # name, maker, shortest and longest seconds, extra sox effects on the mix
    ("clickButton.ogg", click, 0.03, 0.2, []),
    ("selectJetton.ogg", select_chip, 0.08, 0.4, []),
    ("jettonBet.ogg", bet_chip, 0.15, 0.5, []),
    ("block.ogg", block, 0.2, 0.5, []),
    ("jettonsMove.ogg", chips_moving, 2.3, 2.6, ["trim", 0, 2.4]),
    ("dealCard.ogg", deal_card, 0.1, 0.3, []),
    ("win_0.ogg", win, 1.2, 2.2, ["reverb", 30]),
    ("fail.ogg", fail, 0.6, 1.4, ["reverb", 20]),
    ("gameOver.ogg", game_over, 1.8, 3.0, ["reverb", 30]),
]

# stem, Mandarin as spoken (pinyin with tone numbers), English. The Mandarin
# voice reads pinyin: espeak-ng's character dictionary hands its pinyin to an
# English reader, which spells it out.
VOICES = [
    ("pleaseBet", "qing3 xia4 zhu4", "Please place your bets"),  # 请下注
    ("playerWin", "xian2 jia1 ying2", "Player wins"),  # 闲家赢
    ("bankerWin", "zhuang1 jia1 ying2", "Banker wins"),  # 庄家赢
    ("tieWin", "he2 ju2", "Tie game"),  # 和局
]

# The dealer calls each hand's total as it shows: "playerTotal7" is 闲七点,
# "Player seven"; spoken quicker, so that a call is over as the next hand turns.
DIGITS = [("ling2", "zero"), ("yi1", "one"), ("liang3", "two"), ("san1", "three"), ("si4", "four"),
          ("wu3", "five"), ("liu4", "six"), ("qi1", "seven"), ("ba1", "eight"), ("jiu3", "nine")]
HANDS = [("player", "xian2", "Player"), ("banker", "zhuang1", "Banker")]
TOTAL_VOICES = [(f"{hand}Total{n}", f"{zh_hand} {zh} dian3", f"{en_hand} {en}")
                for hand, zh_hand, en_hand in HANDS for n, (zh, en) in enumerate(DIGITS)]
TOTAL_SPEED = 210


def voice(tmp, stem, lang, words, speed=135):
    raw = os.path.join(tmp, f"{stem}_{lang}.raw.wav")
    espeak_voice = "cmn-latn-pinyin" if lang == "zh" else "en-us"
    subprocess.run(["espeak-ng", "-v", espeak_voice, "-s", str(speed), "-p", "42", "-w", raw, words],
                   check=True)
    shaped = os.path.join(tmp, f"{stem}_{lang}.wav")
    sox(raw, "-r", audiokit.RATE, shaped, "highpass", 90, "silence", 1, 0.02, "0.5%", "reverse",
        "silence", 1, 0.02, "0.5%", "reverse", "pad", 0.03, 0.12,
        "compand", "0.005,0.15", "6:-50,-50,-30,-16,-10,-9,0,-6", -3, -90, 0.01, "reverb", 15)
    audiokit.finish(shaped, os.path.join(OUT, f"{stem}_{lang}.ogg"), 0.4, 2.5, VOICE_RMS)


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, maker, shortest, longest, effects in EFFECTS:
            scratch = tempfile.mkdtemp(dir=tmp)
            m = Mixer(scratch)
            maker(m)
            raw = os.path.join(scratch, "mix.wav")
            m.mix(raw, *effects)
            audiokit.finish(raw, os.path.join(OUT, name), shortest, longest, EFFECT_RMS)
        for stem, zh, en in VOICES:
            voice(tmp, stem, "zh", zh)
            voice(tmp, stem, "en", en)
        for stem, zh, en in TOTAL_VOICES:
            voice(tmp, stem, "zh", zh, TOTAL_SPEED)
            voice(tmp, stem, "en", en, TOTAL_SPEED)


if __name__ == "__main__":
    main()
