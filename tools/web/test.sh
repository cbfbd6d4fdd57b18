#!/usr/bin/env bash
# The web build's tests: builds the page (tools/web/build.sh), then plays it in
# Debian's headless Chromium through chromedriver (browser_test.py). The
# screenshots are left in build-web/test-shots/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/install-debian-packages.sh" chromium chromium-driver python3-selenium python3-pil
"$root/tools/web/build.sh"
# Debian's python3 has Debian's selenium and PIL, whatever python3 comes first on the PATH.
/usr/bin/python3 "$root/tools/web/browser_test.py" --site "$root/build-web/dist" --shots "$root/build-web/test-shots"
