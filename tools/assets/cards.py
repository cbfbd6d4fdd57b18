"""The card sheet: 52 faces named "<category>-<value>.png" and the back.

Category 0 spades, 1 hearts, 2 clubs, 3 diamonds; value 1 ace to 13 king."""

import svgkit
from sheets import Frame

W, H = 48, 66
CARD_RED = "#c8102e"
CARD_BLACK = "#141414"
ROYAL_BLUE = "#1d3a8a"
INK_EYES = "#2a1a10"

SUIT_PATHS = {
    "spade": "M0,-1 C-1.25,-0.1 -1.05,0.72 -0.5,0.72 C-0.26,0.72 -0.1,0.6 -0.06,0.48 "
             "C-0.1,0.76 -0.26,0.94 -0.42,1 L0.42,1 C0.26,0.94 0.1,0.76 0.06,0.48 "
             "C0.1,0.6 0.26,0.72 0.5,0.72 C1.05,0.72 1.25,-0.1 0,-1Z",
    "heart": "M0,0.95 C-1.25,0 -1.05,-1 -0.5,-1 C-0.2,-1 0,-0.75 0,-0.52 "
             "C0,-0.75 0.2,-1 0.5,-1 C1.05,-1 1.25,0 0,0.95Z",
    "club": "M-0.08,0.3 C-0.1,0.7 -0.25,0.92 -0.42,1 L0.42,1 C0.25,0.92 0.1,0.7 0.08,0.3Z "
            "M0,-0.98 A0.37,0.37 0 1 0 0.001,-0.98Z",
    "diamond": "M0,-1 L0.74,0 L0,1 L-0.74,0Z",
}
SUITS = ["spade", "heart", "club", "diamond"]  # index = card category
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


def suit_colour(category):
    return CARD_RED if category in (1, 3) else CARD_BLACK


def suit(category, cx, cy, r, flip=False, fill=None):
    name = SUITS[category]
    turn = " rotate(180)" if flip else ""
    extra = ""
    if name == "club":  # the two side lobes of the club
        extra = '<circle cx="-0.46" cy="0.12" r="0.37"/><circle cx="0.46" cy="0.12" r="0.37"/>'
    return (f'<g transform="translate({cx:.2f},{cy:.2f}) scale({r}){turn}" fill="{fill or suit_colour(category)}">'
            f'<path d="{SUIT_PATHS[name]}"/>{extra}</g>')


def corner(category, value):
    label = RANKS.get(value, str(value))
    size = 12 if value == 10 else 15
    one = (svgkit.text(7.5, 9, label, size, suit_colour(category), weight="bold",
                       extra='letter-spacing="-1"')
           + suit(category, 7.5, 20.5, 3.6))
    return one + f'<g transform="rotate(180 {W / 2} {H / 2})">{one}</g>'


PIP_ROWS = {  # (column, row) with column -1/0/1 and row 0 (top) to 1 (bottom)
    2: [(0, 0), (0, 1)],
    3: [(0, 0), (0, 0.5), (0, 1)],
    4: [(-1, 0), (1, 0), (-1, 1), (1, 1)],
    5: [(-1, 0), (1, 0), (0, 0.5), (-1, 1), (1, 1)],
    6: [(-1, 0), (1, 0), (-1, 0.5), (1, 0.5), (-1, 1), (1, 1)],
    7: [(-1, 0), (1, 0), (0, 0.25), (-1, 0.5), (1, 0.5), (-1, 1), (1, 1)],
    8: [(-1, 0), (1, 0), (0, 0.25), (-1, 0.5), (1, 0.5), (0, 0.75), (-1, 1), (1, 1)],
    9: [(-1, 0), (1, 0), (-1, 1 / 3), (1, 1 / 3), (0, 0.5), (-1, 2 / 3), (1, 2 / 3), (-1, 1), (1, 1)],
    10: [(-1, 0), (1, 0), (0, 1 / 6), (-1, 1 / 3), (1, 1 / 3), (-1, 2 / 3), (1, 2 / 3), (0, 5 / 6), (-1, 1), (1, 1)],
}


def pips(category, value):
    if value == 1:
        return suit(category, W / 2, H / 2, 11)
    out = []
    for col, row in PIP_ROWS[value]:
        out.append(suit(category, W / 2 + col * 7, 15 + row * 36, 4.2, flip=row > 0.5))
    return "".join(out)


