#!/usr/bin/env bash
# Packs the Windows calculator as a zip a Windows user unpacks and runs: tavro_k9_calc.exe,
# the runtime DLLs it imports beyond Windows' own (none while it is linked statically), the
# examples, the calculator's part of the README and the help pages as HTML. Then unpacks the
# zip into a temporary folder and runs the program from there under wine, as a check.
# Usage: scripts/package-windows.sh [BUILD_DIR]   (after scripts/build-windows.sh BUILD_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
exe=$build/bin/tavro_k9_calc.exe
test -f "$exe" || { echo "no $exe: run scripts/build-windows.sh first" >&2; exit 1; }
export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=-all

version=$(wine "$exe" --version | tr -d '\r' | sed -n 's/^tavro_k9_calc //p')
test -n "$version" || { echo "tavro_k9_calc.exe --version said nothing under wine" >&2; exit 1; }
name=tavro_k9_calc-$version-windows
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/examples" "$stage/help"

cp "$exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/tavro_k9_calc.exe"  # the debugging information stays in the build
# DLLs the program imports that Windows does not have: the compiler's runtime, if linked
# dynamically, taken from the toolchain's folders.
for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p'); do
  case ${dll,,} in
    kernel32.dll|user32.dll|advapi32.dll|shell32.dll|msvcrt.dll|ws2_32.dll|ucrtbase.dll|api-ms-win-*) continue ;;
  esac
  found=$(find /usr/lib/gcc/x86_64-w64-mingw32 /usr/x86_64-w64-mingw32/lib -name "$dll" 2>/dev/null | head -1)
  test -n "$found" || { echo "the program imports $dll, which is not in the toolchain" >&2; exit 1; }
  cp "$found" "$stage/"
done
cp "$root"/examples/*.json "$stage/examples/"
# The help pages with the version filled in, as the desktop program's build does.
series=${version%?}
for page in "$root"/help/*.html "$root"/help/*.css; do
  sed -e "s/@TAVRO_VERSION_TEXT@/$version/g" -e "s/@TAVRO_VERSION_SERIES@/$series/g" "$page" > "$stage/help/$(basename "$page")"
done
# The README from "## The calculator" up to the next part after the Windows section.
{
  echo "# tavro_k9_calc $version for Windows"
  echo
  echo "Unpack the folder anywhere and run tavro_k9_calc.exe from a command prompt in it, e.g."
  echo "tavro_k9_calc.exe --summary examples\\four-story-office.json; help\\calculator.html says more."
  echo
  sed -n '/^## The calculator$/,/^## Tests and measurements$/p' "$root/README.md" | sed '$d'
} | sed 's/$/\r/' > "$stage/README.txt"

zip_file=$build/$name.zip
rm -f "$zip_file"
(cd "$build/package" && zip -qr "$zip_file" "$name")

# The check: unpacked elsewhere, the program runs from its own folder.
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
(cd "$check" && unzip -q "$zip_file")
out=$(cd "$check/$name" && wine tavro_k9_calc.exe --summary 'examples\four-story-office.json')
case $out in
  *OK*|*NG*) ;;
  *) echo "the unpacked program did not calculate: $out" >&2; exit 1 ;;
esac
echo "$zip_file"
