#!/bin/sh
# Installs the Debian 12 packages needed to build, run and test tavro_k9.
set -eu
packages="
  cmake make g++ pkg-config
  qt6-base-dev libqt6printsupport6 qt6-translations-l10n
  libcups2-dev libchm-dev fp-utils
  nlohmann-json3-dev libeigen3-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth xdg-utils poppler-utils
  help2man desktop-file-utils shared-mime-info dpkg-dev file lintian librsvg2-bin man-db
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 zip unzip
"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $packages
