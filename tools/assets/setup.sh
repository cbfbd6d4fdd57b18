#!/usr/bin/env bash
# Installs the Debian packages the art and sound generators need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
    python3 librsvg2-bin imagemagick fonts-wqy-microhei
    sox libsox-fmt-all espeak-ng vorbis-tools
    fluidsynth fluid-soundfont-gm
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
