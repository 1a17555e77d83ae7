#!/usr/bin/env bash
# Takes the picture of the result screen Form3 for the example building (4 stories,
# 4.0/3.5/3.2/3.0 m, spans 7.0 and 6.0 m, 3 spans): the screen test that walks the real
# screens from the start screen's OK to Form3 runs on an X server of its own (Xvfb) and
# saves the grabbed window as PNG.
# Usage: scripts/screenshot-result-screen.sh [build-folder [picture]]
#        (defaults: build beside this script's folder, docs/result-screen.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
picture=${2:-$root/docs/result-screen.png}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"${TAVRO_JOBS:-2}" --target ui_tests

mkdir -p "$(dirname "$picture")"
rm -f "$picture"
# -platform xcb wins over the test main's offscreen default.
TAVRO_RESULT_SCREENSHOT="$picture" xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$build/bin/ui_tests" -platform xcb --gtest_filter='ResultScreenTest.ExampleBuildingIsDrawnInItsColours'
test -s "$picture"
echo "$picture"
