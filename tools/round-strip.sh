#!/usr/bin/env bash
# round-strip.sh OUT_DIR [ROUNDS]
# Plays rounds headless on a seeded shoe (six by default, among them 2+2,
# 2+3, 3+2 and 3+3 cards) and writes, for each of 480x320, 800x480 and
# 1136x640, a film strip OUT_DIR/strip-WxH.png: a row per round, a picture
# every 0.25 s from DEAL to betting open with its time under it. The times
# the table told go to OUT_DIR/timeline.txt, one line per event:
# "<round> <seconds since DEAL> <event>". LANG_OF_STRIP=zh plays in Chinese.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUT_DIR [ROUNDS]" >&2
    exit 2
fi
out="$1"
rounds="${2:-6}"
lang="${LANG_OF_STRIP:-en}"

"$root/tools/setup-deps.sh"
"$root/tools/install-debian-packages.sh" imagemagick
[ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target round_strip game_resources
strip="$root/build/tests/layout/round_strip"
font="$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')"

mkdir -p "$out"
for size in 480x320 800x480 1136x640; do
    frames="$out/frames-$size"
    rm -rf "$frames"
    "$strip" "$frames" "$size" "$lang" "$rounds"
    rows=()
    for round in $(seq -f '%02g' 1 "$rounds"); do
        tiles=()
        for picture in "$frames/r$round"-*.png; do
            hundredths="$(basename "$picture" .png)"
            hundredths="$((10#${hundredths#r*-}))"
            tiles+=(-label "$(printf 'r%d  %d.%02d s' "$((10#$round))" $((hundredths / 100)) $((hundredths % 100)))" "$picture")
        done
        montage -font "$font" -pointsize 12 -background '#303030' -fill '#f0f0f0' "${tiles[@]}" \
            -tile x1 -geometry 240x+3+3 "$frames/row-$round.png"
        rows+=("$frames/row-$round.png")
    done
    convert -background '#303030' "${rows[@]}" -gravity West -append +repage "$out/strip-$size.png"
    echo "$out/strip-$size.png"
done
# The table's times do not depend on the screen.
cp "$out/frames-800x480/timeline.txt" "$out/timeline.txt"
for size in 480x320 1136x640; do
    cmp -s "$out/timeline.txt" "$out/frames-$size/timeline.txt" ||
        echo "note: the timeline at $size differs from 800x480's" >&2
done
echo "$out/timeline.txt"
