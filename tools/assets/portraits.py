"""Portraits "girl-<n>.jpg" of the computer players: stylised casino guests.
Each portrait number of config.json's "computerUser" has its look in CAST,
chosen to fit the player's name and temperament (a woman's name gets a
woman, "Old Chen" grey hair, the reckless youngster a young face in shades);
skin, clothes and backdrop vary with the number."""

import svgkit
from sheets import Frame

SIZE = 56
SKINS = ["#f6d5b5", "#e9b98f", "#c98d5e", "#8d5a36", "#f1c9a0", "#b07545"]
HAIRS = ["#1c130d", "#4a2a14", "#a0521c", "#d8b25a", "#6b6b6b", "#2b1a3a", "#8c1f1f"]
BACKDROPS = ["#6e0e22", "#0d4a2c", "#1b2f6b", "#4a2466", "#6b4a10", "#0f4f55", "#5a1a3a", "#2a2a2a"]
CLOTHES = ["#111111", "#b3122e", "#1f4fb8", "#e8e0d0", "#2d6b3c", "#6b2a8e", "#c9a23a", "#333a55"]
GREYS = ["#9c9c9c", "#c8c8c8", "#7a7a7a"]
BLONDE = "#d8b25a"

# id: (who, woman?, age, hair style, accessory[, hair colour]).
# Ages: "young", "adult", "old" (grey hair and lines). Styles: long, bob, bun,
# pony, side, curly for women; short, side, curly, bald for men.
CAST = {
    1: ("Snow, cautious", True, "young", "long", "flower"),
    2: ("Alan, even-handed", False, "adult", "short", "none"),
    3: ("Meiling, small stakes", True, "adult", "bob", "necklace"),
    4: ("David, bolder", False, "adult", "short", "bowtie"),
    5: ("Lily, Player and its pair", True, "young", "pony", "flower"),
    6: ("Wang Qiang, Banker and its pair", False, "adult", "short", "none"),
    7: ("Anna, plays the house odds", True, "adult", "side", "glasses"),
    8: ("Jay, reckless youngster", False, "young", "curly", "shades"),
    9: ("Joy, Player lover", True, "young", "bob", "earrings"),
    10: ("Old Chen, timid", False, "old", "bald", "glasses"),
    11: ("Sophie, chases the Tie", True, "adult", "long", "earrings"),
    12: ("Mark, pair hunter", False, "adult", "side", "glasses"),
    13: ("Xiaohong, steady", True, "young", "bun", "none"),
    14: ("Jack, big stakes", False, "adult", "short", "shades"),
    15: ("Lisa, careful", True, "adult", "bob", "glasses"),
    16: ("Loong, side bets", False, "young", "short", "necklace"),
    17: ("Tingting", True, "young", "pony", "flower"),
    18: ("Boss Zhao, high roller", False, "old", "short", "bowtie"),
    19: ("Amy, Tie dreamer", True, "young", "curly", "flower"),
    20: ("Tom, all-rounder", False, "adult", "short", "none"),
    21: ("Sisi", True, "young", "long", "necklace"),
    22: ("Boss Li, bold and plain", False, "adult", "bald", "bowtie"),
    23: ("Kate", True, "adult", "side", "earrings"),
    24: ("Ah Fei, gambles everything", False, "young", "side", "shades"),
    25: ("Yaqi, calm", True, "adult", "bun", "necklace"),
    26: ("Mr Huang, old hand", False, "old", "short", "glasses"),
    27: ("Victoria, elegant", True, "adult", "bun", "earrings"),
    28: ("Steve, aggressive", False, "adult", "short", "shades"),
    29: ("Mengyao", True, "young", "long", "flower"),
    30: ("Chairman Zhou, whale", False, "old", "bald", "bowtie"),
    31: ("Natasha", True, "adult", "long", "earrings", BLONDE),
    32: ("Jason, confident", False, "adult", "side", "bowtie"),
    33: ("Zixuan, balanced", True, "young", "bob", "none"),
    34: ("Mr Zheng, patient", False, "old", "short", "glasses"),
    35: ("Isabella, daring", True, "adult", "curly", "earrings"),
    36: ("Alex, all in", False, "young", "curly", "shades"),
    37: ("Casino Queen", True, "adult", "bun", "necklace"),
    38: ("God of Gamblers, legend", False, "adult", "short", "hat"),
    39: ("Mr Jin, cold", False, "adult", "short", "shades"),
    40: ("Charlotte, fearless", True, "young", "pony", "earrings"),
}


