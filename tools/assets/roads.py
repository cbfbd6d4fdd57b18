"""The score panel's roads page: the sheet "roads.plist" with the page's
ground, the grids the roads scroll over, every road's marks, the page tabs
and the ask buttons. The geometry matches roadsPage.ccbi and scorePanel.ccbi."""

import svgkit
from sheets import Frame

PAGE = 168            # the page covers the panel's cream area, PAGE x PAGE points
BIG = 12              # Big Road cell
SMALL = 6             # derived roads' cell
ROWS = 6
TILE_COLUMNS = 14     # columns per grid tile
GREEN = "#1f8a3c"
COLOURS = {"Red": svgkit.RED, "Blue": svgkit.BLUE}
GRID_LINE = "#d8ccb0"

# The roads' areas on the page, (x, y from the top, w, h) in points, and their names.
AREAS = [((0, 0, PAGE, ROWS * BIG), "大路", "Big Road"),
         ((0, 74, PAGE, ROWS * SMALL), "大眼仔", "Big Eye Boy"),
         ((0, 112, PAGE // 2, ROWS * SMALL), "小路", "Small Road"),
         ((PAGE // 2, 112, PAGE // 2, ROWS * SMALL), "曱甴路", "Cockroach Pig")]
TAB = (82, 18)
ASK = (78, 17)


def page(lang):
    """"roadsPage_<lang>.png": the cream ground with each road's name faint in its corner."""
    body = svgkit.rounded(0.5, 0.5, PAGE - 1, PAGE - 1, 4, svgkit.CREAM, svgkit.GOLD_DARK, 1)
    for (x, y, w, h), zh, en in AREAS:
        name = zh if lang == "zh" else en
        size = svgkit.fitted_size(name, 9, w - 8)
        body += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ffffff" opacity="0.55"/>'
                 + svgkit.text(x + w - 3, y + h - 6, name, size, svgkit.GOLD_DARK, anchor="end",
                               weight="bold", extra='opacity="0.35"'))
    return Frame(f"roadsPage_{lang}.png", PAGE, PAGE, body)


def grid(name, cell):
    """A tile of TILE_COLUMNS x ROWS cells; tiles laid side by side make a road's grid."""
    w, h = TILE_COLUMNS * cell, ROWS * cell
    lines = "".join(f'<line x1="{i * cell}" y1="0" x2="{i * cell}" y2="{h}"/>' for i in range(TILE_COLUMNS + 1))
    lines += "".join(f'<line x1="0" y1="{j * cell}" x2="{w}" y2="{j * cell}"/>' for j in range(ROWS + 1))
    return Frame(name, w, h, f'<g stroke="{GRID_LINE}" stroke-width="0.5">{lines}</g>')


def ring(name, cell, colour, width):
    c = cell / 2
    return Frame(name, cell, cell, f'<circle cx="{c}" cy="{c}" r="{c - width / 2 - 0.9}" fill="none" '
                                   f'stroke="{colour}" stroke-width="{width}"/>')


def dot(name, cell, colour, r):
    c = cell / 2
    return Frame(name, cell, cell, f'<circle cx="{c}" cy="{c}" r="{r}" fill="{colour}"/>')


def slash(name, cell, colour, width, inset):
    """A stroke from the lower left to the upper right of the cell."""
    return Frame(name, cell, cell, f'<line x1="{inset}" y1="{cell - inset}" x2="{cell - inset}" y2="{inset}" '
                                   f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')


def pair_dot(name, colour):
    return Frame(name, 4, 4, f'<circle cx="2" cy="2" r="1.6" fill="{colour}" stroke="#ffffff" stroke-width="0.5"/>')


def tab(name, active):
    """A folder tab standing on the page; the shown page's tab is the page's cream."""
    w, h = TAB
    fill, line = (svgkit.CREAM, svgkit.GOLD_DARK) if active else ("url(#dark)", svgkit.GOLD)
    return Frame(name, w, h, f'<path d="M0.5,{h} L0.5,4 Q0.5,0.5 4,0.5 L{w - 4},0.5 Q{w - 0.5},0.5 {w - 0.5},4 '
                             f'L{w - 0.5},{h}" fill="{fill}" stroke="{line}" stroke-width="1"/>')


def ask_button(name, face, rim):
    w, h = ASK
    r = h / 2 - 1
    return Frame(name, w, h, svgkit.rounded(1, 1.5, w - 2, h - 2.5, r, "#000", extra='opacity="0.3"')
                 + svgkit.rounded(1, 1, w - 2, h - 3, r, face, rim, 1.2)
                 + svgkit.rounded(4, 2.5, w - 8, (h - 4) / 2, r / 1.6, "url(#shine)"))


def frames():
    out = [page("zh"), page("en"), grid("bigRoadGrid.png", BIG), grid("derivedRoadGrid.png", SMALL)]
    out += [ring("bigRoadBanker.png", BIG, svgkit.RED, 1.8), ring("bigRoadPlayer.png", BIG, svgkit.BLUE, 1.8),
            slash("bigRoadTie.png", BIG, GREEN, 1.5, 2.2),
            pair_dot("bigRoadBankerPair.png", svgkit.RED), pair_dot("bigRoadPlayerPair.png", svgkit.BLUE)]
    for colour, value in COLOURS.items():
        out += [ring(f"bigEyeBoy{colour}.png", SMALL, value, 1.1),
                dot(f"smallRoad{colour}.png", SMALL, value, 2.3),
                slash(f"cockroachPig{colour}.png", SMALL, value, 1.2, 1.0)]
    out += [tab("roadTabOn.png", True), tab("roadTabOff.png", False),
            ask_button("askBanker.png", "url(#red)", "url(#gold)"),
            ask_button("askPlayer.png", f"{svgkit.BLUE}", "url(#gold)")]
    return out
