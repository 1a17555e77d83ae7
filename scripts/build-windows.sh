#!/usr/bin/env bash
# Cross-builds the calculator for 64-bit Windows with mingw-w64: tavro_k9_calc.exe and its
# tests (no screens, no benchmarks), GoogleTest built from Debian's sources for the target.
# Usage: scripts/build-windows.sh [BUILD_DIR] [--test]   (default: build-windows beside src/)
# Leaves BUILD_DIR/bin/tavro_k9_calc.exe. --test then runs the tests under wine, in a wine
# prefix of the build folder's own (BUILD_DIR/wine, made on the first run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
run_tests=0
for arg in "$@"; do
  case $arg in
    --test) run_tests=1 ;;
    -*) echo "usage: $0 [BUILD_DIR] [--test]" >&2; exit 2 ;;
    *) build=$arg ;;
  esac
done
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${TAVRO_JOBS:-2}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
deps=$build/deps
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# wine runs the test programs (also to list their tests while building): a prefix of our own.
export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
fi

# GoogleTest for the target, once per build folder.
if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF "${launcher[@]}" >/dev/null
  cmake --build "$build/googletest" -j"$jobs" >/dev/null
  cmake --install "$build/googletest" >/dev/null
fi
# The JSON library is headers only: Debian's headers, found through a package file of our
# own, since its own would put the build machine's /usr/include on the target's path.
if [ ! -f "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake/nlohmann_json"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  cat > "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<'CONFIG'
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include")
endif()
CONFIG
  version=$(sed -n 's/.*PACKAGE_VERSION "\([0-9.]*\)".*/\1/p' /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
  cat > "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake" <<CONFIG
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CONFIG
fi

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$deps" \
  -DTAVRO_WITH_SCREENS=OFF -DTAVRO_WITH_BENCH=OFF -DTAVRO_WITH_TESTS=ON "${launcher[@]}"
cmake --build "$build" -j"$jobs"
test -f "$build/bin/tavro_k9_calc.exe"

if [ "$run_tests" = 1 ]; then
  # A test that fails under wine is run again (up to three times in all): wine's emulation of
  # file replacement was seen to fail once among parallel tests and pass on every rerun.
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" --repeat until-pass:3
fi
