#!/usr/bin/env bash
# metainfo-screenshots.sh
# Remakes the screenshots the AppStream metainfo shows, from the screen
# gallery at the game's own size: they live in platform/desktop/linux/screenshots/
# and the metainfo names them with their captions.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gallery="$(mktemp -d)"
trap 'rm -rf "$gallery"' EXIT
"$root/tools/screen-gallery.sh" "$gallery" > /dev/null
shots="$root/platform/desktop/linux/screenshots"
mkdir -p "$shots"
# Gallery pictures are numbered in the walk's order; they are found by their screen's name.
for pair in en/menu:menu en/tableBetting:table-betting zh/tableReveal:table-reveal \
        en/matchSelection:match-selection; do
    from="${pair%%:*}"
    picture=("$gallery/1136x640-${from%%/*}/"[0-9]*-"${from#*/}.png")
    [ -f "${picture[0]}" ] || { echo "metainfo-screenshots: no ${from} in the gallery" >&2; exit 1; }
    cp "${picture[0]}" "$shots/${pair#*:}.png"
done
ls "$shots"
