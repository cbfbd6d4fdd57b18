#!/usr/bin/env bash
# run.sh [GESTURES] [PER_RUN] [JOBS]
# The monkey's long run: runs of PER_RUN gestures (default 1000), seeds 1, 2,
# ... over both languages, the three sizes and a fresh, a rich or a broke record, JOBS
# at a time (default 4), until GESTURES gestures (default 100000) are made.
# Each run's line of figures goes to build/monkey/summary.txt, its faults to
# build/monkey/faults.txt and its gestures to build/monkey/replay-SEED.txt (a
# script for `baccarat --headless --script`). Prints the totals; exits 1 when
# a run found a fault. FIRST_SEED (default 1) and MONKEY_OUT (default
# build/monkey) let several runs share the work.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
total="${1:-100000}"
per_run="${2:-1000}"
jobs="${3:-4}"
first_seed="${FIRST_SEED:-1}"
out="${MONKEY_OUT:-$root/build/monkey}"
cmake --build "$root/build" --target baccarat-monkey -j"$jobs" >/dev/null
rm -rf "$out"
mkdir -p "$out"

# One run: seed, language, size and record.
run_one() {
    local seed=$1 lang=$2 size=$3 record=$4
    "$root/build/tests/monkey/baccarat-monkey" --seed "$seed" --gestures "$per_run" --lang "$lang" \
        --size "$size" --record "$record" --data-dir "$out/data-$seed" --replay "$out/replay-$seed.txt" \
        >"$out/summary-$seed.txt" 2>"$out/faults-$seed.txt" || true
    rm -rf "$out/data-$seed"
    [ -s "$out/faults-$seed.txt" ] || rm -f "$out/faults-$seed.txt" "$out/replay-$seed.txt"
}
export -f run_one
export root out per_run

languages=(en zh)
sizes=(480x320 800x480 1136x640)
runs=$(((total + per_run - 1) / per_run))
for seed in $(seq "$first_seed" $((first_seed + runs - 1))); do
    records=(fresh rich broke)
    record=${records[$(((seed / 6) % 3))]}
    echo "$seed ${languages[$((seed % 2))]} ${sizes[$(((seed / 2) % 3))]} $record"
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _
cat "$out"/summary-*.txt | sort -n -k2 > "$out/summary.txt"
cat "$out"/faults-*.txt > "$out/faults.txt" 2>/dev/null || true
rm -f "$out"/summary-*.txt "$out"/faults-*.txt

awk '{ for (i = 1; i < NF; ++i) if ($i ~ /^(taps|drags|holds|frames|rounds|matches|gifts|days|quit|faults)$/) sum[$i] += $(i + 1) }
     END { printf "runs %d", NR; for (k in sum) printf " %s %d", k, sum[k]; printf "\n" }' "$out/summary.txt"
echo "screens: $(grep -o 'screens .*' "$out/summary.txt" | tr ', ' '\n\n' | grep -v '^screens$' | sort -u | tr '\n' ' ')"
echo "highest level: $(grep -o 'highest-level [0-9]*' "$out/summary.txt" | awk '{print $2}' | sort -n | tail -1)"
if [ -s "$out/faults.txt" ]; then
    echo "faults (build/monkey/faults.txt):"
    head -20 "$out/faults.txt"
    exit 1
fi
