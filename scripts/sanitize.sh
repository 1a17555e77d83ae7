#!/usr/bin/env bash
# Builds the model, engine, sheet and calculator tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them; any sanitizer finding fails the run.
# Usage: scripts/sanitize.sh [build-folder]   (default: build-asan beside this script's folder)
# The compiler is the default one; CXX=clang++ picks clang (on a fresh build folder).
# TAVRO_SANITIZE_SCREENS=1 adds the desktop program and its screen tests (Qt, offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
screens=OFF
if [ "${TAVRO_SANITIZE_SCREENS:-0}" = 1 ]; then screens=ON; fi

cmake -S "$root" -B "$build" \
  -DTAVRO_SANITIZE=ON -DTAVRO_WITH_SCREENS=$screens -DTAVRO_WITH_BENCH=OFF -DTAVRO_WITH_TESTS=ON
cmake --build "$build" -j"${TAVRO_JOBS:-2}"

# Stop at the first finding; leaks count as findings too.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"${TAVRO_JOBS:-2}"
