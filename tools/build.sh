#!/usr/bin/env bash
# Installs what building and testing need, then configures and builds
# everything (the game, the tools, the tests and the benchmarks) into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup-test-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBACCARAT_TESTS=ON -DBACCARAT_BENCH=ON
cmake --build "$root/build" -j"$(nproc)"
