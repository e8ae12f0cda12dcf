# A Debian package of the program, built with `cpack -G DEB` (see scripts/package).
# The shared libraries the binary links are found by dpkg-shlibdeps; what the program
# needs at run time without linking it is declared by hand: the fonts the windows are
# drawn in (Liberation Sans, with DejaVu standing in for what it lacks). The X11 platform
# plugin comes with Qt's GUI library; the Wayland one is only recommended, as the
# program prefers XWayland where there is an X server.
include(GNUInstallDirs)

set(QUANTORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quantora)

# The changelog's newest entry is this release: it names the version and the maintainer.
# An older entry, once there is one, keeps the version it was written for.
set(changelog ${PROJECT_BINARY_DIR}/debian/changelog)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${changelog} @ONLY)
# The copyright file names the upstream source when the distributor has said where it is.
set(QUANTORA_COPYRIGHT_SOURCE "")
if(QUANTORA_HOMEPAGE)
  set(QUANTORA_COPYRIGHT_SOURCE "Source: ${QUANTORA_HOMEPAGE}\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in
  ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)

# Debian wants the changelog compressed, at the highest level and without a time stamp.
find_program(GZIP gzip REQUIRED)
set(changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP} -9 -n -c ${changelog} > ${changelog_gz}
  DEPENDS ${changelog}
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(quantora_changelog ALL DEPENDS ${changelog_gz})

install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${changelog_gz}
  DESTINATION ${QUANTORA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quantora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantora)
set(CPACK_PACKAGE_VENDOR "The Quantora developers")
set(CPACK_PACKAGE_CONTACT "${QUANTORA_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert physical quantities between units")
set(CPACK_PACKAGE_DESCRIPTION
  "Quantora converts lengths, volumes, masses, areas, times, temperatures,
velocities, energy and power, and pressures between their units, and has a
pocket calculator with memory and a Settings window for the number of
decimal places, trailing zeroes and scientific notation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripNotes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUANTORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(QUANTORA_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUANTORA_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, hicolor-icon-theme")
# quantora-convert's completion is loaded by bash-completion, where it is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

include(CPack)

if(BUILD_TESTING)
  # The changelog's newest entry is the release being built.
  add_test(NAME changelog_names_the_version
    COMMAND sh -c "v=$(dpkg-parsechangelog -l \"$1\" -S Version) && [ \"$v\" = \"$2\" ] || { echo \"the changelog's newest entry is $v, the release $2\"; exit 1; }"
            sh ${changelog} ${PROJECT_VERSION})
endif()
