"""The table: the felt "desktop.png" and the sheet "table.plist" with what the
table scene lays on it (bet-area highlights and captions, seat plates, chip
tray, count panel, score panel and bead road, level titles, table buttons)."""

import buttons
import svgkit
from sheets import Frame

W, H = 568, 320  # the widest design screen; 480-point screens show x 44 to 524

# Bet areas on the felt, (x, y, w, h) in points from the top-left corner.
AREAS = {
    "playerPair": (128, 150, 80, 42),
    "tie": (212, 150, 144, 42),
    "bankerPair": (360, 150, 80, 42),
    "player": (128, 196, 154, 60),
    "banker": (286, 196, 154, 60),
}
AREA_COLOURS = {"player": svgkit.BLUE, "banker": svgkit.RED, "tie": "#1f8a3c",
                "playerPair": svgkit.BLUE, "bankerPair": svgkit.RED}
AREA_WORDS = {"player": ("闲", "PLAYER"), "banker": ("庄", "BANKER"), "tie": ("和", "TIE"),
              "playerPair": ("闲对", "P. PAIR"), "bankerPair": ("庄对", "B. PAIR")}
PAYOUTS = {"player": "1:1", "banker": "0.95:1", "tie": "8:1", "playerPair": "11:1", "bankerPair": "11:1"}
# The cards lie at 0.8 of their picture (38 x 53), three a zone, 41 points apart,
# so both zones and the points between them fit inside the portraits at 480 points.
CARD_ZONES = {"player": (121, 58, 130, 64), "banker": (317, 58, 130, 64)}
CARD_W, CARD_H, CARD_STEP = 38, 53, 41
BANK = (224, 10, 120, 28)
# Each area: a caption strip along its top (name and payout, never under chips),
# and below it the chip zone, which is the area's touch zone and highlight.
def strip_height(kind):
    return 18 if AREAS[kind][3] > 50 else 15


def chip_zone(kind):
    x, y, w, h = AREAS[kind]
    s = strip_height(kind)
    return x, y + s, w, h - s


