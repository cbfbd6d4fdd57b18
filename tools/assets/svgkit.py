"""Drawing vocabulary shared by every picture: the palette, common gradients,
text, gold-framed panels, and rendering an SVG document to PNG or JPEG.

All geometry is in design points; a picture w x h points becomes
2w x 2h pixels in HD and w x h pixels in SD."""

import itertools
import os
from math import cos, radians, sin
import struct
import subprocess
import tempfile
from xml.sax.saxutils import escape
import zlib

FONT = "WenQuanYi Micro Hei"

FELT = "#0b5e36"
FELT_DARK = "#04331c"
FELT_LIGHT = "#178a50"
GOLD = "#d9b44a"
GOLD_LIGHT = "#fbe7a1"
GOLD_DARK = "#7d5a12"
RED = "#b3122e"
RED_DARK = "#5e0714"
CREAM = "#fbf6e9"
INK = "#1b1b1b"
BLUE = "#1f4fb8"

SCALES = {"HD": 2, "SD": 1}

_ids = itertools.count()


def uid(stem):
    """A gradient or filter id unique within every document built in this run."""
    return f"{stem}{next(_ids)}"


COMMON_DEFS = f"""<defs>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.45" stop-color="{GOLD}"/>
 <stop offset="0.55" stop-color="#b8902e"/><stop offset="1" stop-color="{GOLD_LIGHT}"/></linearGradient>
<linearGradient id="goldFlat" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient>
<linearGradient id="red" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#e0344f"/><stop offset="1" stop-color="{RED_DARK}"/></linearGradient>
<linearGradient id="green" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#2aa866"/><stop offset="1" stop-color="{FELT_DARK}"/></linearGradient>
<linearGradient id="dark" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#2b2418"/><stop offset="1" stop-color="#0d0a06"/></linearGradient>
<linearGradient id="cream" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#efe6cf"/></linearGradient>
<radialGradient id="felt" cx="0.5" cy="0.45" r="0.75">
 <stop offset="0" stop-color="{FELT_LIGHT}"/><stop offset="0.6" stop-color="{FELT}"/>
 <stop offset="1" stop-color="{FELT_DARK}"/></radialGradient>
<radialGradient id="shine" cx="0.5" cy="0.2" r="0.8">
 <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>
 <stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">
 <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dx="0.8" dy="1.2"/>
 <feComponentTransfer><feFuncA type="linear" slope="0.6"/></feComponentTransfer>
 <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>
</defs>"""


def text(x, y, s, size, fill=CREAM, anchor="middle", stroke=None, stroke_width=0, weight="normal", extra=""):
    """Text centred vertically on y (the baseline is placed from the font size)."""
    outline = f' stroke="{stroke}" stroke-width="{stroke_width}" paint-order="stroke" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{x:.2f}" y="{y + size * 0.36:.2f}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}"{outline} {extra}>{escape(s)}</text>')


def fitted_size(s, size, width):
    """Shrinks a font size until the text fits a width (CJK glyphs count as one em)."""
    ems = sum(1.0 if ord(c) > 0x2E80 else 0.58 for c in s)
    return min(size, width / max(ems, 1))


def rounded(x, y, w, h, r, fill, stroke=None, stroke_width=0, extra=""):
    line = f' stroke="{stroke}" stroke-width="{stroke_width}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}"{line} {extra}/>'


def panel(w, h, fill="url(#dark)", r=10, border=3):
    """A gold-framed panel filling a w x h box."""
    b = border
    return (rounded(b / 2, b / 2, w - b, h - b, r, fill, "url(#gold)", b)
            + rounded(b + 2, b + 2, w - 2 * b - 4, h - 2 * b - 4, max(r - 3, 1), "none", GOLD_DARK, 0.8))


def star(cx, cy, r, fill, stroke=None, stroke_width=0):
    pts = []
    for i in range(10):
        rad = r if i % 2 == 0 else r * 0.45
        a = -90 + i * 36
        pts.append(f"{cx + rad * cos(radians(a)):.2f},{cy + rad * sin(radians(a)):.2f}")
    line = f' stroke="{stroke}" stroke-width="{stroke_width}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{line}/>'


def document(w, h, body, scale):
    """A whole SVG document of w x h points rendered at scale pixels per point."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w * scale}" height="{h * scale}" viewBox="0 0 {w} {h}">{COMMON_DEFS}{body}</svg>')


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def store_unfiltered(path):
    """Rewrites the 8-bit RGB or RGBA PNG at path with unfiltered rows at zlib's best
    compression and no chunk but the pixels': the game's decoder reads plain rows about
    three times faster than the renderer's Paeth ones, and the bytes depend on the
    pixels alone."""
    with open(path, "rb") as f:
        header = f.read(33)[16:29]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    assert depth == 8 and colour in (2, 6) and not interlace, f"{path}: not plain 8-bit RGB(A)"
    layout = "rgba" if colour == 6 else "rgb"
    pixels = subprocess.run(["convert", path, "-depth", "8", layout + ":-"],
                            check=True, capture_output=True).stdout
    stride = width * len(layout)
    assert len(pixels) == stride * height, f"{path}: unexpected pixel count"
    rows = b"".join(b"\0" + pixels[y * stride:(y + 1) * stride] for y in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
                + png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


def render(svg, path, scale, w, h):
    """Renders an SVG document to a PNG, or to a JPEG when path ends in .jpg."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg)
        png = path if path.endswith(".png") else os.path.join(tmp, "out.png")
        subprocess.run(["rsvg-convert", "-w", str(w * scale), "-h", str(h * scale), "-o", png, src], check=True)
        if png == path:
            store_unfiltered(path)
        if path.endswith(".jpg"):
            subprocess.run(["convert", png, "-background", "black", "-flatten", "-strip",
                            "-quality", "88", path], check=True)
