#!/usr/bin/env bash
# Installs the Debian packages that building and playing the game need: one
# compiler, CMake and the libraries the game links, and the font its texts
# are drawn in. tools/setup-test-deps.sh adds what the tests need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libjsoncpp-dev libpugixml-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-wqy-microhei
)

exec "$(dirname "$0")/install-debian-packages.sh" "${packages[@]}"
