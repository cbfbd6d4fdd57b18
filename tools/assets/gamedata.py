"""What the pictures take from the game data (assets/data/config.json): chip
values, portrait numbers and achievement badge names."""

import json
import os
import re

CONFIG = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "data", "config.json")

_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', re.S)


def load(path=CONFIG):
    """Reads the commented JSON the game's store accepts."""
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    return json.loads(_COMMENT.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", raw))


def int_to_short(v):
    """The chip label and picture-name form of a chip value: 1500 -> 1K, 2500000 -> 2M."""
    for limit, div, unit in ((999_999_999, 1_000_000_000, "G"), (999_999, 1_000_000, "M"), (999, 1000, "K")):
        if v > limit:
            return f"{v // div}{unit}"
    return str(v)


def chip_values(config):
    """Every distinct chip value of every level, smallest first."""
    values = {level.get(f"jetton{k}", 0) for level in config.get("baseScore", [])
              if isinstance(level, dict) for k in (1, 2, 3)}
    return sorted(v for v in values if v > 0)


def portrait_ids(config):
    return sorted({p["id"] for p in config.get("computerUser", [])})


def achievement_pics(config):
    """(badge file, achievement identifier) in display order."""
    return [(a["pic"], a["name"]) for a in config.get("achievement", [])]
