#!/usr/bin/env bash
# Builds the game, its libraries and the tools with clang into build-clang/,
# every warning an error, so the code keeps building with both compilers. It
# only builds, and leaves out the tests and benchmarks (the sanitized clang
# build compiles the tests): the suite runs once, in build/. clang 15 is the
# oldest clang the code promises to build with, so it is the one that
# rejects the most.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup-test-deps.sh"
CC=clang-15 CXX=clang++-15 cmake -S "$root" -B "$root/build-clang" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBACCARAT_TESTS=OFF -DBACCARAT_BENCH=OFF
cmake --build "$root/build-clang" -j"$(nproc)"
