#!/usr/bin/env bash
# Builds everything (the game, its libraries, the tools, the tests and the
# benchmarks) with clang into build-clang/, every warning an error as in
# every build, so the code keeps building with both compilers. It only
# builds: the suite runs once, in build/. clang 15 is the oldest clang the
# code promises to build with, so it is the one that rejects the most.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup-test-deps.sh"
CC=clang-15 CXX=clang++-15 cmake -S "$root" -B "$root/build-clang" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build-clang" -j"$(nproc)"
