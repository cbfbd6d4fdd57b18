#!/usr/bin/env bash
# serve.sh [PORT]: builds the web page when anything changed (tools/web/build.sh),
# then serves its site, build-web/dist/ and nothing else, on this machine only
# (as a static host would: MIME types, compressed siblings, no listings) and
# prints the game's address.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8080}"
"$root/tools/web/build.sh"
echo "The game: http://127.0.0.1:$port/ (add ?lang=zh or ?lang=en to choose the language)"
exec /usr/bin/python3 "$root/tools/web/static_server.py" "$root/build-web/dist" --port "$port"
