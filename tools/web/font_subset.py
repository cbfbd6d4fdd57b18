#!/usr/bin/python3
"""The font the web page draws the game's own texts with: the default font cut
down to the characters of the game's texts (the translations, the scene files,
the game data and the string literals of the game's code) and printable ASCII.
Fails, naming them, when a text of the game has a character the cut font
cannot draw, so no text of the game is ever drawn without its glyphs.

font_subset.py --font FULL --out CUT [--source-dir DIR ...] [--text-file FILE ...]
"""
import argparse
import io
import pathlib
import re
import sys

from fontTools import subset, ttLib

# A C or C++ string literal on one line (escapes kept as written).
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def game_characters(text_files, source_dirs):
    """Every character the game may draw from its own texts."""
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for path in text_files:
        characters |= set(pathlib.Path(path).read_text(encoding="utf-8"))
    for folder in source_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*.cpp")):
            for literal in LITERAL.findall(path.read_text(encoding="utf-8")):
                characters |= set(literal)
    return {c for c in characters if c.isprintable() or c == "\u3000"}


def cut_font(full, characters):
    font = ttLib.TTFont(full, fontNumber=0)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(sorted(characters)))
    cutter.subset(font)
    return font


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--font", required=True, help="the full font (a .ttf or .ttc)")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the cut font to write")
    parser.add_argument("--text-file", action="append", default=[], help="a file of the game's texts")
    parser.add_argument("--source-dir", action="append", default=[], help="a folder of the game's code")
    args = parser.parse_args()

    characters = game_characters(args.text_file, args.source_dir)
    font = cut_font(args.font, characters)
    drawn = set(chr(code) for code in font.getBestCmap())
    missing = sorted(c for c in characters - drawn if not c.isspace())
    if missing:
        shown = " ".join(f"{c} (U+{ord(c):04X})" for c in missing[:20])
        print(f"font_subset: the game's texts have characters {args.font} cannot draw: {shown}", file=sys.stderr)
        return 1
    buffer = io.BytesIO()
    font.save(buffer)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(buffer.getvalue())
    print(f"font_subset: {len(characters)} characters, {len(buffer.getvalue())} bytes in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
