#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer:
# a clang build of its own in build-asan/, then ctest there. The JVM bridge
# test is left out: a JVM cannot load a library built with the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
"$root/tools/setup-deps.sh"
"$root/tools/configure-sanitized.sh" "$build"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E '^java_bridge$' "$@"
