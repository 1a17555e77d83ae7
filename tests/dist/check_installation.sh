#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under PREFIX and checks the installation: every
# file in its place and nothing else, PNG icons of their sizes, the desktop entry valid, the
# manual pages rendering without warnings, the installed calculator giving the build's output
# on every example, the installed desktop program answering --version and --help offscreen
# and without any display.
# Usage: check_installation.sh BUILD EXAMPLES ROOT PREFIX
# The install folders (relative to the prefix) come in BINDIR, DATADIR, MANDIR, DOCDIR,
# MODULEDIR and PROGRAM_DATADIR.
set -euo pipefail
build=$(cd "$1" && pwd) examples=$(cd "$2" && pwd) root=$3 prefix=$4
installed=$root$prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix "$prefix" > /dev/null

# The layout: exactly these files.
icon_sizes="16 22 24 32 48 64 128 256"
expected=(
  "$BINDIR/tavro_k9" "$BINDIR/tavro_k9_calc"
  "$MODULEDIR/libtavro_printing.so"
  "$PROGRAM_DATADIR/説明です.chm"
  "$DATADIR/applications/tavro_k9.desktop"
  "$DATADIR/mime/packages/tavro_k9.xml"
  "$DATADIR/icons/hicolor/scalable/apps/tavro_k9.svg"
  "$MANDIR/man1/tavro_k9.1.gz" "$MANDIR/man1/tavro_k9_calc.1.gz"
  "$DOCDIR/copyright" "$DOCDIR/changelog.gz"
)
for size in $icon_sizes; do expected+=("$DATADIR/icons/hicolor/${size}x${size}/apps/tavro_k9.png"); done
for example in "$examples"/*.json; do expected+=("$PROGRAM_DATADIR/examples/$(basename "$example")"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$installed" && find . -type f -printf '%P\n' | sort) ||
  fail "installed files differ from the expected layout (< expected, > installed)"
for program in tavro_k9 tavro_k9_calc; do
  [ -x "$installed/$BINDIR/$program" ] || fail "$program is not executable"
done
for size in $icon_sizes; do
  file "$installed/$DATADIR/icons/hicolor/${size}x${size}/apps/tavro_k9.png" | grep -q "PNG image data, $size x $size," ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
grep -q '<svg ' "$installed/$DATADIR/icons/hicolor/scalable/apps/tavro_k9.svg" || fail "the scalable icon is no SVG"

# The desktop entry.
entry=$installed/$DATADIR/applications/tavro_k9.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate found faults in the desktop entry"
for line in 'Name=TAVRO-K9' 'Name\[ja\]=.' 'Comment\[ja\]=.' 'Categories=Science;Engineering;' 'Icon=tavro_k9' 'Exec=tavro_k9 %f' \
            'MimeType=application/x-tavro-k9-building;application/json;'; do
  grep -q "^$line" "$entry" || fail "desktop entry: no line '$line'"
done

# The file type: the shared MIME database built from the installed package gives building
# files their type by the *.k9.json glob and keeps plain *.json JSON.
mime=$root/mime-db
mkdir -p "$mime/packages"
cp "$installed/$DATADIR/mime/packages/tavro_k9.xml" "$mime/packages/"
if update-mime-database "$mime" 2> "$root/mime.err"; then
  grep -qx 'application/x-tavro-k9-building:\*\.k9\.json' <(cut -d: -f2- "$mime/globs2") ||
    fail "the MIME database does not map *.k9.json to the building type"
  grep -q 'application/x-tavro-k9-building application/json' "$mime/subclasses" ||
    fail "the building type is not a kind of JSON"
  grep -q '\.json$' <(grep -v k9 "$mime/globs2") && fail "the building type claims plain *.json files"
else
  fail "update-mime-database refused the file type: $(cat "$root/mime.err")"
fi

# The manual pages render, name their program and warn of nothing.
for program in tavro_k9 tavro_k9_calc; do
  page=$installed/$MANDIR/man1/$program.1.gz
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2> "$root/man-warnings") || fail "man cannot show $page"
  [ -s "$root/man-warnings" ] && fail "man warns about $program.1: $(cat "$root/man-warnings")"
  grep -q -- "--version" <<< "$text" || fail "$program.1 does not describe --version"
  grep -q "^SYNOPSIS" <<< "$text" || fail "$program.1 has no SYNOPSIS"
done

# The installed calculator gives what the build's gives, run from a folder of its own.
work=$root/work
mkdir -p "$work"
for example in "$examples"/*.json; do
  name=$(basename "$example")
  for mode in sheet json; do
    args=(); [ $mode = json ] && args=(--json)
    (cd "$work" && "$installed/$BINDIR/tavro_k9_calc" "${args[@]}" "$installed/$PROGRAM_DATADIR/examples/$name") > "$work/installed.out" ||
      fail "installed calculator failed on $name ($mode)"
    "$build/bin/tavro_k9_calc" "${args[@]}" "$example" > "$work/built.out" || fail "built calculator failed on $name ($mode)"
    cmp -s "$work/installed.out" "$work/built.out" || fail "installed calculator differs from the build's on $name ($mode)"
  done
  (cd "$work" && "$installed/$BINDIR/tavro_k9_calc" --output report.txt "$example" > /dev/null) &&
    "$build/bin/tavro_k9_calc" --output "$work/built-report.txt" "$example" > /dev/null &&
    cmp -s "$work/report.txt" "$work/built-report.txt" || fail "installed text report differs from the build's on $name"
done

# The installed calculator finds the printing module for --pdf in the installation, not
# beside itself, and writes the same text as the build's.
example=$examples/four-story-office.json
if (cd "$work" && env -u DISPLAY "$installed/$BINDIR/tavro_k9_calc" --pdf installed.pdf "$example" > /dev/null); then
  "$build/bin/tavro_k9_calc" --pdf "$work/built.pdf" "$example" > /dev/null &&
    [ "$(pdftotext -layout "$work/installed.pdf" -)" = "$(pdftotext -layout "$work/built.pdf" -)" ] ||
    fail "installed calculator's PDF differs from the build's"
else
  fail "installed calculator cannot write a PDF"
fi

# The installed desktop program: --version and --help offscreen, and with no display at all.
for option in --version --help; do
  expected_text=$("$build/bin/tavro_k9" "$option")
  got=$(cd "$work" && QT_QPA_PLATFORM=offscreen "$installed/$BINDIR/tavro_k9" "$option") ||
    fail "installed tavro_k9 $option failed offscreen"
  [ "$got" = "$expected_text" ] || fail "installed tavro_k9 $option says '$got', the build's '$expected_text'"
  got=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$installed/$BINDIR/tavro_k9" "$option" 2>&1) ||
    fail "installed tavro_k9 $option needs a display"
  [ "$got" = "$expected_text" ] || fail "installed tavro_k9 $option without a display says '$got'"
done
grep -Eq '^tavro_k9 [0-9]+\.[0-9]{2}$' <<< "$("$installed/$BINDIR/tavro_k9" --version)" || fail "--version is not 'tavro_k9 N.NN'"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) of the installation failed" >&2
  exit 1
fi
echo "installation in $installed: all checks passed"
