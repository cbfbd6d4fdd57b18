#!/usr/bin/env bash
# test_package.sh BUILD_DIR
# Packs the built game into a .deb, unpacks it into a scratch root as dpkg
# would install it, checks the desktop files, the icons and the bundle are
# where a Linux desktop looks for them, and starts the installed program
# headless for a frame: it must find its bundle from its own location.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
deb="$(ls "$scratch"/deb/*.deb)"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || { echo "no SDL in Depends"; exit 1; }
dpkg -x "$deb" "$scratch/root"

usr="$scratch/root/usr"
id=com.vexmoor.baccarat
for file in bin/baccarat share/baccarat/config.dat share/baccarat/language.txt \
        share/baccarat/interfaceiPhone/mainInterface.ccbi share/baccarat/HD/buttons.plist \
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
    [ -f "$usr/$file" ] || { echo "missing $file"; exit 1; }
done
for size in 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || { echo "no ${size}px icon"; exit 1; }
done
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$usr/share/applications/$id.desktop"

"$usr/bin/baccarat" --headless --frames 1 --data-dir "$scratch/data" --screenshot "$scratch/frame.png"
[ -s "$scratch/frame.png" ] || { echo "no frame drawn"; exit 1; }
[ -f "$scratch/data/custom.dat" ] || { echo "the installed game kept no records"; exit 1; }
echo "package installs and starts"
