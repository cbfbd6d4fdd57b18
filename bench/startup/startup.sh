#!/usr/bin/env bash
# Start-up: milliseconds from launching the program to its first frame on
# the screen, the game's main menu against a bare SDL program that loads and
# draws one picture, taken in turns; headless, then in a window (under Xvfb
# when there is no display). Prints the medians and the ratio; goal: at most 2x.
#   bench/startup/startup.sh [build dir] [runs]   (defaults: build, 15)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-15}"
bare="$build/bench/startup/bench_bare_sdl"
game="$build/bench/startup/bench_first_frame"
picture="$build/Resources/HD/mainBackground.png"
for program in "$bare" "$game"; do
    [[ -x "$program" ]] || { echo "startup.sh: build $program first" >&2; exit 1; }
done
data="$(mktemp -d)"
cleanup() {
    rm -rf "$data"
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

launch() {  # program args... : prints the first-frame milliseconds
    BENCH_LAUNCH_NS="$(date +%s%N)" "$@" 2>/dev/null | awk '/first frame/ { print $4 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # label, extra args...
    local label="$1"
    shift
    : > "$data/bare"
    : > "$data/game"
    launch "$game" --data-dir "$data/home" "$@" > /dev/null  # files cached, custom.dat made
    for ((i = 0; i < runs; ++i)); do
        launch "$bare" "$picture" "$@" >> "$data/bare"
        launch "$game" --data-dir "$data/home" "$@" >> "$data/game"
    done
    local b g
    b="$(median < "$data/bare")"
    g="$(median < "$data/game")"
    awk -v l="$label" -v b="$b" -v g="$g" \
        'BEGIN { printf "%-9s bare SDL %6.1f ms   game %6.1f ms   ratio %.2fx\n", l, b, g, g / b }'
}

measure headless
if [[ -z "${DISPLAY:-}" ]]; then
    command -v Xvfb > /dev/null || { echo "window    skipped: no display and no Xvfb"; exit 0; }
    Xvfb :87 -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:87
    sleep 1
fi
measure window --window
