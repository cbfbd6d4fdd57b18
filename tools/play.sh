#!/usr/bin/env bash
# The play command: installs what building and playing need, builds the game
# alone (no tests, no benchmarks) into build/, then starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup-deps.sh"
# A build/ the test command made keeps its tests; a new one leaves them out,
# as their libraries are not installed.
if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBACCARAT_TESTS=OFF -DBACCARAT_BENCH=OFF
fi
cmake --build "$root/build" -j"$(nproc)" --target baccarat
exec "$root/build/platform/desktop/baccarat" "$@"
