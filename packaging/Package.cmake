# The Debian package: `cpack -G DEB` in a Release build directory.
# Included last by the root CMakeLists, once every program target exists.

set(programs vardel vardel-drive)
# The report program joins the package whenever it is built.
if(TARGET vardel-report)
  list(APPEND programs vardel-report)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION bin)
# Everything the package holds, without the tests:
#   cmake --build <dir> --target package_parts && cd <dir> && cpack -G DEB
add_custom_target(package_parts)
add_dependencies(package_parts ${programs} vardel_desktop_icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vardel)
set(CPACK_PACKAGE_VENDOR Vardel)
set(CPACK_PACKAGE_CONTACT "Vardel developers <vardel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "light steel and foundation design checks (simplified Chinese)")
set(CPACK_PACKAGE_DESCRIPTION
    "Vardel checks simply supported and single-span beams, section properties, end-plate splice joints, column-base anchor bolts and pad foundations, and interpolates in design tables. Its interface, reports and project records (.vdl) are in simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link (Qt 6 and what it needs) are found from the
# built binaries by dpkg-shlibdeps; the fonts are loaded by name at run time,
# so no library link shows them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-arphic-ukai")
# The desktop's databases pick up the entry, the record type and the icons
# through these packages' triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)

# Building and inspecting the package takes a Release build and a while, so
# the test suite does it only when asked: -DVARDEL_TEST_PACKAGE=ON.
option(VARDEL_TEST_PACKAGE "Build the .deb in the test run and check its contents" OFF)
if(VARDEL_TEST_PACKAGE)
  add_test(NAME package.deb
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
            -P ${PROJECT_SOURCE_DIR}/packaging/CheckPackage.cmake)
  set_tests_properties(package.deb PROPERTIES LABELS package TIMEOUT 600 RUN_SERIAL TRUE)
endif()
