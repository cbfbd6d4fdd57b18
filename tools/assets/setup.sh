#!/usr/bin/env bash
# Installs the Debian packages the art and sound generators need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
    python3 librsvg2-bin imagemagick fonts-wqy-microhei
    sox libsox-fmt-all espeak-ng vorbis-tools
    fluidsynth fluid-soundfont-gm
)

exec "$(dirname "$0")/../install-debian-packages.sh" "${packages[@]}"
