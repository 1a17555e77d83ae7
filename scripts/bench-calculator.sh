#!/usr/bin/env bash
# The calculator as a whole process on one building, beside the bare program linked the same
# way (bench/bare_main.cpp): median wall time of each and their ratio (target under 1.5).
# Usage: scripts/bench-calculator.sh [runs] [input.json]   (defaults 200 and the seven-story example)
#   TAVRO_BENCH_BUILD: build folder (default build-bench); hyperfine is used when installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/bench-common.sh"
build=${TAVRO_BENCH_BUILD:-$root/build-bench}
runs=${1:-200}
input=${2:-$root/examples/seven-story-mixed-uses.json}

cmake -S "$root" -B "$build" -DTAVRO_WITH_TESTS=OFF >/dev/null
cmake --build "$build" -j"${TAVRO_JOBS:-2}" --target tavro_k9_calc tavro_bare_main >/dev/null

calc=("$build/bin/tavro_k9_calc" "$input")
if ! "${calc[@]}" >/dev/null 2>&1; then
  calc=("$build/bin/tavro_k9_calc" --json "$input")  # builds without the result sheet
fi
bare=("$build/bin/tavro_bare_main" "$input")
echo "calculator: ${calc[*]}"
echo "bare:       ${bare[*]}"

if command -v hyperfine >/dev/null 2>&1; then
  json=$(mktemp)
  trap 'rm -f "$json"' EXIT
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" "${calc[*]}" "${bare[*]}"
  read -r calc_ms bare_ms < <(python3 -c 'import json,sys; print(*(r["median"] * 1000 for r in json.load(open(sys.argv[1]))["results"]))' "$json")
else
  times=$(pair_ms "$runs" calc bare)
  read -r calc_ms bare_ms <<<"$times"
fi
echo "calculator ${calc_ms} ms, bare ${bare_ms} ms per run (median of $runs runs)"
ratio "$calc_ms" "$bare_ms" 1.5
