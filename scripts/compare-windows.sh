#!/usr/bin/env bash
# Runs the Linux calculator and the Windows one (under wine) side by side on every example
# with every kind of output, and fails on the first byte that differs: standard output,
# standard error, exit status and the files written (the Shift-JIS report, CSV). The inputs
# are copied under Japanese names, so file names in messages and files are compared too.
# Usage: scripts/compare-windows.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux=$(cd "$1" && pwd)/bin/tavro_k9_calc
windows=$(cd "$2" && pwd)/bin/tavro_k9_calc.exe
export WINEPREFIX=${WINEPREFIX:-$(cd "$2" && pwd)/wine}
export WINEDEBUG=-all

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux/入力" "$work/windows/入力"
names=()
for example in "$root"/examples/*.json; do
  name="入力/建物_$(basename "$example")"
  for side in linux windows; do cp "$example" "$work/$side/$name"; done
  names+=("$name")
done
for side in linux windows; do printf '{"storyCount": 9}' > "$work/$side/入力/九階.json"; done

# One command line per line; NAME is each example in turn, NAMES all of them.
modes=(
  "NAME"
  "--json NAME"
  "--summary NAME"
  "--summary --json NAME"
  "--trace NAME"
  "--optimise --summary NAME"
  "--optimise --json --column-tiers 2 --targets drift=250 NAME"
  "--output 仮定断面.TXT NAME"
  "--summary --vary spanCalcDirection=6:8:1 --vary storyHeights=3:4:0.5 NAME"
  "--csv NAMES"
  "--csv --csv-encoding utf-8-bom --optimise NAMES"
  "--csv --csv-encoding cp932 --vary shortSideSpanCount=1:3:1 NAMES"
  "--csv NAMES 入力/九階.json"
  "入力/九階.json"
  "入力/無い.json"
  "--pdf x.pdf NAME"
  "--unknown NAME"
  "--help"
  "--version"
)
compared=0
for mode in "${modes[@]}"; do
  for name in "${names[@]}"; do
    args=()
    for word in $mode; do
      case $word in
        NAME) args+=("$name") ;;
        NAMES) args+=("${names[@]}") ;;
        *) args+=("$word") ;;
      esac
    done
    for side in linux windows; do
      rm -f "$work/$side/仮定断面.TXT"
      if [ "$side" = linux ]; then
        (cd "$work/$side" && set +e; "$linux" "${args[@]}" >out 2>err; echo $? >status)
      else
        (cd "$work/$side" && set +e; wine "$windows" "${args[@]}" >out 2>err; echo $? >status)
      fi
    done
    # --pdf exists on Linux only: there the Windows build says so and stops with exit 2.
    if [ "$mode" = "--pdf x.pdf NAME" ]; then
      grep -q 'not available on Windows' "$work/windows/err" || { echo "--pdf not refused on Windows" >&2; exit 1; }
      [ "$(cat "$work/windows/status")" = 2 ] || { echo "--pdf: Windows exit $(cat "$work/windows/status")" >&2; exit 1; }
      break
    fi
    for file in out err status 仮定断面.TXT; do
      if [ -e "$work/linux/$file" ] || [ -e "$work/windows/$file" ]; then
        if ! cmp -s "$work/linux/$file" "$work/windows/$file"; then
          echo "differs: $file of tavro_k9_calc ${args[*]}" >&2
          diff <(od -c "$work/linux/$file" 2>/dev/null) <(od -c "$work/windows/$file" 2>/dev/null) | head -20 >&2 || true
          exit 1
        fi
      fi
    done
    compared=$((compared + 1))
    case $mode in *NAMES*|*九階*|*無い*|--help|--version|--unknown*) break ;; esac  # one run is enough
  done
done
echo "compare-windows: $compared runs gave the same bytes on Linux and under wine"