def court_half(category, value):
    """The upper half of a double-headed court figure, drawn in a 30 x 23 box."""
    robe = "url(#red)" if category in (1, 3) else ROYAL_BLUE
    skin = "#f3d2a8"
    hats = {
        13: f'<path d="M9,7 L10,1 L12.5,4.5 L15,0 L17.5,4.5 L20,1 L21,7Z" fill="url(#gold)" stroke="{svgkit.GOLD_DARK}" stroke-width="0.4"/>',
        12: '<path d="M8.5,9 Q15,-1 21.5,9 Q15,5 8.5,9Z" fill="#5a2d0c"/>'
            '<path d="M10.5,5.5 L12,2.5 L15,4.2 L18,2.5 L19.5,5.5Z" fill="url(#gold)"/>',
        11: f'<path d="M8.5,7.5 Q15,0 21.5,7.5Z" fill="{svgkit.RED if category in (0, 2) else ROYAL_BLUE}"/>'
            f'<path d="M19,4 Q25,-1 26,3" stroke="{svgkit.GOLD}" stroke-width="1.2" fill="none"/>',
    }
    behind = {  # the queen's long hair
        12: '<path d="M9,8 Q8.5,16 10.5,19 L19.5,19 Q21.5,16 21,8Z" fill="#5a2d0c"/>',
    }
    marks = {  # the king's beard and sceptre, the queen's rose, the jack's halberd
        13: '<path d="M10.3,10.5 Q15,19 19.7,10.5 Q15,13.8 10.3,10.5Z" fill="#7a4a22"/>'
            f'<path d="M25,22 L25,7" stroke="{svgkit.GOLD_DARK}" stroke-width="1"/><circle cx="25" cy="6.5" r="1.5" fill="url(#gold)"/>',
        12: '<circle cx="24" cy="17" r="2" fill="#d0143c"/><path d="M24,19 L24,23" stroke="#2d6b3c" stroke-width="0.8"/>',
        11: '<path d="M25,23 L25,5" stroke="#8a8a8a" stroke-width="0.9"/><path d="M25,4 L27.5,7 L25,9 L22.5,7Z" fill="#c0c0c0"/>',
    }
    return (behind.get(value, "")
            + f'<path d="M2,23 Q3,14 15,14 Q27,14 28,23Z" fill="{robe}" stroke="{svgkit.GOLD}" stroke-width="0.6"/>'
            f'<path d="M11,14 L15,23 L19,14" fill="{svgkit.CREAM}" opacity="0.85"/>'
            f'<circle cx="15" cy="9.5" r="5.2" fill="{skin}" stroke="#a06a3a" stroke-width="0.3"/>'
            f'<circle cx="13.2" cy="9" r="0.6" fill="{INK_EYES}"/><circle cx="16.8" cy="9" r="0.6" fill="{INK_EYES}"/>'
            f'<path d="M13.6,11.8 Q15,12.8 16.4,11.8" stroke="#9a3b2a" stroke-width="0.5" fill="none"/>'
            + hats[value] + marks[value] + suit(category, 6, 19, 2.6, fill=svgkit.GOLD_LIGHT))


def court(category, value):
    half = court_half(category, value)
    x, y = 9, 10
    return (svgkit.rounded(x, y, 30, 46, 2, "#f7efd9", svgkit.GOLD_DARK, 0.8)
            + f'<svg x="{x}" y="{y}" width="30" height="23" viewBox="0 0 30 23" overflow="hidden">{half}</svg>'
            + f'<g transform="rotate(180 {W / 2} {y + 23})"><svg x="{x}" y="{y}" width="30" height="23" '
              f'viewBox="0 0 30 23" overflow="hidden">{half}</svg></g>'
            + f'<line x1="{x}" y1="{y + 23}" x2="{x + 30}" y2="{y + 23}" stroke="{svgkit.GOLD_DARK}" stroke-width="0.5"/>')


def face(category, value):
    body = svgkit.rounded(0.5, 0.5, W - 1, H - 1, 4, "url(#cream)", "#9a9280", 1)
    body += court(category, value) if value > 10 else pips(category, value)
    return Frame(f"{category}-{value}.png", W, H, body + corner(category, value))


def back():
    lattice = "".join(
        f'<line x1="{i}" y1="0" x2="{i + 60}" y2="60" stroke="{svgkit.GOLD}" stroke-width="0.6" opacity="0.6"/>'
        f'<line x1="{i + 60}" y1="0" x2="{i}" y2="60" stroke="{svgkit.GOLD}" stroke-width="0.6" opacity="0.6"/>'
        for i in range(-60, 50, 6))
    body = (svgkit.rounded(0.5, 0.5, W - 1, H - 1, 4, svgkit.CREAM, "#9a9280", 1)
            + svgkit.rounded(4, 4, W - 8, H - 8, 2.5, "url(#red)")
            + f'<svg x="4" y="4" width="{W - 8}" height="{H - 8}" viewBox="0 0 {W - 8} {H - 8}" overflow="hidden">'
              f'<g transform="translate(0 -2)">{lattice}</g></svg>'
            + svgkit.rounded(4, 4, W - 8, H - 8, 2.5, "none", svgkit.GOLD, 1)
            + f'<path d="M24,19 L34,33 L24,47 L14,33Z" fill="{svgkit.RED_DARK}" stroke="url(#gold)" stroke-width="1.4"/>'
            + svgkit.star(24, 33, 5, "url(#gold)"))
    return Frame("cardBack.png", W, H, body)


def frames():
    return [face(c, v) for c in range(4) for v in range(1, 14)] + [back()]
