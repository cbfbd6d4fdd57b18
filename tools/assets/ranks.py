"""The rank insignia "rank0.png" to "rank31.png", rising through bronze,
silver, gold and jewelled tiers, each a picture of its own (a screen showing
one badge decodes that one only), and the sheet "rank.plist" of the
days-played badges "year<n>.png" for 1 to 9 and the tens from 10 to 60."""

import svgkit
from sheets import Frame

RANK = 40
TIERS = [  # metal light, metal dark, jewel
    ("#f0b27a", "#7a3f12", None), ("#f4f4f4", "#6f7780", None),
    (svgkit.GOLD_LIGHT, svgkit.GOLD_DARK, None), (svgkit.GOLD_LIGHT, svgkit.GOLD_DARK, "#d0143c"),
]
DAY_VALUES = list(range(1, 10)) + list(range(10, 61, 10))


def chevron(y, light):
    return f'<path d="M11,{y} L20,{y + 5} L29,{y} L29,{y + 3.4} L20,{y + 8.4} L11,{y + 3.4}Z" fill="{light}" stroke="#00000070" stroke-width="0.5"/>'


def rank(r):
    light, dark, jewel = TIERS[r // 8]
    step = r % 8
    grad = svgkit.uid("metal")
    body = (f'<defs><linearGradient id="{grad}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient></defs>'
            f'<path d="M20,2 L36,8 L35,22 Q33,33 20,38.5 Q7,33 5,22 L4,8Z" fill="url(#{grad})" stroke="{dark}" stroke-width="1"/>'
            f'<path d="M20,6 L32,10.5 L31,22 Q29.5,30.5 20,35 Q10.5,30.5 9,22 L8,10.5Z" fill="#14213d"/>')
    body += "".join(chevron(26 - i * 5.2, light) for i in range(step // 2 + 1))
    if step % 2:
        body += svgkit.star(20, 10.5, 3.6, light)
    if jewel:
        body += (f'<path d="M12,3 L15,-1 L20,2 L25,-1 L28,3Z" fill="{light}" transform="translate(0 1)"/>'
                 f'<circle cx="20" cy="33" r="2.4" fill="{jewel}" stroke="{light}" stroke-width="0.8"/>')
    return Frame(f"rank{r}.png", RANK, RANK, body)


def year(n):
    s = 26
    body = ('<circle cx="13" cy="13" r="12" fill="url(#red)" stroke="url(#gold)" stroke-width="1.8"/>'
            + svgkit.text(13, 13, str(n), 13 if n < 10 else 11.5, svgkit.GOLD_LIGHT, weight="bold"))
    return Frame(f"year{n}.png", s, s, body)


def badges():
    return [rank(r) for r in range(32)]


def day_frames():
    return [year(n) for n in DAY_VALUES]
