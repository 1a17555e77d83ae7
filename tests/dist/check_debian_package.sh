#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it: its file name, the control data (name,
# version, section, maintainer, the run-time dependencies worked out from the binaries plus
# the IPA fonts, xdg-utils and Qt's translations, the English and Japanese description), the
# files it installs under /usr, the version the packaged programs print, and lintian with no
# error.
# Usage: check_debian_package.sh BUILD WORK VERSION
set -euo pipefail
build=$1 work=$2 version=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work" > "$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
deb=$work/tavro-k9_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no $deb (cpack made: $(ls "$work"))"; exit 1; }

info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tavro-k9 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer '$(field Maintainer)' has no address"
depends=$(field Depends)
depended=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<< "$depends")  # the package names, one a line
# The fonts, xdg-utils and Qt's translations given; Qt, CUPS (the printing module), chmlib and the C++ run time
# found by dpkg-shlibdeps.
for package in fonts-ipafont-gothic fonts-ipafont-mincho xdg-utils qt6-translations-l10n \
               libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libcups2 libchm1 libstdc++6 libc6; do
  grep -qxF "$package" <<< "$depended" || fail "Depends lacks $package: $depends"
done
grep -q "preliminary member sections" <<< "$info" || fail "no English description"
grep -q "仮定断面" <<< "$info" || fail "no Japanese description"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/tavro_k9 ./usr/bin/tavro_k9_calc ./usr/lib/tavro_k9/libtavro_printing.so \
            ./usr/share/tavro_k9/説明です.chm ./usr/share/tavro_k9/examples/four-story-office.json \
            ./usr/share/applications/tavro_k9.desktop ./usr/share/mime/packages/tavro_k9.xml \
            ./usr/share/icons/hicolor/scalable/apps/tavro_k9.svg ./usr/share/icons/hicolor/16x16/apps/tavro_k9.png \
            ./usr/share/icons/hicolor/256x256/apps/tavro_k9.png \
            ./usr/share/man/man1/tavro_k9.1.gz ./usr/share/man/man1/tavro_k9_calc.1.gz \
            ./usr/share/doc/tavro-k9/copyright ./usr/share/doc/tavro-k9/changelog.gz; do
  grep -qxF "$path" <<< "$contents" || fail "the package does not hold $path"
done
grep -q '^\./usr/local' <<< "$contents" && fail "the package installs into /usr/local"

# One version: the packaged programs print the package's version in their form, the minor
# version in two digits (4.1.0 is "4.01"), and the sheet's title carries it.
IFS=. read -r major minor _ <<< "$version"
printf -v said '%s.%02d' "$major" "$minor"
dpkg-deb -x "$deb" "$work/root"
for program in tavro_k9_calc tavro_k9; do
  printed=$("$work/root/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$printed" = "$program $said" ] || fail "$program --version prints '$printed', the package is $version"
done
"$work/root/usr/bin/tavro_k9_calc" "$work/root/usr/share/tavro_k9/examples/four-story-office.json" |
  grep -qF "TAVRO_K9 [Ver.$said]" || fail "the sheet's title does not carry Ver.$said"

# No lintian error, and no warning but these, left on purpose:
#   maintscript-calls-ldconfig: cpack adds an ldconfig call to postinst and postrm for any
#     shared object under /usr/lib, here the printing module in /usr/lib/tavro_k9, a private
#     folder ldconfig does not read; the call is needless and harmless.
allowed_warnings="maintscript-calls-ldconfig"
lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 ||
  fail "lintian reports errors: $(cat "$work/lintian.log")"
cat "$work/lintian.log"
while read -r severity _ tag _; do
  case "$severity" in
    W:) grep -qw -- "$tag" <<< "$allowed_warnings" || fail "lintian warns: $tag" ;;
  esac
done < "$work/lintian.log"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) of the package failed" >&2
  exit 1
fi
echo "package $deb: all checks passed"
