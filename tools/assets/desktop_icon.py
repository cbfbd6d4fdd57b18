"""The program's icon: two cards fanned over a chip on a red felt tile,
rendered at the hicolor theme's sizes into assets/desktop/icons/hicolor/
<n>x<n>/apps, the layout it is installed in, and at the sizes a web page's
favicon and an installed web app ask for into assets/web/icons."""

import os

import svgkit

SIZES = [32, 48, 64, 128, 256]
NAME = "com.vexmoor.baccarat.png"
WEB_SIZES = [32, 192, 512]


def card(x, y, turn, mark, ink):
    return (f'<g transform="rotate({turn} {x + 21} {y + 58})">'
            + svgkit.rounded(x, y, 42, 58, 5, "url(#cream)", "#9a9280", 1.2)
            + svgkit.text(x + 21, y + 30, mark, 30, ink, weight="bold") + "</g>")


def body():
    tile = (svgkit.rounded(4, 4, 120, 120, 24, "url(#red)", "url(#gold)", 5)
            + svgkit.rounded(14, 12, 100, 46, 20, "url(#shine)"))
    chip = (f'<circle cx="86" cy="88" r="24" fill="#202020" stroke="url(#gold)" stroke-width="3"/>'
            f'<circle cx="86" cy="88" r="17" fill="none" stroke="#e8c35a" stroke-width="5" stroke-dasharray="6 5"/>'
            f'<circle cx="86" cy="88" r="11" fill="url(#gold)"/>')
    cards = card(26, 30, -14, "A", "#202020") + card(48, 26, 10, "9", svgkit.RED)
    return tile + chip + cards


def write(root):
    """One PNG per size, root/hicolor/<n>x<n>/apps/NAME."""
    for size in SIZES:
        scale = size / 128
        path = os.path.join(root, "hicolor", f"{size}x{size}", "apps", NAME)
        svgkit.render(svgkit.document(128, 128, body(), scale), path,
                      scale, 128, 128)


def write_web(root):
    """One PNG per size, root/icon-<n>.png."""
    for size in WEB_SIZES:
        scale = size / 128
        svgkit.render(svgkit.document(128, 128, body(), scale),
                      os.path.join(root, f"icon-{size}.png"), scale, 128, 128)