def pick(seq, n, k):
    return seq[(n * k + n // len(seq)) % len(seq)]


def hair_back(style, colour):
    shapes = {
        "long": "M12,30 Q10,8 28,8 Q46,8 44,30 L46,50 L10,50Z",
        "bob": "M13,32 Q11,9 28,9 Q45,9 43,32 Q36,36 28,34 Q20,36 13,32Z",
        "curly": "M11,30 Q6,10 28,7 Q50,10 45,30 Q48,40 40,42 L16,42 Q8,40 11,30Z",
        "side": "M13,34 Q10,8 30,8 Q47,10 44,28 L46,46 L40,44Z",
    }
    return f'<path d="{shapes[style]}" fill="{colour}"/>' if style in shapes else ""


def hair_front(style, colour):
    shapes = {
        "long": "M16,22 Q18,10 28,10 Q40,10 41,24 Q34,15 24,18 Q19,19 16,22Z",
        "bob": "M15,24 Q16,10 28,10 Q41,10 41,24 Q36,16 28,17 Q20,16 15,24Z",
        "bun": "M16,22 Q17,11 28,11 Q40,11 40,22 Q34,15 28,15 Q21,15 16,22Z"
               "M22,8 A6,6 0 1 1 34,8 A6,6 0 1 1 22,8Z",
        "short": "M16,22 Q15,11 28,10 Q41,11 40,22 Q38,15 28,15 Q19,15 16,22Z",
        "curlyShort": "M16,22 Q15,10 28,9 Q41,10 40,22 Q37,14 33,16 Q28,12 23,16 Q19,14 16,22Z",
        "curly": "M15,22 Q16,9 28,9 Q41,9 41,22 Q37,14 32,17 Q28,13 24,17 Q19,14 15,22Z",
        "pony": "M16,22 Q17,10 28,10 Q40,10 40,22 Q34,14 26,16 Q20,17 16,22Z"
                "M39,16 Q50,22 44,40 Q42,28 38,22Z",
        "side": "M15,26 Q16,10 30,10 Q41,11 41,22 Q30,14 15,26Z",
        "bald": "M17,19 Q18,17 20,18 L19,24Z M39,19 Q38,17 36,18 L37,24Z",
    }
    return f'<path d="{shapes[style]}" fill="{colour}"/>'


def extra(kind, clothes):
    items = {
        "glasses": f'<g fill="none" stroke="{svgkit.GOLD_DARK}" stroke-width="1"><circle cx="23" cy="25" r="3.6"/>'
                   f'<circle cx="33" cy="25" r="3.6"/><path d="M26.6,25 L29.4,25"/></g>',
        "shades": '<path d="M18.5,22.5 L27,22.5 L26,27.5 L20,27.5Z M29,22.5 L37.5,22.5 L36,27.5 L30,27.5Z" '
                  'fill="#111" stroke="#444" stroke-width="0.5"/>',
        "earrings": '<circle cx="17.2" cy="31" r="1.6" fill="url(#gold)"/><circle cx="38.8" cy="31" r="1.6" fill="url(#gold)"/>',
        "bowtie": f'<path d="M23,44 L28,46.5 L23,49Z M33,44 L28,46.5 L33,49Z" fill="{svgkit.RED}"/>'
                  f'<circle cx="28" cy="46.5" r="1.3" fill="{svgkit.RED_DARK}"/>',
        "necklace": f'<path d="M20,43 Q28,50 36,43" fill="none" stroke="url(#gold)" stroke-width="1.4"/>'
                    f'<circle cx="28" cy="48" r="1.8" fill="{svgkit.RED}" stroke="{svgkit.GOLD}" stroke-width="0.5"/>',
        "hat": f'<ellipse cx="28" cy="14" rx="16" ry="3.2" fill="#141414"/><rect x="19" y="3" width="18" height="11" '
               f'rx="2" fill="#141414"/><rect x="19" y="10" width="18" height="2.4" fill="{svgkit.RED}"/>',
        "flower": '<circle cx="39" cy="15" r="3" fill="#e0445f"/><circle cx="42" cy="17.5" r="3" fill="#e0445f"/>'
                  '<circle cx="39.5" cy="19.5" r="3" fill="#e0445f"/><circle cx="40" cy="17.3" r="1.6" fill="#ffd34a"/>',
    }
    return items.get(kind, "")


def age_lines(age):
    """Lines at the eyes and on the brow of an old face."""
    if age != "old":
        return ""
    return ('<path d="M18.5,24.5 L20,25.5 M37.5,24.5 L36,25.5 M23,17.5 Q28,16.5 33,17.5 '
            'M24,31 Q23,33 24,34.5 M32,31 Q33,33 32,34.5" stroke="#00000045" stroke-width="0.7" fill="none"/>')


def hair_colour(n, age, override):
    if override:
        return override
    if age == "old":
        return pick(GREYS, n, 1)
    # Grey and silver are for the old; the young and the adults keep their colours.
    return pick([h for h in HAIRS if h != "#6b6b6b"], n, 3)


def portrait(n):
    if n not in CAST:
        raise SystemExit(f"portraits.py: portrait {n} of config.json has no look in CAST")
    _, woman, age, style, accessory, *override = CAST[n]
    # Men's curls are cut short.
    style = "curlyShort" if style == "curly" and not woman else style
    skin, hair = pick(SKINS, n, 5), hair_colour(n, age, override[0] if override else None)
    backdrop, clothes = pick(BACKDROPS, n, 7), pick(CLOTHES, n, 1)
    grad = svgkit.uid("bg")
    mouth = "M24,34 Q28,37.5 32,34" if n % 3 else "M24.5,34.5 Q28,36 31.5,34.5"
    lips = "#b8324a" if woman else "#9a4a3a"
    body = (f'<defs><radialGradient id="{grad}" cx="0.5" cy="0.35" r="0.8"><stop offset="0" stop-color="{backdrop}"/>'
            f'<stop offset="1" stop-color="#050505"/></radialGradient></defs>'
            f'<rect width="{SIZE}" height="{SIZE}" fill="url(#{grad})"/>'
            + "".join(f'<circle cx="{(n * 13 + i * 17) % 56}" cy="{(n * 7 + i * 11) % 30}" r="{1 + i % 2}" '
                      f'fill="{svgkit.GOLD_LIGHT}" opacity="0.25"/>' for i in range(5))
            + (hair_back(style, hair) if woman else "")
            + f'<path d="M6,56 Q8,42 28,41 Q48,42 50,56Z" fill="{clothes}"/>'
            f'<path d="M24,38 L24,43 Q28,46 32,43 L32,38Z" fill="{skin}"/>'
            f'<ellipse cx="28" cy="26" rx="11" ry="13" fill="{skin}"/>'
            f'<ellipse cx="17.3" cy="27" rx="1.8" ry="3" fill="{skin}"/><ellipse cx="38.7" cy="27" rx="1.8" ry="3" fill="{skin}"/>'
            f'<ellipse cx="23" cy="25.5" rx="1.4" ry="1.7" fill="#1a1008"/><ellipse cx="33" cy="25.5" rx="1.4" ry="1.7" fill="#1a1008"/>'
            f'<path d="M20.5,21.5 Q23,20 25.5,21.5 M30.5,21.5 Q33,20 35.5,21.5" stroke="{hair}" stroke-width="1.1" fill="none"/>'
            f'<path d="M28,27 L27,31 L29,31" stroke="#00000040" stroke-width="0.8" fill="none"/>'
            f'<path d="{mouth}" stroke="{lips}" stroke-width="1.4" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="21" cy="30.5" rx="2" ry="1.2" fill="#e0707a" opacity="0.25"/>'
            f'<ellipse cx="35" cy="30.5" rx="2" ry="1.2" fill="#e0707a" opacity="0.25"/>'
            + age_lines(age) + hair_front(style, hair) + extra(accessory, clothes)
            + f'<rect x="0.75" y="0.75" width="{SIZE - 1.5}" height="{SIZE - 1.5}" fill="none" stroke="url(#gold)" stroke-width="1.5"/>')
    return Frame(f"girl-{n}.jpg", SIZE, SIZE, body)


def frames(ids):
    return [portrait(n) for n in ids]
