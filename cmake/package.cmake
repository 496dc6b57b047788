# The Debian package a school's technician installs with `apt install ./hakohige_<version>_<arch>.deb`:
# `cmake --build build --target package` (or cpack in the build folder) packs what the install
# rules install, under /usr. Its dependencies are computed from the binaries (dpkg-shlibdeps, the
# program's own libraries looked up in the package itself), plus what is loaded by name rather
# than linked: the Japanese gothic the layout is measured in, and Qt's Japanese translations of
# its own dialogs (the print dialog, the file dialog). The icon lies in the hicolor theme, which
# desktop menus find only when that theme's index is installed; a root installed without
# recommended packages lacks it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hakohige)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quartiles and box plots, step by step (四分位数と箱ひげ図)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A learner chooses a worksheet of the bundled workbook or opens their own data, then sees each\n"
  "series' minimum, quartiles, median and maximum in a ruled table, the series as box plots on one\n"
  "axis, and how each number was found. Teachers print handouts and practice sheets.")
set(HAKOHIGE_PACKAGE_MAINTAINER "hakohige developers <hakohige@localhost>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HAKOHIGE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/hakohige")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc")
include(CPack)
