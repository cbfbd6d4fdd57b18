#!/usr/bin/env bash
# Lets apt-get fetch Debian source packages: for every enabled binary entry of
# the machine's apt sources (deb822 .sources files and one-line lists) adds the
# same entry with the type deb-src, in a file of its own. Runs apt-get update
# when it added something. Does nothing when every entry has its source twin.
set -euo pipefail

target=/etc/apt/sources.list.d/baccarat-web-src.sources
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Prints the deb822 stanzas of every binary entry: one-line "deb" entries are
# turned into stanzas first, so both kinds of file come out alike.
binary_stanzas() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" {
                 i = 2;
                 if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                 printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1);
                 for (j = i + 2; j <= NF; j++) printf " %s", $j;
                 printf "\n\n" }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$target" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/(^|\n)Enabled:[ \t]*no/ && !/(^|\n)Types:[^\n]*deb-src/' "$file"
    done
}

# The same stanzas as source entries, comments dropped.
wanted="$(binary_stanzas | sed -e '/^#/d' -e 's/^Types:.*/Types: deb-src/')"
if [ -z "$wanted" ]; then
    echo "add-deb-src: no Debian binary entry found in the apt sources" >&2
    exit 1
fi
if [ -f "$target" ] && [ "$(cat "$target")" = "$wanted" ]; then
    exit 0
fi
echo "Adding deb-src entries to $target"
printf '%s\n' "$wanted" | $sudo tee "$target" >/dev/null
$sudo apt-get update
