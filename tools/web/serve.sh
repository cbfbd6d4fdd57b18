#!/usr/bin/env bash
# serve.sh [PORT]: builds the web page when anything changed (tools/web/build.sh),
# then serves build-web/ on this machine only and prints the game's address.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8080}"
"$root/tools/web/build.sh"
echo "The game: http://127.0.0.1:$port/baccarat.html (add ?lang=zh or ?lang=en to choose the language)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
