#!/usr/bin/env bash
# test_package.sh SOURCE_DIR BUILD_DIR VERSION
# Packs the built game into a .deb and checks it as Debian would: lintian
# with the Debian profile finds no error and no warning, the desktop entry
# and the metainfo validate, the version is the project's in the package,
# its changelog and its metainfo. Then unpacks it into a scratch root as dpkg
# would install it, checks the files are where a Linux desktop looks for
# them, and starts the installed program headless for a frame: it must find
# its bundle from its own location. The screenshots the metainfo names are
# in the source tree, of the size it gives. Exits 77 (skipped) without lintian.
set -euo pipefail
source="$1"
build="$2"
version="$3"
if ! command -v lintian > /dev/null; then
    echo "lintian is not installed (tools/setup-test-deps.sh installs it): the package is not checked"
    exit 77
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
deb="$(ls "$scratch"/deb/*.deb)"
# lintian also reads the manual page (through man) and the copyright file.
if ! lintian --profile debian --fail-on error,warning "$deb" > "$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log"
    fail "lintian finds errors or warnings"
fi

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is not version $version"
dpkg-deb -f "$deb" Section | grep -qx games || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "no SDL in Depends"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-mixer-2.0-0' || fail "no SDL_mixer in Depends"
dpkg -x "$deb" "$scratch/root"

usr="$scratch/root/usr"
id=com.vexmoor.baccarat
for file in games/baccarat share/games/baccarat/config.dat share/games/baccarat/language.txt \
        share/games/baccarat/interfaceiPhone/mainInterface.ccbi share/games/baccarat/HD/buttons.plist \
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/baccarat.6.gz \
        share/doc/baccarat/copyright share/doc/baccarat/changelog.gz; do
    [ -f "$usr/$file" ] || fail "missing $file"
done
for size in 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done
[ ! -e "$usr/bin" ] || fail "a game goes in /usr/games, not /usr/bin"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$usr/share/applications/$id.desktop"
grep -qx "StartupWMClass=$id" "$usr/share/applications/$id.desktop" || fail "the launcher names no window class"
zcat "$usr/share/doc/baccarat/changelog.gz" | head -1 | grep -q "^baccarat ($version) " ||
    fail "the changelog does not open with $version"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version"

# Each screenshot: "NAME.png WIDTH HEIGHT" from the metainfo, the PNG's own size from its header.
sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/]*\)</image>#\3 \1 \2#p' \
        "$usr/share/metainfo/$id.metainfo.xml" > "$scratch/shots"
[ -s "$scratch/shots" ] || fail "the metainfo shows no screenshot"
while read -r name width height; do
    png="$source/platform/desktop/linux/screenshots/$name"
    [ -f "$png" ] || fail "no screenshot $name in the tree"
    read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
    [ $(((w3 << 24) + (w2 << 16) + (w1 << 8) + w0)) -eq "$width" ] &&
        [ $(((h3 << 24) + (h2 << 16) + (h1 << 8) + h0)) -eq "$height" ] ||
        fail "$name is not ${width}x$height"
done < "$scratch/shots"

"$usr/games/baccarat" --version | grep -qx "baccarat $version" || fail "the installed program is not $version"
# The launcher's command finds the program where Debian's PATH has the games.
launch="$(sed -n 's/^Exec=//p' "$usr/share/applications/$id.desktop")"
PATH="$usr/games:/usr/bin:/bin" $launch --version | grep -qx "baccarat $version" ||
    fail "the desktop entry's Exec ($launch) does not start the installed game"
"$usr/games/baccarat" --headless --frames 1 --data-dir "$scratch/data" --screenshot "$scratch/frame.png"
[ -s "$scratch/frame.png" ] || fail "no frame drawn"
[ -f "$scratch/data/custom.dat" ] || fail "the installed game kept no records"
echo "package passes lintian, installs and starts"
