# A Debian package of the program, built with `cpack -G DEB` (see scripts/package).
# The shared libraries the binary links are found by dpkg-shlibdeps; what Qt loads at
# run time without linking it (the X11 and Wayland platform plugins) and the font the
# windows are drawn in are declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantora)
set(CPACK_PACKAGE_VENDOR "The Quantora developers")
set(CPACK_PACKAGE_CONTACT "The Quantora developers <developers@quantora.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert physical quantities between units")
set(CPACK_PACKAGE_DESCRIPTION
  "Quantora converts lengths, volumes, masses, areas, times, temperatures,
velocities, energy and power, and pressures between their units, and has a
pocket calculator with memory and a Settings window for the number of
decimal places, trailing zeroes and scientific notation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quantora.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
