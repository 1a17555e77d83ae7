#!/usr/bin/env bash
# Desktop start-up: wall time from process start until the start screen is shown, and peak
# memory (maximum resident set size), of the desktop program beside a bare Qt window built by
# the same CMake (bench/bare_qt_window.cpp), both on the offscreen platform. The program is
# timed as tavro_k9_startup_probe: tavro_k9 built to quit as soon as its event loop runs after
# the start screen was shown; the bare window quits the same way. Targets: both ratios under 1.2.
# Usage: scripts/bench-startup.sh [runs]   (default 30; TAVRO_BENCH_BUILD: build folder, default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/bench-common.sh"
build=${TAVRO_BENCH_BUILD:-$root/build-bench}
runs=${1:-30}

cmake -S "$root" -B "$build" -DTAVRO_WITH_SCREENS=ON -DTAVRO_WITH_TESTS=OFF >/dev/null
cmake --build "$build" -j"${TAVRO_JOBS:-2}" --target tavro_k9_startup_probe tavro_bare_qt_window >/dev/null

# A private runtime folder: a copy of the program running elsewhere must not hold the lock.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen

program=("$build/bin/tavro_k9_startup_probe")
bare=("$build/bin/tavro_bare_qt_window")
for p in "${program[0]}" "${bare[0]}"; do
  if ! timeout 20 "$p" >/dev/null 2>&1; then
    echo "$(basename "$p") did not quit by itself after showing its first window" >&2
    exit 2
  fi
done

# peak_kb COMMAND...: the largest maximum resident set size of five runs, in KiB.
peak_kb() {
  local i best=0 kb
  for i in 1 2 3 4 5; do
    kb=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)
    [ "$kb" -gt "$best" ] && best=$kb
  done
  echo "$best"
}

times=$(pair_ms "$runs" program bare)
read -r program_ms bare_ms <<<"$times"
echo "start-up: tavro_k9 ${program_ms} ms, bare window ${bare_ms} ms (median of $runs runs each)"
ratio "$program_ms" "$bare_ms" 1.2
program_kb=$(peak_kb "${program[@]}")
bare_kb=$(peak_kb "${bare[@]}")
echo "peak memory: tavro_k9 ${program_kb} KiB, bare window ${bare_kb} KiB"
ratio "$program_kb" "$bare_kb" 1.2
