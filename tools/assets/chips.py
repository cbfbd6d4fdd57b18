"""Casino chips "sjeton-<short value>.png", one colour per value, smallest first."""

import svgkit
from gamedata import int_to_short
from sheets import Frame

SIZE = 40  # drawn in 40 points, written twice that: the table flies chips at 0.25
PICTURE = 80
# (body, edge inserts, value text): classic casino colours in rising worth
COLOURS = [
    ("#f2f2f2", "#1f4fb8", "#222222"), ("#c0282d", "#ffffff", "#8c1116"), ("#1f7a3a", "#ffffff", "#145228"),
    ("#202020", "#e8c35a", "#202020"), ("#6b2a8e", "#ffffff", "#4b1866"), ("#f0b323", "#1e3d8f", "#7a4a00"),
    ("#1e4fa8", "#ffffff", "#15367a"), ("#e2631b", "#ffffff", "#8f3a08"), ("#6d4c32", "#f0d9a0", "#4a3020"),
    ("#e05d9a", "#ffffff", "#93285a"), ("#128c8c", "#ffffff", "#0a5a5a"), ("#8a1538", "#e8c35a", "#5e0c25"),
]


def chip(value, index):
    body, edge, ink = COLOURS[index % len(COLOURS)]
    c, label = SIZE / 2, int_to_short(value)
    rim_r, inner_r = 16.5, 12.2
    dash = 2 * 3.14159 * rim_r / 8
    svg = (f'<circle cx="{c}" cy="{c + 0.8}" r="19.2" fill="#000" opacity="0.35"/>'
           f'<circle cx="{c}" cy="{c}" r="19" fill="{body}" stroke="#00000055" stroke-width="0.6"/>'
           f'<circle cx="{c}" cy="{c}" r="{rim_r}" fill="none" stroke="{edge}" stroke-width="5" '
           f'stroke-dasharray="{dash * 0.42:.2f} {dash * 0.58:.2f}"/>'
           f'<circle cx="{c}" cy="{c}" r="{inner_r + 1.2}" fill="url(#gold)"/>'
           f'<circle cx="{c}" cy="{c}" r="{inner_r}" fill="url(#cream)"/>'
           f'<circle cx="{c}" cy="{c}" r="{inner_r - 1.6}" fill="none" stroke="{body}" stroke-width="0.6" '
           f'stroke-dasharray="1.2 1.2"/>'
           + svgkit.text(c, c, label, svgkit.fitted_size(label, 12.5, 20), ink, weight="bold",
                         extra='letter-spacing="-0.5"')
           + f'<ellipse cx="{c}" cy="{c - 8}" rx="13" ry="7" fill="url(#shine)"/>')
    return Frame(f"sjeton-{label}.png", PICTURE, PICTURE,
                 f'<g transform="scale({PICTURE / SIZE})">{svg}</g>')


def frames(values):
    """One chip per distinct picture name (1000 and 1500 both read "1K")."""
    first = {}
    for v in values:
        first.setdefault(int_to_short(v), v)
    return [chip(v, i) for i, v in enumerate(first.values())]
