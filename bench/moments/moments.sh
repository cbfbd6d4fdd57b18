#!/usr/bin/env bash
# The game's busiest moments in a window under Xvfb (Mesa's OpenGL in
# software, no vsync), pinned to one core: bench_moments run several times;
# prints per moment the min / median / max over the runs of its frames' mean,
# 99th percentile and worst frame in ms (goal: no frame over 16.7 ms), and
# the machine's load before and after.
#   bench/moments/moments.sh [build dir] [runs] [WxH]   (defaults: build, 5, 1136x640)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
size="${3:-1136x640}"
program="$build/bench/moments/bench_moments"
[[ -x "$program" ]] || { echo "moments.sh: build bench_moments first ($program)" >&2; exit 1; }
data="$(mktemp -d)"
xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
# shellcheck source=bench/virtual-display.sh
source "$root/bench/virtual-display.sh"
open_virtual_display moments.sh :88

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < runs; ++i)); do
    rm -rf "${data:?}/records"
    mkdir "$data/records"
    taskset -c 0 "$program" --size "$size" --data-dir "$data/records" 2> /dev/null |
        grep ' frames ' >> "$data/runs"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "per moment, min / median / max over $runs runs at $size, in ms"
# A line: "<name>  frames N   mean X ms   p99 Y ms   worst Z ms".
awk '
    function stats(list,    n, v, i, j, t, m) {
        n = split(list, v, " ")
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        return sprintf("%6.2f / %6.2f / %6.2f", v[1], m, v[n])
    }
    {
        name = $0
        sub(/ +frames .*/, "", name)
        if (!(name in seen)) { seen[name] = 1; order[++count] = name }
        frames[name] = $(NF - 9)
        mean[name] = mean[name] " " $(NF - 7)
        p99[name] = p99[name] " " $(NF - 4)
        worst[name] = worst[name] " " $(NF - 1)
    }
    END {
        for (k = 1; k <= count; ++k) {
            name = order[k]
            printf "%s (%d frames)\n  mean  %s\n  p99   %s\n  worst %s\n", name, frames[name],
                   stats(mean[name]), stats(p99[name]), stats(worst[name])
        }
    }' "$data/runs"
