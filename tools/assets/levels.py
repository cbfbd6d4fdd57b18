"""Level pictures: match-selection buttons "choose<n>.png", star strips
"<n>star.png", "lock.png", the won-level pictures "achieve-<n>.png", and the
achievement badges named by the game data. None of them carries words."""

import re
from math import cos, radians, sin

import cards
import svgkit
from sheets import Frame

LEVEL_COLOURS = ["#2f7d4a", "#1f5fa8", "#7a2a9a", "#b3122e", "#c56a12",
                 "#0f7f80", "#8a1538", "#3d3d8f", "#6b4a10", "#1b1b1b"]


def level_emblem(level, cx, cy, r):
    """A chip-like disc in the level's colour with its numeral."""
    colour = LEVEL_COLOURS[(level - 1) % len(LEVEL_COLOURS)]
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" stroke="url(#gold)" stroke-width="{r * 0.12:.2f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.78:.2f}" fill="none" stroke="#ffffff" stroke-width="{r * 0.1:.2f}" '
            f'stroke-dasharray="{r * 0.3:.2f} {r * 0.3:.2f}" opacity="0.8"/>'
            + svgkit.text(cx, cy, str(level), r * (0.95 if level < 10 else 0.8), svgkit.GOLD_LIGHT,
                          stroke="#00000090", stroke_width=r * 0.08, weight="bold"))


CHOOSE_W, CHOOSE_H = 84, 72


def choose(level):
    w, h = CHOOSE_W, CHOOSE_H
    return Frame(f"choose{level}.png", w, h, svgkit.panel(w, h, r=10, border=2.5)
                 + level_emblem(level, w / 2, 30, 20))


def lock():
    w, h = CHOOSE_W, CHOOSE_H
    body = (svgkit.panel(w, h, fill="#1a1a1a", r=10, border=2.5)
            + '<path d="M33,34 L33,25 Q33,15 42,15 Q51,15 51,25 L51,34" fill="none" stroke="#b9b9b9" stroke-width="4"/>'
            + svgkit.rounded(28, 32, 28, 24, 4, "url(#goldFlat)", svgkit.GOLD_DARK, 1)
            + '<circle cx="42" cy="42" r="3" fill="#3a2a08"/><rect x="40.8" y="43" width="2.4" height="7" fill="#3a2a08"/>')
    return Frame("lock.png", w, h, body)


def star_strip(lit):
    """"<n>star.png": three stars, the first n lit, sized for the foot of a level button."""
    w, h = 66, 22
    body = "".join(svgkit.star(11 + i * 22, 11.5, 9.5, "url(#gold)" if i < lit else "#3b3b3b",
                               svgkit.GOLD_DARK if i < lit else "#777777", 0.8) for i in range(3))
    return Frame(f"{lit}star.png", w, h, body)


def match_frames():
    return [choose(n) for n in range(1, 11)] + [lock()] + [star_strip(n) for n in range(4)]


def laurel(cx, cy, r, side):
    leaves = []
    for i in range(8):
        a = 245 - i * 18 if side < 0 else -65 + i * 18  # up each side from the foot
        x, y = cx + r * cos(radians(a)), cy - r * sin(radians(a))
        leaves.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="7" ry="3" fill="url(#gold)" '
                      f'transform="rotate({90 - a - 35 * side:.1f} {x:.2f} {y:.2f})"/>')
    return "".join(leaves)


def achieve_picture(level):
    """"achieve-<n>.png": the trophy shown when level n is won."""
    w, h = 150, 110
    body = ('<ellipse cx="75" cy="100" rx="48" ry="6" fill="#000" opacity="0.35"/>'
            + laurel(75, 54, 50, -1) + laurel(75, 54, 50, 1)
            + f'<path d="M50,14 L100,14 L96,52 Q75,74 54,52Z" fill="url(#gold)" stroke="{svgkit.GOLD_DARK}" stroke-width="1.2"/>'
            f'<path d="M52,20 Q34,20 38,36 Q42,46 55,48 M98,20 Q116,20 112,36 Q108,46 95,48" fill="none" '
            f'stroke="url(#gold)" stroke-width="4"/>'
            f'<rect x="70" y="64" width="10" height="14" fill="url(#gold)"/>'
            + svgkit.rounded(52, 78, 46, 16, 3, "url(#red)", "url(#gold)", 1.6)
            + level_emblem(level, 75, 36, 15))
    return Frame(f"achieve-{level}.png", w, h, body)


