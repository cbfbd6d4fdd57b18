#!/usr/bin/env bash
# Start-up: milliseconds from launching the program to its first frame on
# the screen, the game's main menu against a bare SDL program that loads and
# draws one picture, taken in turns; headless, then in a window (under Xvfb
# when there is no display). Prints, per mode, the min / median / max of
# each program and of the ratio game / bare of each turn, against the goal:
# at most 1.4x headless and 1.15x in a window.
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
(( runs >= 5 )) || { echo "startup.sh: at least 5 runs" >&2; exit 2; }
data="$(mktemp -d)"
cleanup() {
    rm -rf "$data"
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$root/bench/virtual-display.sh"

launch() {  # program args... : prints the first-frame milliseconds
    BENCH_LAUNCH_NS="$(date +%s%N)" "$@" 2>/dev/null | awk '/first frame/ { print $4 }'
}

spread() {  # label, unit: min / median / max of the numbers on stdin
    sort -n | awk -v l="$1" -v u="$2" '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "  %-8s min %7.2f%s  median %7.2f%s  max %7.2f%s\n", l, v[1], u, m, u, v[NR], u }'
}

measure() {  # label, goal, extra args...
    local label="$1" goal="$2"
    shift 2
    : > "$data/turns"
    launch "$game" --data-dir "$data/home" "$@" > /dev/null  # files cached, custom.dat made
    for ((i = 0; i < runs; ++i)); do
        local b g
        b="$(launch "$bare" "$picture" "$@")"
        g="$(launch "$game" --data-dir "$data/home" "$@")"
        echo "$b $g" >> "$data/turns"
    done
    echo "$label ($runs runs; load $(cut -d' ' -f1-3 /proc/loadavg))"
    awk '{ print $1 }' "$data/turns" | spread "bare SDL" " ms"
    awk '{ print $2 }' "$data/turns" | spread "game" " ms"
    awk '{ print $2 / $1 }' "$data/turns" | spread "ratio" "x"
    awk '{ print $2 / $1 }' "$data/turns" | sort -n |
        awk -v goal="$goal" '{ v[NR] = $1 }
            END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                  printf "  goal     median ratio at most %.2fx: %s\n", goal, m <= goal ? "met" : "missed" }'
}

measure headless 1.4
[[ -n "${DISPLAY:-}" ]] || open_virtual_display startup.sh :87
measure window 1.15 --window
