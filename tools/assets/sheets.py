"""Frames, sprite sheets and single pictures: packs frames on a skyline, draws a
whole sheet as one SVG (so both resolutions are rendered from vectors), and
writes the frame list as an XML property list (format 2) for each resolution."""

import os
from dataclasses import dataclass

import svgkit

PAD = 2  # points between frames, so filtered edges never bleed into a neighbour
MAX_WIDTH = 1000  # points, either side; keeps HD sheets within 2048 pixels


@dataclass
class Frame:
    name: str
    w: int  # size in points
    h: int
    body: str  # SVG drawn in the box (0, 0) to (w, h)


def place(body, x, y, w, h):
    """Draws a frame body into a box of a larger document, clipped to the box."""
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" overflow="hidden">{body}</svg>'


def skyline(frames, limit):
    """Skyline packing, tallest first, in a sheet at most `limit` points wide:
    each frame goes where its top lies lowest (then leftmost) on the outline of
    the frames placed so far. Returns ({name: (x, y)}, width, height) in points."""
    outline = [(PAD, limit - PAD, PAD)]  # (x, width, y): the lowest free height along x
    spots, width, height = {}, 0, 0
    for f in sorted(frames, key=lambda f: (-f.h, -f.w, f.name)):
        best = None
        for i, (x, _, _) in enumerate(outline):
            if x + f.w + PAD > limit:
                break
            top, covered, j = 0, 0, i
            while covered < f.w + PAD and j < len(outline):
                top, covered, j = max(top, outline[j][2]), covered + outline[j][1], j + 1
            if covered >= f.w + PAD and (best is None or (top, x) < best[:2]):
                best = (top, x)
        y, x = best
        spots[f.name] = (x, y)
        width, height = max(width, x + f.w + PAD), max(height, y + f.h + PAD)
        outline = raise_outline(outline, x, f.w + PAD, y + f.h + PAD)
    return spots, width, height


def raise_outline(outline, x, w, y):
    """The outline with the span x .. x + w raised to height y."""
    out = []
    for sx, sw, sy in outline:
        if sx + sw <= x or sx >= x + w:
            out.append((sx, sw, sy))
            continue
        if sx < x:
            out.append((sx, x - sx, sy))
        if sx + sw > x + w:
            out.append((x + w, sx + sw - x - w, sy))
    out.append((x, w, y))
    out.sort()
    merged = [out[0]]
    for sx, sw, sy in out[1:]:
        px, pw, py = merged[-1]
        if py == sy and px + pw == sx:
            merged[-1] = (px, pw + sw, py)
        else:
            merged.append((sx, sw, sy))
    return merged


def pack(frames):
    """The skyline packing of the smallest sheet over the widths the widest
    frame allows, up to MAX_WIDTH: every byte of a sheet is decoded on loading."""
    widest = max(f.w for f in frames) + 2 * PAD
    packings = [skyline(frames, limit) for limit in range(widest, max(widest, MAX_WIDTH) + 1, 4)]
    fitting = [p for p in packings if p[2] <= MAX_WIDTH] or packings[-1:]
    return min(fitting, key=lambda p: (p[1] * p[2], max(p[1], p[2])))


def plist(frames, spots, texture, size, scale):
    def entry(f):
        x, y = spots[f.name]
        w, h = f.w * scale, f.h * scale
        return (f"\t\t<key>{f.name}</key>\n\t\t<dict>\n"
                f"\t\t\t<key>frame</key>\n\t\t\t<string>{{{{{x * scale},{y * scale}}},{{{w},{h}}}}}</string>\n"
                f"\t\t\t<key>offset</key>\n\t\t\t<string>{{0,0}}</string>\n"
                f"\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
                f"\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{{{0,0}},{{{w},{h}}}}}</string>\n"
                f"\t\t\t<key>sourceSize</key>\n\t\t\t<string>{{{w},{h}}}</string>\n\t\t</dict>\n")
    body = "".join(entry(f) for f in sorted(frames, key=lambda f: f.name))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n\t<key>frames</key>\n\t<dict>\n' + body + '\t</dict>\n'
            '\t<key>metadata</key>\n\t<dict>\n'
            '\t\t<key>format</key>\n\t\t<integer>2</integer>\n'
            f'\t\t<key>realTextureFileName</key>\n\t\t<string>{texture}</string>\n'
            f'\t\t<key>size</key>\n\t\t<string>{{{size[0] * scale},{size[1] * scale}}}</string>\n'
            f'\t\t<key>textureFileName</key>\n\t\t<string>{texture}</string>\n'
            '\t</dict>\n</dict>\n</plist>\n')


def write_sheet(root, name, frames):
    """Writes <name>.png and <name>.plist into HD/ and SD/ under root."""
    names = [f.name for f in frames]
    assert len(names) == len(set(names)), f"duplicate frame in {name}"
    spots, w, h = pack(frames)
    body = "".join(place(f.body, *spots[f.name], f.w, f.h) for f in frames)
    for res, scale in svgkit.SCALES.items():
        svgkit.render(svgkit.document(w, h, body, scale), os.path.join(root, res, name + ".png"), scale, w, h)
        with open(os.path.join(root, res, name + ".plist"), "w", encoding="utf-8") as f:
            f.write(plist(frames, spots, name + ".png", (w, h), scale))


def write_picture(root, frame):
    """Writes one picture (PNG or JPEG by its name) into HD/ and SD/ under root."""
    for res, scale in svgkit.SCALES.items():
        svgkit.render(svgkit.document(frame.w, frame.h, frame.body, scale),
                      os.path.join(root, res, frame.name), scale, frame.w, frame.h)
