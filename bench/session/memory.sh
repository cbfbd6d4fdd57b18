#!/usr/bin/env bash
# Resident memory of long headless sessions at 1136x640 (every screen, matches
# at the table with its pop-ups, back to the main menu), RUNS runs (default 5)
# of ROUNDS rounds each (default 30), min / median / max over the runs:
#   peak    the session's peak resident memory (/usr/bin/time)
#   floor   resident at the table after its first round, before any pop-up
#   table   the highest of the readings at the table every ten rounds
#   over    table - floor
#   setup, help  the median frame (ms) that opens that pop-up
#                again, its sheets read anew from their files
# Goals: peak at most 45 MB; the table within 5 MB of its floor; a pop-up
# opened again no slower than the reference's.
# Given a reference build, its sessions run in turn with this build's and the
# medians' ratios (this / reference) are printed.
#   bench/session/memory.sh [build dir] [reference build dir]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
reference="${2:-}"
runs="${RUNS:-5}"
rounds="${ROUNDS:-30}"
builds=("$build")
[[ -n "$reference" ]] && builds+=("$reference")
for index in "${!builds[@]}"; do
    dir="${builds[$index]}"
    [[ -x "$dir/bench/session/bench_session" ]] ||
        { echo "memory.sh: build bench_session first ($dir)" >&2; exit 1; }
    builds[$index]="$(cd "$dir" && pwd)"  # the sessions run elsewhere
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One session of `build` (index $1): appends "peak floor table over setup help" to $work/figures.$1.
session() {
    local data="$work/data"
    rm -rf "$data" && mkdir -p "$data"
    (cd "$work" && /usr/bin/time -f '%M' -o "$work/peak" "${builds[$1]}/bench/session/bench_session" \
        --rounds "$rounds" --size 1136x640 --data-dir "$data" > "$work/session.log" 2> "$work/errors.log") || {
        echo "memory.sh: a session of ${builds[$1]} failed:" >&2
        tail -3 "$work/errors.log" >&2
        [[ -f "$work/session-failed.png" ]] && mv "$work/session-failed.png" /tmp/ &&
            echo "its last frame: /tmp/session-failed.png" >&2
        exit 1
    }
    awk -v peak="$(cat "$work/peak")" '
        $1 == "table" && floor == "" { floor = $4 }
        $1 == "round" && $4 > table { table = $4 }
        $1 == "opening" && $2 == "btnSetup.png:" { setup = $9 }
        $1 == "opening" && $2 == "btnHelp.png:" { help = $9 }
        END { printf "%.1f %.1f %.1f %.1f %.1f %.1f\n", peak / 1024, floor, table, table - floor, setup, help }
    ' "$work/session.log" >> "$work/figures.$1"
}

for ((run = 0; run < runs; ++run)); do
    for index in "${!builds[@]}"; do session "$index"; done
done

echo "1136x640, $runs runs of $rounds rounds, MB (setup, help: ms), min / median / max (load: $(cut -d' ' -f1-3 /proc/loadavg))"
for index in "${!builds[@]}"; do
    echo "${builds[$index]}:"
    for column in 1 2 3 4 5 6; do
        name=$(echo peak floor table over setup help | cut -d' ' -f"$column")
        cut -d' ' -f"$column" "$work/figures.$index" | sort -g |
            awk -v name="$name" '{ v[NR] = $1 }
                END { printf "  %-5s %5.1f / %5.1f / %5.1f\n", name, v[1], v[int((NR + 1) / 2)], v[NR] }' |
            tee -a "$work/medians.$index"
    done
done
if [[ -n "$reference" ]]; then
    echo "ratios of the medians (this / reference):"
    paste -d' ' "$work/medians.0" "$work/medians.1" |
        awk '{ printf "  %-5s %.2f\n", $1, ($10 != 0 ? $4 / $10 : 0) }'
fi
