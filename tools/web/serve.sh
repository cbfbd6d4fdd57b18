#!/usr/bin/env bash
# serve.sh [PORT]: serves build-web/ on this machine only and prints the
# game's address. Build it first with tools/web/build.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8080}"
if [ ! -f "$root/build-web/baccarat.html" ]; then
    echo "serve: no build-web/baccarat.html; run tools/web/build.sh first" >&2
    exit 1
fi
echo "The game: http://127.0.0.1:$port/baccarat.html (add ?lang=zh or ?lang=en to choose the language)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
