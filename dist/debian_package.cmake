# The Debian package: `cpack -G DEB` in the build folder gives tavro-k9_<version>_amd64.deb,
# everything installed under /usr, with the run-time libraries the binaries need worked out
# by dpkg-shlibdeps, plus the two IPA typefaces the printed sheet uses, xdg-utils, which
# opens the text report in the desktop's editor, and Qt's translations, which put Qt's file
# and print dialogs in Japanese.
set(TAVRO_MAINTAINER "tavro_k9 maintainers <maintainers@users.noreply.c-seed-1a4183fb.example>")
if(NOT TAVRO_WITH_SCREENS)
  return()  # the package is the whole program
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavro-k9)
set(CPACK_PACKAGE_VENDOR "tavro_k9 maintainers")
set(CPACK_PACKAGE_CONTACT "${TAVRO_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME tavro-k9)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[preliminary member sections of small steel-frame buildings
tavro_k9 works out the preliminary ('assumed') member sections of a
steel-frame building of one to seven stories with cold-formed square-tube
columns and rolled H-section girders: floor loads, seismic story shears,
design moments, the first catalogue section that suffices, and the checks of
the chosen sections. The desktop program shows the frame with its sections
and prints the result sheet on A4 or writes it as a Shift-JIS text file; the
calculator tavro_k9_calc runs the same calculation from a JSON file.

tavro_k9 は、1〜7 階建ての小規模Ｓ造（冷間成形角形鋼管柱・Ｈ形鋼梁）の
仮定断面を算定するプログラムです。床荷重と Ai 分布による地震時層せん断力、
設計用曲げモーメント、必要断面係数を満たす断面、横補剛・層間変形角・
剛性率・柱梁耐力比を計算し、骨組図に表示して A4 に印刷、または
Shift-JIS のテキストファイルに出力します。]=])
include(CPack)
