#!/usr/bin/env python3
"""Contact sheets for looking at the art as a player would: every frame of
every sheet and every picture, labelled, and the table with cards, chips,
captions, seats and buttons laid on it.

Usage: contact_sheet.py [OUT_DIR] [HD|SD]   (default build-art/contact, HD)"""

import glob
import os
import plistlib
import re
import subprocess
import sys
import tempfile

import gamedata
import table

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "assets", "Resources")


def natural(path):
    """rank2 before rank10."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", os.path.basename(path))]


def rect(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def cut_frames(res, out):
    """Crops every frame of every sheet into out/<sheet>/<frame>; returns {frame: path}."""
    paths = {}
    for plist_path in sorted(glob.glob(os.path.join(RESOURCES, res, "*.plist"))):
        with open(plist_path, "rb") as f:
            sheet = plistlib.load(f)
        texture = os.path.join(RESOURCES, res, sheet["metadata"]["textureFileName"])
        folder = os.path.join(out, os.path.basename(plist_path)[:-6])
        os.makedirs(folder, exist_ok=True)
        args = ["convert", texture]
        for name, info in sorted(sheet["frames"].items()):
            x, y, w, h = rect(info["frame"])
            paths[name] = os.path.join(folder, name)
            args += ["(", "+clone", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-write", paths[name], "+delete", ")"]
        subprocess.run(args + ["null:"], check=True)
    return paths


def montage(files, out, columns=10, tile="240x150>"):
    """Every tile of a montage is as large as its largest picture, so big ones are shown smaller."""
    subprocess.run(["montage", "-background", "#3a3a3a", "-fill", "#f0f0f0", "-pointsize", "14",
                    "-label", "%t", *files, "-tile", f"{columns}x", "-geometry", f"{tile}+6+6", out], check=True)


def table_preview(res, frames, out):
    """The felt with what the table scene lays on it, placed by the points of table.AREAS."""
    scale = 2 if res == "HD" else 1
    picture = lambda name: os.path.join(RESOURCES, res, name)
    level = gamedata.load()["baseScore"][1]
    chips = [picture(f"sjeton-{gamedata.int_to_short(level[f'jetton{k}'])}.png") for k in (1, 2, 3)]
    items = []  # (file, x, y) with x, y the top-left corner in points

    def centred(path, cx, cy, w, h):
        items.append((path, cx - w / 2, cy - h / 2))

    for kind, (x, y, w, h) in table.AREAS.items():
        centred(frames[f"{kind}Caption_zh.png"], x + w / 2, y + h / 2 - 4, w - 20, min(h - 10, 34))
    centred(frames["playerBack.png"], 205, 226, 154, 60)
    for i, chip in enumerate(chips):
        centred(chip, 170 + i * 6, 232 - i * 4, 40, 40)
        centred(chip, 400, 226 - i * 4, 40, 40)
    for i, card in enumerate(("0-1.png", "1-13.png", "3-5.png")):
        items.append((frames[card], 138 + i * 48, 62))
    for i, card in enumerate(("2-12.png", "3-10.png")):
        items.append((frames[card], 294 + i * 48, 62))
    items.append((frames["chipTray.png"], 206, 266))
    for i, chip in enumerate(chips):
        centred(chip, 236 + i * 48, 291, 40, 40)
    centred(frames["chipSelect.png"], 284, 291, 48, 48)
    for i, (x, y) in enumerate(((50, 60), (50, 160), (434, 60), (434, 160))):
        portraits = sorted(glob.glob(picture("girl-*.jpg")))
        centred(frames["portraitFrame.png"], x + 42, y + 30, 60, 60)
        centred(portraits[i % len(portraits)], x + 42, y + 30, 56, 56)
        items.append((frames["seatPlate.png"], x, y + 62))
    items += [(frames["level3Title.png"], 50, 14), (frames["countPanel.png"], 400, 12),
              (frames["btnDeal_zh.png"], 450, 276), (frames["btnRebet_zh.png"], 40, 276)]
    args = ["convert", picture("desktop.png")]
    for path, x, y in items:
        args += [path, "-geometry", f"+{round(x * scale)}+{round(y * scale)}", "-composite"]
    subprocess.run(args + [out], check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build-art", "contact")
    res = sys.argv[2] if len(sys.argv) > 2 else "HD"
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        frames = cut_frames(res, tmp)
        for sheet in sorted(os.listdir(tmp)):
            montage(sorted(glob.glob(os.path.join(tmp, sheet, "*.png")), key=natural),
                    os.path.join(out, f"sheet-{sheet}.png"), columns=14 if sheet in ("iphonePoker", "rank") else 8)
        files = os.listdir(os.path.join(RESOURCES, res))
        sheet_textures = {name[:-6] + ".png" for name in files if name.endswith(".plist")}
        singles = sorted((os.path.join(RESOURCES, res, name) for name in files
                          if not name.endswith(".plist") and name not in sheet_textures), key=natural)
        kinds = {}  # montage lines tiles up by the largest picture, so group by kind
        for p in singles:
            stem = re.split(r"[-\d.]", os.path.basename(p))[0]
            kinds.setdefault("backgrounds" if "Background" in stem or stem == "desktop" else stem, []).append(p)
        for kind, files in sorted(kinds.items()):
            montage(files, os.path.join(out, f"pictures-{kind}.png"), columns=2 if kind == "backgrounds" else 10,
                    tile="" if kind == "backgrounds" else "240x150>")
        table_preview(res, frames, os.path.join(out, "table.png"))
    print(f"contact sheets in {os.path.abspath(out)}")


if __name__ == "__main__":
    main()
