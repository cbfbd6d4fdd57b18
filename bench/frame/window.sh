#!/usr/bin/env bash
# Frame cost in a window: the stage's sprites against a bare SDL program that
# draws the same sprites with SDL_RenderCopy, at 100, 500 and 2,000 sprites,
# taken in turns under one Xvfb (Mesa's OpenGL in software, no vsync), pinned
# to one core. Prints, per count, both programs' microseconds a frame (min /
# median / max over the runs) and the ratio of the medians (goal: at most 1.0).
#   bench/frame/window.sh [build dir] [runs]   (defaults: build, 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
bare="$build/bench/frame/bench_bare_window_sprites"
game="$build/bench/frame/bench_stage_window_sprites"
for program in "$bare" "$game"; do
    [[ -x "$program" ]] || { echo "window.sh: build $program first" >&2; exit 1; }
done
data="$(mktemp -d)"
xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
# shellcheck source=bench/virtual-display.sh
source "$root/bench/virtual-display.sh"
open_virtual_display window.sh :89

frame_us() { taskset -c 0 "$@" 2> /dev/null | awk '/a frame/ { print $(NF - 3) }'; }
stats() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f %.1f\n", v[1], m, v[NR] }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for sprites in 100 500 2000; do
    : > "$data/bare"
    : > "$data/stage"
    for ((i = 0; i < runs; ++i)); do
        frame_us "$bare" "$sprites" >> "$data/bare"
        frame_us "$game" "$sprites" >> "$data/stage"
    done
    read -r bmin bmed bmax < <(stats < "$data/bare")
    read -r smin smed smax < <(stats < "$data/stage")
    awk -v n="$sprites" -v bmin="$bmin" -v bmed="$bmed" -v bmax="$bmax" \
        -v smin="$smin" -v smed="$smed" -v smax="$smax" 'BEGIN {
        printf "%5d sprites   bare SDL %8.1f / %8.1f / %8.1f us   stage %8.1f / %8.1f / %8.1f us   ratio %.2f\n",
               n, bmin, bmed, bmax, smin, smed, smax, smed / bmed }'
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
