#!/usr/bin/env bash
# mix-peak.sh [OUT_DIR]
# Plays a match headless at real time with SDL's disk audio driver, so that
# what a player would hear is written to OUT_DIR/mix.raw: the main menu's
# music, PLAY while it plays (the menu, the loading bar and the table follow
# one another), sixteen chips on four areas, a deal, REBET (sixteen chips set
# down at once), then auto-play of 10 rounds with those bets. Prints the peak
# of the mix in dBFS and the longest silence across the scene changes (sox),
# and fails when the peak is above -1 dBFS or the music breaks off for more
# than 0.3 s. Takes about two minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$(mktemp -d)}"
mkdir -p "$out"

"$root/tools/install-debian-packages.sh" sox
[ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j6 --target baccarat game_resources

# Design points of a 568 x 320 screen (1136 x 640 pixels).
script="$out/match.txt"
{
    echo "tap 7 284 200"    # PLAY, 2 s into the menu's first track
    # Four chips each on the Tie, the Banker and the pairs, a tenth of a second apart.
    awk 'BEGIN { split("284 141,363 85,400 141,168 141", spots, ",");
                 for (i = 0; i < 16; ++i) printf "tap %.1f %s\n", 11 + i / 10, spots[int(i / 4) + 1] }'
    echo "tap 13 524 20"    # DEAL
    echo "tap 23 420 46"    # REBET: the sixteen chips again
    echo "tap 24 356 232"   # AUTO
    echo "tap 24.5 236 232" # 10 rounds
} > "$script"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" \
    "$root/build/platform/desktop/baccarat" --headless --sound --data-dir "$(mktemp -d)" \
    --size 1136x640 --lang en --seconds 117 --script "$script" --audio-record "$out/requests.txt"

# The device's format: 44.1 kHz, signed 16 bits, stereo.
peak=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/mix.raw" -n stat 2>&1 |
    awk '/Maximum amplitude/ { if ($3 > m) m = $3 } /Minimum amplitude/ { if (-$3 > m) m = -$3 } END { print m }')
db=$(awk -v p="$peak" 'BEGIN { if (p <= 0) print "-inf"; else printf "%.2f", 20 * log(p) / log(10) }')
seconds=$(awk -v b="$(stat -c %s "$out/mix.raw")" 'BEGIN { printf "%.0f", b / 44100 / 4 }')
echo "mix: ${seconds} s, peak ${db} dBFS (${out}/mix.raw)"
# From the menu's music (6 s) to the table (12 s): the longest run of samples
# below -60 dBFS on both channels.
gap=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/mix.raw" -t dat - trim 6 =12 |
    awk '!/^;/ { if ($2 < 0.001 && $2 > -0.001 && $3 < 0.001 && $3 > -0.001) { if (++run > most) most = run } else run = 0 }
         END { printf "%.3f", most / 44100 }')
echo "longest silence across the scene changes: ${gap} s"
awk -v p="$peak" 'BEGIN { exit !(p <= 0.891) }' || { echo "the mix reaches above -1 dBFS" >&2; exit 1; }
awk -v g="$gap" 'BEGIN { exit !(g <= 0.3) }' || { echo "the music breaks off for over 0.3 s" >&2; exit 1; }
