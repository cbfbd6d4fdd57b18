"""Buttons and word plates. A picture that carries words comes as a "_zh"
frame and its "_en" counterpart; icon buttons carry no words.
One picture serves every button state: the game darkens pressed and
disabled images itself."""

from math import cos, radians, sin

import svgkit
from sheets import Frame

STYLES = {  # face gradient, outline
    "red": ("url(#red)", "url(#gold)"),
    "green": ("url(#green)", "url(#gold)"),
    "gold": ("url(#goldFlat)", svgkit.GOLD_DARK),
    "dark": ("url(#dark)", "url(#gold)"),
}


def plate(w, h, style):
    face, line = STYLES[style]
    r = h / 2 - 1
    return (svgkit.rounded(1, 2, w - 2, h - 3, r, "#000", extra='opacity="0.35"')
            + svgkit.rounded(1.5, 1, w - 3, h - 3.5, r, face, line, 2)
            + svgkit.rounded(5, 3, w - 10, (h - 4) / 2, r / 1.6, "url(#shine)"))


def words(w, h, s, style, size, left=0):
    ink = svgkit.INK if style == "gold" else svgkit.CREAM
    halo = svgkit.GOLD_LIGHT if style == "gold" else "#00000099"
    fit = svgkit.fitted_size(s, size, w - left - h * 0.7)
    return svgkit.text((w + left) / 2, h / 2 - 0.8, s, fit, ink, stroke=halo, stroke_width=1.6, weight="bold")


def word_button(name, zh, en, w=92, h=34, style="red", size=17, glyph=None):
    """Frames name_zh.png and name_en.png, with an icon glyph at the left when given."""
    mark, left = "", 0
    if glyph:
        mark, left = icon(glyph, h * 0.4, h * 0.2, h * 0.56), h * 0.8
    return [Frame(f"{name}_{lang}.png", w, h, plate(w, h, style) + mark + words(w, h, s, style, size, left))
            for lang, s in (("zh", zh), ("en", en))]


def word_plate(name, zh, en, w, h, size, ink="url(#gold)"):
    """Words alone on a transparent ground (titles, table captions)."""
    return [Frame(f"{name}_{lang}.png", w, h,
                  svgkit.text(w / 2, h / 2, s, svgkit.fitted_size(s, size, w - 4), ink,
                              stroke="#2a1804", stroke_width=1.2, weight="bold", extra='filter="url(#shadow)"'))
            for lang, s in (("zh", zh), ("en", en))]


