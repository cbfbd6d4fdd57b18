#!/usr/bin/env bash
# The test command: installs what the build needs, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh"
"$root/tools/build-clang.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
"$root/tools/web/test.sh"
"$root/tools/sanitized-test.sh"
