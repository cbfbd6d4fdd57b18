#!/usr/bin/env bash
# run.sh TARGET SECONDS [libFuzzer options...]
# Fuzzes one target (scene_file, frame_list, documents, translations,
# round_sequence, data_decode) for SECONDS in build-fuzz/, with the words of
# tests/fuzz/dict/TARGET.dict when there is one. The corpus grows in
# build-fuzz/corpus/TARGET, seeded from tests/fuzz/corpus/TARGET; inputs that
# fail go to build-fuzz/findings/TARGET/; the log is build-fuzz/logs/TARGET.log.
# WORKERS=N runs N worker processes that carry on past a failure, so a
# long run collects every failing input instead of stopping at the first.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ $# -ge 2 ] || { sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 2; }
target="$1"
seconds="$2"
shift 2
build="$root/build-fuzz"
seeds="$root/tests/fuzz/corpus/$target"
[ -d "$seeds" ] || { echo "run.sh: no fuzz target $target" >&2; exit 2; }

"$root/tools/setup-test-deps.sh"
[ -f "$build/CMakeCache.txt" ] || "$root/tools/configure-sanitized.sh" "$build" fuzz
cmake --build "$build" --target "fuzz_$target" -j"${BUILD_JOBS:-4}" >/dev/null

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings" "$build/logs"
dictionary=()
[ -f "$root/tests/fuzz/dict/$target.dict" ] && dictionary=(-dict="$root/tests/fuzz/dict/$target.dict")
workers="${WORKERS:-1}"
parallel=()
[ -n "${WORKERS:-}" ] && parallel=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
cd "$build"
"$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 -close_fd_mask=1 "${dictionary[@]}" "${parallel[@]}" "$@" \
    "$corpus" "$seeds" 2>&1 | tee "$build/logs/$target.log"
