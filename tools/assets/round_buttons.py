"""The "round.plist" sheet: the buttons that keep a round moving (undo the
last chip, double the stakes, auto-play and its round counts, open the cards
waiting for a squeeze). Every one is at least 40 points each way, so a finger
finds it on a 480 x 320 screen."""

import buttons
import svgkit
from sheets import Frame

WORD_BUTTONS = [("btnUndo", "撤销", "UNDO", "dark", 60), ("btnDouble", "加倍", "DOUBLE", "red", 68),
                ("btnAuto", "自动", "AUTO", "gold", 60), ("btnOpen", "开牌", "OPEN", "green", 68)]
AUTO_ROUNDS = (5, 10, 25)


def rounds_button(n):
    """"btnAuto<n>.png": a round button with the number of rounds; figures only, no words."""
    size = 40
    return Frame(f"btnAuto{n}.png", size, size,
                 buttons.plate(size, size, "gold")
                 + svgkit.text(size / 2, size / 2 - 0.8, str(n), 18, svgkit.INK, stroke=svgkit.GOLD_LIGHT,
                               stroke_width=1.6, weight="bold"))


def frames():
    out = [f for name, zh, en, style, w in WORD_BUTTONS for f in buttons.word_button(name, zh, en, w, 40, style, 16)]
    return out + [rounds_button(n) for n in AUTO_ROUNDS]
