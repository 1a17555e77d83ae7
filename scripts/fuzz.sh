#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -fsanitize=fuzzer,address,undefined) in build-fuzz and
# runs each for a bounded time; any crash, leak, sanitizer finding or broken invariant fails.
# Usage: scripts/fuzz.sh [seconds-per-target] [target ...]
#   seconds: first argument, else TAVRO_FUZZ_SECONDS, else 60
#   targets: e.g. calculation_fuzz; default every *_fuzz program the build makes
# Seeds come from fuzz/corpus/<name> (target name without "_fuzz"); calc_json_fuzz also gets
# seeds of deep nesting made in build-fuzz/seeds and inputs of up to 256 KB. What the fuzzer
# finds is kept in build-fuzz/corpus/<target>, crash inputs in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRO_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-${TAVRO_FUZZ_SECONDS:-60}}
[ $# -gt 0 ] && shift

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
  -DTAVRO_WITH_FUZZ=ON -DTAVRO_SANITIZE=ON \
  -DTAVRO_WITH_SCREENS=OFF -DTAVRO_WITH_TESTS=OFF -DTAVRO_WITH_BENCH=OFF
cmake --build "$build" -j"${TAVRO_JOBS:-2}"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd "$build/bin" && ls -1 -- *_fuzz)
fi

# Seeds of deep nesting for the JSON input, made here rather than kept in the repository:
# 100 000 nested arrays, 40 000 nested objects, and a building whose roof nests 40 000 deep (each under 256 KB).
deep_seeds() {
  mkdir -p "$1"
  repeat() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
  { repeat '[' 100000; repeat ']' 100000; } > "$1/deep-arrays.json"
  { repeat '{"a":' 40000; printf 1; repeat '}' 40000; } > "$1/deep-objects.json"
  { printf '{"storyCount": 1, "storyHeights": [3], "spanCalcDirection": 6, "spanShortDirection": 6, '
    printf '"shortSideSpanCount": 2, "roof": {"finish": '; repeat '[{"use": ' 20000; printf '0'
    repeat '}]' 20000; printf '}}\n'; } > "$1/deep-roof.json"
}

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
mkdir -p "$build/artifacts"
for t in "${targets[@]}"; do
  name=${t%_fuzz}
  mkdir -p "$build/corpus/$t"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0
        -artifact_prefix="$build/artifacts/$t-")
  [ -f "$root/fuzz/$name.dict" ] && args+=(-dict="$root/fuzz/$name.dict")
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  if [ "$t" = calc_json_fuzz ]; then
    # Inputs long enough to nest far past any limit, and seeds that do.
    args+=(-max_len=262144)
    deep_seeds "$build/seeds/$t"
    seeds+=("$build/seeds/$t")
  fi
  echo "=== $t: ${seconds} s"
  if ! "$build/bin/$t" "${args[@]}" "$build/corpus/$t" "${seeds[@]}"; then
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "fuzzing: no fault in ${targets[*]} (${seconds} s each)"