def felt():
    weave = "".join(f'<line x1="0" y1="{y}" x2="{W}" y2="{y}" stroke="#ffffff" stroke-width="0.25" opacity="0.03"/>'
                    for y in range(0, H, 3))
    rail = (f'<path d="M-10,-10 L{W + 10},-10 L{W + 10},{H + 10} L-10,{H + 10}Z '
            f'M8,30 Q8,8 40,8 L{W - 40},8 Q{W - 8},8 {W - 8},30 L{W - 8},{H - 30} Q{W - 8},{H - 8} {W - 40},{H - 8} '
            f'L40,{H - 8} Q8,{H - 8} 8,{H - 30}Z" fill="#2a1608" fill-rule="evenodd"/>'
            f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" rx="30" fill="none" stroke="url(#gold)" stroke-width="3"/>'
            f'<rect x="13" y="13" width="{W - 26}" height="{H - 26}" rx="26" fill="none" stroke="{svgkit.GOLD_DARK}" '
            f'stroke-width="0.8" stroke-dasharray="4 3"/>')
    return f'<rect width="{W}" height="{H}" fill="url(#felt)"/>{weave}{rail}'


def area(kind):
    x, y, w, h = AREAS[kind]
    colour = AREA_COLOURS[kind]
    s = strip_height(kind)
    band = (f'<path d="M{x + 3},{y + s} L{x + 3},{y + 9} Q{x + 3},{y + 3} {x + 9},{y + 3} L{x + w - 9},{y + 3} '
            f'Q{x + w - 3},{y + 3} {x + w - 3},{y + 9} L{x + w - 3},{y + s}Z" fill="{colour}" opacity="0.55"/>'
            f'<line x1="{x + 3}" y1="{y + s}" x2="{x + w - 3}" y2="{y + s}" stroke="{svgkit.GOLD}" stroke-width="0.8"/>')
    return (svgkit.rounded(x, y, w, h, 9, "#000000", svgkit.GOLD, 1.6, 'fill-opacity="0.16"') + band
            + svgkit.rounded(x + 3, y + 3, w - 6, h - 6, 7, "none", colour, 1.6, 'opacity="0.9"')
            + svgkit.text(x + w - 7, y + s / 2 + 1.5, PAYOUTS[kind], 9, svgkit.GOLD_LIGHT, anchor="end",
                          weight="bold"))


def card_zone(kind):
    x, y, w, h = CARD_ZONES[kind]
    colour = AREA_COLOURS[kind]
    slots = "".join(svgkit.rounded(x + 5 + i * CARD_STEP, y + (h - CARD_H) / 2, CARD_W, CARD_H, 4, "none",
                                   svgkit.GOLD_LIGHT, 0.7, 'stroke-dasharray="3 2" opacity="0.45"') for i in range(3))
    return (svgkit.rounded(x, y, w, h, 10, colour, svgkit.GOLD, 1.2, 'fill-opacity="0.10"') + slots)


def bank():
    """The bank's plate: its caption (a label) on the left, its result on the right."""
    x, y, w, h = BANK
    return (svgkit.rounded(x, y, w, h, 6, "#1a0f05", "url(#gold)", 1.6)
            + f'<line x1="{x + 44}" y1="{y + 5}" x2="{x + 44}" y2="{y + h - 5}" stroke="{svgkit.GOLD_DARK}" '
              f'stroke-width="0.8"/>')


def desktop():
    emblem = (f'<g opacity="0.18">{svgkit.star(284, 100, 16, svgkit.GOLD_LIGHT)}</g>'
              f'<path d="M140,280 Q284,300 428,280" fill="none" stroke="{svgkit.GOLD}" stroke-width="0.8" opacity="0.5"/>')
    body = (felt() + emblem + bank() + card_zone("player") + card_zone("banker")
            + "".join(area(k) for k in AREAS))
    return Frame("desktop.png", W, H, body)


def highlight(kind):
    """"<area>Back.png": the glow laid over a bet area's chip zone while it is pressed or won."""
    _, _, w, h = chip_zone(kind)
    glow = svgkit.uid("glow")
    body = (f'<defs><radialGradient id="{glow}" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="#fff6c8" '
            f'stop-opacity="0.7"/><stop offset="1" stop-color="{svgkit.GOLD}" stop-opacity="0.25"/></radialGradient></defs>'
            + svgkit.rounded(1, 1, w - 2, h - 2, 9, f"url(#{glow})", svgkit.GOLD_LIGHT, 2))
    return Frame(f"{kind}Back.png", w, h, body)


def caption(kind):
    """The area's name, for the left of its caption strip (the payout is on the felt at the right)."""
    zh, en = AREA_WORDS[kind]
    w = AREAS[kind][2]
    s = strip_height(kind)
    return buttons.word_plate(f"{kind}Caption", zh, en, w - 32, s, s - 3)


def seat_plate():
    w, h = 84, 34
    return Frame("seatPlate.png", w, h, svgkit.rounded(1, 1, w - 2, h - 2, 7, "#000000b0", "url(#gold)", 1.4)
                 + f'<line x1="8" y1="{h / 2}" x2="{w - 8}" y2="{h / 2}" stroke="{svgkit.GOLD_DARK}" stroke-width="0.6"/>')


def portrait_frame():
    s = 60
    return Frame("portraitFrame.png", s, s, svgkit.rounded(2, 2, s - 4, s - 4, 5, "none", "url(#gold)", 3)
                 + svgkit.rounded(0.5, 0.5, s - 1, s - 1, 6, "none", svgkit.GOLD_DARK, 1))


def chip_tray():
    w, h = 156, 50
    wells = "".join(f'<circle cx="{30 + i * 48}" cy="{h / 2}" r="21" fill="#00000070" stroke="{svgkit.GOLD_DARK}" '
                    f'stroke-width="1"/>' for i in range(3))
    return Frame("chipTray.png", w, h, svgkit.rounded(1, 1, w - 2, h - 2, 12, "#3a1e0a", "url(#gold)", 2) + wells)


def chip_select():
    """Ring drawn around the chip the player bets with."""
    s = 48
    return Frame("chipSelect.png", s, s, f'<circle cx="24" cy="24" r="21.5" fill="none" stroke="{svgkit.GOLD_LIGHT}" '
                                         f'stroke-width="3"/><circle cx="24" cy="24" r="23" fill="none" '
                                         f'stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>')


def count_panel():
    """Two rows, round and cards left, each a caption (a label) and its figure."""
    w, h = 92, 34
    return Frame("countPanel.png", w, h, svgkit.panel(w, h, r=7, border=2)
                 + f'<line x1="6" y1="{h / 2}" x2="{w - 6}" y2="{h / 2}" stroke="{svgkit.GOLD_DARK}" stroke-width="0.6"/>')


def point_disc(kind):
    """"<hand>PointDisc.png": the ground of a hand's points, in the hand's colour."""
    s = 32
    colour = AREA_COLOURS[kind]
    return Frame(f"{kind}PointDisc.png", s, s, f'<circle cx="16" cy="16.6" r="15" fill="#000" opacity="0.4"/>'
                 f'<circle cx="16" cy="16" r="14.5" fill="{colour}" stroke="url(#gold)" stroke-width="2"/>'
                 f'<ellipse cx="16" cy="10" rx="9" ry="5" fill="url(#shine)"/>')


def winner_plate(kind):
    """"<winner>WinPlate.png": the ribbon behind the winner's banner."""
    w, h = 220, 22
    colour = AREA_COLOURS[kind]
    return Frame(f"{kind}WinPlate.png", w, h,
                 f'<path d="M2,3 L14,3 L10,11 L14,19 L2,19 L6,11Z M{w - 2},3 L{w - 14},3 L{w - 10},11 L{w - 14},19 '
                 f'L{w - 2},19 L{w - 6},11Z" fill="{svgkit.GOLD_DARK}"/>'
                 + svgkit.rounded(10, 1, w - 20, h - 2, 5, colour, "url(#gold)", 1.6))


def self_plate():
    """The player's own plate: name and match result above, the balance large below."""
    w, h = 100, 46
    return Frame("selfPlate.png", w, h, svgkit.rounded(1, 1, w - 2, h - 2, 8, "#000000c0", "url(#gold)", 2)
                 + f'<line x1="8" y1="18" x2="{w - 8}" y2="18" stroke="{svgkit.GOLD_DARK}" stroke-width="0.6"/>')


BEAD = 20
BEADS = {"playerChip": (svgkit.BLUE, "闲", "P"), "bannkerChip": (svgkit.RED, "庄", "B"), "tieChip": ("#1f8a3c", "和", "T")}


def bead(name, colour, word):
    c = BEAD / 2
    return Frame(name, BEAD, BEAD,
                 f'<circle cx="{c}" cy="{c}" r="{c - 1}" fill="{colour}" stroke="#ffffff" stroke-width="1.2"/>'
                 + f'<ellipse cx="{c}" cy="{c - 4}" rx="6" ry="3.5" fill="url(#shine)"/>'
                 + svgkit.text(c, c, word, 12, "#ffffff", weight="bold"))


def beads():
    out = [bead(f"{stem}_{lang}.png", colour, word)
           for stem, (colour, zh, en) in BEADS.items() for lang, word in (("zh", zh), ("en", en))]
    for name, colour in (("playerPairMark.png", svgkit.BLUE), ("bankerPairMark.png", svgkit.RED)):
        out.append(Frame(name, 7, 7, f'<circle cx="3.5" cy="3.5" r="3" fill="{colour}" stroke="#ffffff" stroke-width="0.9"/>'))
    return out


def score_panel():
    """Slide-in panel behind the win counts and the bead road (8 beads a row)."""
    w, h = 196, 232
    road = svgkit.rounded(14, 50, 8 * BEAD + 8, h - 64, 4, svgkit.CREAM, svgkit.GOLD_DARK, 1)
    grid = "".join(f'<line x1="{18 + i * BEAD}" y1="54" x2="{18 + i * BEAD}" y2="{h - 18}" stroke="#d8ccb0" '
                   f'stroke-width="0.5"/>' for i in range(9))
    counts = "".join(f'<circle cx="{30 + i * 56}" cy="22" r="9" fill="{c}" stroke="#ffffff" stroke-width="1"/>'
                     for i, c in enumerate((svgkit.BLUE, svgkit.RED, "#1f8a3c")))
    return Frame("scorePanel.png", w, h, svgkit.panel(w, h, r=10) + counts + road + grid)


def level_title(level):
    """"level<n>Title.png": a ribbon with the level's numeral and a crown of pips; no words."""
    w, h = 124, 38
    ribbon = (f'<path d="M4,8 L18,8 L14,19 L18,30 L4,30 L8,19Z M{w - 4},8 L{w - 18},8 L{w - 14},19 L{w - 18},30 '
              f'L{w - 4},30 L{w - 8},19Z" fill="{svgkit.RED_DARK}"/>'
              + svgkit.rounded(14, 3, w - 28, h - 6, 6, "url(#red)", "url(#gold)", 2))
    pips = "".join(svgkit.star(w / 2 - 32 + i * 64, h / 2, 6, "url(#gold)") for i in range(2))
    return Frame(f"level{level}Title.png", w, h, ribbon + pips
                 + svgkit.text(w / 2, h / 2, str(level), 24, svgkit.GOLD_LIGHT, stroke=svgkit.RED_DARK,
                               stroke_width=2.5, weight="bold"))


TABLE_BUTTONS = [("btnDeal", "发牌", "DEAL", "green"), ("btnClear", "清除", "CLEAR", "red"),
                 ("btnRebet", "重复", "REBET", "red"), ("btnRoad", "路单", "ROAD", "dark")]


def frames():
    out = [highlight(k) for k in AREAS] + [f for k in AREAS for f in caption(k)]
    out += [seat_plate(), portrait_frame(), chip_tray(), chip_select(), count_panel(), score_panel(), self_plate()]
    out += [point_disc(k) for k in ("player", "banker")] + [winner_plate(k) for k in ("player", "banker", "tie")]
    out += beads() + [level_title(n) for n in range(1, 11)]
    out += [f for name, zh, en, style in TABLE_BUTTONS for f in buttons.word_button(name, zh, en, 80, 32, style)]
    return out
