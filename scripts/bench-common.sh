# Shared by the bench-*.sh scripts (sourced): timing of whole processes.

# mean_ms RUNS COMMAND...: runs COMMAND (output discarded) RUNS times after two warm-up runs and
# prints the mean wall time of one run in milliseconds. Fails when the command fails.
mean_ms() {
  local runs=$1 i start end
  shift
  for i in 1 2; do "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }; done
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }; done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.3f\n", ns / n / 1e6 }'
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
