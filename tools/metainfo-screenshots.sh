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
for pair in en/01-menu:menu en/15-tableBetting:table-betting zh/17-tableReveal:table-reveal \
        en/04-matchSelection:match-selection; do
    from="${pair%%:*}"
    cp "$gallery/1136x640-${from%%/*}/${from#*/}.png" "$shots/${pair#*:}.png"
done
ls "$shots"
