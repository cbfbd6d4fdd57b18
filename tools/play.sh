#!/usr/bin/env bash
# The play command: installs and builds what the game needs, then starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh"
game="$root/build/platform/desktop/baccarat"
if [ ! -x "$game" ]; then
    echo "The game is built, but its desktop window does not exist yet: there is nothing to play."
    exit 0
fi
exec "$game" "$@"