def gear(cx, cy, r, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = radians(i * 360 / (teeth * 4))
        rad = r if i % 4 in (0, 1) else r * 0.74
        pts.append(f"{cx + rad * cos(a):.2f},{cy + rad * sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="{svgkit.GOLD_LIGHT}"/>'





G = svgkit.GOLD_LIGHT
ICONS = {  # glyphs drawn in a 20 x 20 box
    "home": f'<path d="M3,10 L10,3.5 L17,10 M5.5,8.5 L5.5,16.5 L14.5,16.5 L14.5,8.5" fill="none" stroke="{G}" '
            f'stroke-width="2" stroke-linejoin="round"/><rect x="8.5" y="11.5" width="3" height="5" fill="{G}"/>',
    "setup": gear(10, 10, 8) + f'<circle cx="10" cy="10" r="2.8" fill="{svgkit.RED_DARK}"/>',
    "help": svgkit.text(10, 10, "?", 17, G, weight="bold"),
    "honor": f'<path d="M6,3.5 L14,3.5 L13.5,9 Q10,13 6.5,9Z" fill="{G}"/>'
             f'<path d="M6,5 Q2.5,5 3.5,8 Q4.5,9.5 6.5,9.3 M14,5 Q17.5,5 16.5,8 Q15.5,9.5 13.5,9.3" fill="none" '
             f'stroke="{G}" stroke-width="1.2"/><rect x="9" y="11" width="2" height="3" fill="{G}"/>'
             f'<rect x="6.5" y="14" width="7" height="2.6" rx="0.8" fill="{G}"/>',
    "scores": "".join(f'<rect x="4" y="{y}" width="12" height="2.2" rx="1" fill="{G}"/>' for y in (4.5, 9, 13.5))
              + "".join(f'<circle cx="3" cy="{y + 1.1}" r="1.2" fill="{G}"/>' for y in (4.5, 9, 13.5)),
    "tools": f'<rect x="3" y="7" width="14" height="9" rx="1.5" fill="none" stroke="{G}" stroke-width="1.8"/>'
             f'<path d="M7.5,7 L7.5,4.5 L12.5,4.5 L12.5,7" fill="none" stroke="{G}" stroke-width="1.6"/>'
             f'<rect x="3" y="10.5" width="14" height="1.6" fill="{G}"/>',
    "close": f'<path d="M5,5 L15,15 M15,5 L5,15" stroke="{G}" stroke-width="2.6" stroke-linecap="round"/>',
    "leaderboard": "".join(f'<rect x="{x}" y="{y}" width="4" height="{16 - y}" rx="0.6" fill="{G}"/>'
                           for x, y in ((3, 9), (8, 4), (13, 11.5))),
    "achievement": svgkit.star(10, 10.5, 7.5, G),
    "music": f'<path d="M8,14.5 L8,4.5 L16,3 L16,13" fill="none" stroke="{G}" stroke-width="1.8"/>'
             f'<ellipse cx="6" cy="14.8" rx="2.6" ry="2" fill="{G}"/><ellipse cx="14" cy="13.3" rx="2.6" ry="2" fill="{G}"/>',
    "sound": f'<path d="M3,8 L6.5,8 L11,4 L11,16 L6.5,12 L3,12Z" fill="{G}"/>'
             f'<path d="M13.5,7 Q15.5,10 13.5,13 M15.5,5 Q19,10 15.5,15" fill="none" stroke="{G}" stroke-width="1.5"/>',
    "voice": f'<rect x="7.5" y="2.5" width="5" height="9.5" rx="2.5" fill="{G}"/>'
             f'<path d="M5,9 Q5,14.5 10,14.5 Q15,14.5 15,9 M10,14.5 L10,17.5 M7,17.5 L13,17.5" fill="none" '
             f'stroke="{G}" stroke-width="1.5"/>',
    "play": f'<path d="M6,3.5 L16.5,10 L6,16.5Z" fill="{G}" stroke="{G}" stroke-width="1.5" stroke-linejoin="round"/>',
    "chip": f'<circle cx="10" cy="10" r="7.5" fill="none" stroke="{G}" stroke-width="2.6" stroke-dasharray="3 2.9"/>'
            f'<circle cx="10" cy="10" r="4" fill="{G}"/>',
    "share": "".join(f'<circle cx="{x}" cy="{y}" r="2.8" fill="{G}"/>' for x, y in ((14.5, 4.5), (5.5, 10), (14.5, 15.5)))
             + f'<path d="M14.5,4.5 L5.5,10 L14.5,15.5" fill="none" stroke="{G}" stroke-width="1.8"/>',
    "login": f'<circle cx="10" cy="6.5" r="3.5" fill="{G}"/><path d="M3.5,17 Q4,10.5 10,10.5 Q16,10.5 16.5,17Z" fill="{G}"/>',
}


def icon(kind, x, y, size):
    return f'<g transform="translate({x},{y}) scale({size / 20})">{ICONS[kind]}</g>'


def icon_button(kind, size=36, style="red"):
    """Round button "btn<Kind>.png" with a glyph."""
    face, line = STYLES[style]
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c + 0.8}" r="{c - 1}" fill="#000" opacity="0.35"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 1.8}" fill="{face}" stroke="{line}" stroke-width="2.2"/>'
            f'<ellipse cx="{c}" cy="{c * 0.62}" rx="{c * 0.62}" ry="{c * 0.36}" fill="url(#shine)"/>'
            + icon(kind, c - size * 0.3, c - size * 0.3, size * 0.6))
    return Frame(f"btn{kind[0].upper()}{kind[1:]}.png", size, size, body)
