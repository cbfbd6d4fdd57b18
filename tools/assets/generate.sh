#!/usr/bin/env bash
# Regenerates every picture, sheet and sound under assets/Resources (HD, SD,
# androidSound) after installing what the generators need.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/setup.sh"
python3 "$here/make_pictures.py"
python3 "$here/make_sounds.py"
python3 "$here/make_music.py"