def achieve_pictures():
    return [achieve_picture(n) for n in range(1, 11)]


BADGE = 48


def badge_motif(identifier):
    """The centre of an achievement badge, chosen by the achievement's identifier."""
    key = identifier.rsplit(".", 1)[-1]

    def card(turn, colour, category):
        return (f'<g transform="rotate({turn} 24 34)">' + svgkit.rounded(18, 13, 12, 18, 2, svgkit.CREAM, colour, 1.2)
                + cards.suit(category, 24, 22, 3.6, fill=colour) + "</g>")

    if key == "FirstWin":
        return svgkit.star(24, 24, 11, "url(#gold)", svgkit.GOLD_DARK, 0.8)
    if key == "WinTie":
        return (f'<rect x="14" y="19" width="20" height="3.6" rx="1.5" fill="{svgkit.CREAM}"/>'
                f'<rect x="14" y="26" width="20" height="3.6" rx="1.5" fill="{svgkit.CREAM}"/>')
    if key in ("WinBankerPair", "WinPlayerPair"):
        colour, category = (svgkit.RED, 1) if key == "WinBankerPair" else (svgkit.BLUE, 0)
        return card(-14, colour, category) + card(14, colour, category)
    if key == "Fail":
        return ('<circle cx="24" cy="24" r="11" fill="#444" stroke="#999" stroke-width="1.5"/>'
                '<path d="M20,13 L26,22 L21,27 L27,35" fill="none" stroke="#111" stroke-width="2"/>')
    streak = re.fullmatch(r"Win(\d+)", key)
    if streak:
        return ('<path d="M24,10 Q33,20 31,28 Q30,36 24,37 Q17,36 16.5,28 Q16,21 21,16 Q21,23 24,24 Q22,17 24,10Z" '
                'fill="#f08a24" stroke="#ffd34a" stroke-width="1"/>'
                + svgkit.text(24, 30, streak.group(1), 11, "#ffffff", stroke="#8a2a00", stroke_width=1.5, weight="bold"))
    match = re.fullmatch(r"Match(\d+)Great", key)
    if match:
        return ('<path d="M14,20 L17,13 L20.5,18 L24,11 L27.5,18 L31,13 L34,20Z" fill="url(#gold)"/>'
                + svgkit.text(24, 28, match.group(1), 12, svgkit.GOLD_LIGHT, stroke="#00000090", stroke_width=1.2,
                              weight="bold"))
    return svgkit.star(24, 24, 9, svgkit.CREAM)


def badge(pic, identifier):
    colour = LEVEL_COLOURS[sum(map(ord, identifier)) % len(LEVEL_COLOURS)]
    body = (f'<path d="M14,30 L9,47 L16,43 L20,47 L22,34 M34,30 L39,47 L32,43 L28,47 L26,34" fill="{svgkit.RED}"/>'
            f'<circle cx="24" cy="24" r="20" fill="{colour}" stroke="url(#gold)" stroke-width="3"/>'
            f'<circle cx="24" cy="24" r="16.5" fill="none" stroke="{svgkit.GOLD_LIGHT}" stroke-width="0.6" '
            f'stroke-dasharray="1.5 1.5"/>' + badge_motif(identifier)
            + '<ellipse cx="24" cy="14" rx="12" ry="6" fill="url(#shine)"/>')
    return Frame(pic, BADGE, BADGE, body)


def badges(pics):
    return [badge(pic, identifier) for pic, identifier in pics]
