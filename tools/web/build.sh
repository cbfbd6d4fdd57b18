#!/usr/bin/env bash
# The game for web browsers: installs Emscripten and what the build needs,
# builds the libraries for it (once; see libraries.sh), and builds the page
# into build-web/: baccarat.html, .js, .wasm and .data. Serve it with serve.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tools/web"

"$root/tools/install-debian-packages.sh" \
    emscripten node-acorn dpkg-dev cmake make fonts-wqy-microhei python3-fonttools brotli
"$here/add-deb-src.sh"
prefix="$("$here/libraries.sh" | tail -n 1)"

# emcc's optimiser needs acorn, which Debian keeps here for its own node.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DBACCARAT_TESTS=OFF -DBACCARAT_BENCH=OFF -DBACCARAT_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$root/build-web" -j"${BACCARAT_WEB_JOBS:-$(nproc)}"
echo "Built $root/build-web/baccarat.html"
