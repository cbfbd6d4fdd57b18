#!/usr/bin/env bash
# Peak resident memory of long headless sessions at 1136x640 (every screen,
# matches at the table, back to the main menu), measured by /usr/bin/time:
# sessions of 10, 60 and 100 rounds, so that a peak that still grows after
# round 10 shows; the 100-round session's own readings every ten rounds are
# printed too. Goal: at most 60 MB, the same at 100 rounds as at 10.
#   bench/session/memory.sh [build dir]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
program="$build/bench/session/bench_session"
[[ -x "$program" ]] || { echo "memory.sh: build bench_session first ($program)" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for rounds in 10 60 100; do
    rm -rf "${data:?}"/*
    /usr/bin/time -f '%M' -o "$data/peak" "$program" --rounds "$rounds" --size 1136x640 \
        --data-dir "$data" > "$data/session.log" 2> "$data/errors.log"
    if [[ "$rounds" == 100 ]]; then sed "s/^/  /" "$data/session.log"; else tail -1 "$data/session.log" | sed "s/^/  /"; fi
    awk -v rounds="$rounds" '{ printf "rounds %3d: peak RSS %.1f MB\n", rounds, $1 / 1024 }' "$data/peak"
done
