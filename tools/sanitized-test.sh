#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer:
# a clang build of its own in build-asan/, then ctest there. The JVM bridge
# test is left out: a JVM cannot load a library built with the sanitizers;
# so is the package's test: a sanitized build is never packed, and packing
# and checking its instrumented program outlasts the test's time.
# The tests of a real window run without the leak check: Mesa's software GL
# driver, which SDL loads for an offscreen window and unloads at its end,
# leaks a few allocations of its own that cannot be told apart.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
"$root/tools/setup-test-deps.sh"
"$root/tools/configure-sanitized.sh" "$build"
cmake --build "$build" -j"$(nproc)"
window_tests='^(WindowedDriverTest|Sizes/ResizedWindowTest|DrawableWindowTest)\.'
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E "^java_bridge\$|^desktop_package_installs_and_starts\$|$window_tests" "$@"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -R "$window_tests" "$@"
