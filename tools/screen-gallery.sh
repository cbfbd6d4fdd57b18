#!/usr/bin/env bash
# screen-gallery.sh OUT_DIR
# Plays the game headless (the menus, every pop-up, the match results and a
# scripted round at the table) and writes, for each of 480x320, 800x480 and
# 1136x640, one contact sheet OUT_DIR/gallery-WxH.png of every screen in
# English and Chinese side by side. The single pictures stay in
# OUT_DIR/WxH-en/ and OUT_DIR/WxH-zh/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 1 ]; then
    echo "usage: $0 OUT_DIR" >&2
    exit 2
fi
out="$1"

"$root/tools/setup-test-deps.sh"
"$root/tools/install-debian-packages.sh" imagemagick
[ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target screen_gallery game_resources
gallery="$root/build/tests/layout/screen_gallery"
font="$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')"

mkdir -p "$out"
for size in 480x320 800x480 1136x640; do
    for lang in en zh; do
        rm -rf "${out:?}/$size-$lang"
        mkdir -p "$out/$size-$lang"
        "$gallery" "$out/$size-$lang" "$size" "$lang"
    done
    tiles=()
    for picture in "$out/$size-en"/*.png; do
        name="$(basename "$picture" .png)"
        tiles+=(-label "${name#*-} (en)" "$picture" -label "${name#*-} (zh)" "$out/$size-zh/$name.png")
    done
    montage -font "$font" -pointsize 14 -background '#303030' -fill '#f0f0f0' "${tiles[@]}" \
        -tile 6x -geometry "$size+6+6" "$out/gallery-$size.png"
    echo "$out/gallery-$size.png"
done
