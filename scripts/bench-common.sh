# Shared by the bench-*.sh scripts (sourced): wall time of whole processes.

# pair_ms RUNS A B: A and B name arrays holding a command each. Runs both twice to warm up, then
# RUNS times each, interleaved (A, B, A, B, ...) so that load from elsewhere on a shared machine
# falls on both alike, and prints the median wall time of one run of A and of B in milliseconds.
# Output is discarded; fails when a command fails.
pair_ms() {
  local runs=$1 i t0 t1 t2
  local -n cmd_a=$2 cmd_b=$3
  local times_a=() times_b=()
  for i in 1 2; do
    "${cmd_a[@]}" >/dev/null 2>&1 || { echo "failed: ${cmd_a[*]}" >&2; return 1; }
    "${cmd_b[@]}" >/dev/null 2>&1 || { echo "failed: ${cmd_b[*]}" >&2; return 1; }
  done
  for ((i = 0; i < runs; i++)); do
    t0=${EPOCHREALTIME/./}
    "${cmd_a[@]}" >/dev/null 2>&1 || { echo "failed: ${cmd_a[*]}" >&2; return 1; }
    t1=${EPOCHREALTIME/./}
    "${cmd_b[@]}" >/dev/null 2>&1 || { echo "failed: ${cmd_b[*]}" >&2; return 1; }
    t2=${EPOCHREALTIME/./}
    times_a+=($((t1 - t0)))
    times_b+=($((t2 - t1)))
  done
  echo "$(median_ms "${times_a[@]}") $(median_ms "${times_b[@]}")"
}

# median_ms MICROSECONDS...: the median, in milliseconds.
median_ms() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f\n", m / 1000
  }'
}

# ratio A B [TARGET]: prints A / B and whether it stays under TARGET.
ratio() {
  awk -v a="$1" -v b="$2" -v t="${3:-}" 'BEGIN {
    r = a / b
    printf "ratio %.3f", r
    if (t != "") printf " (target under %s: %s)", t, (r < t ? "met" : "missed")
    printf "\n"
  }'
}
