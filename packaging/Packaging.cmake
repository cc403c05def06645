# What an installation holds, and the Debian package built from it (scripts/package.sh).
#
#   bin/zorvik, bin/zorvik-install           the program and the installation step
#   share/applications/zorvik.desktop        the menu entry
#   share/icons/hicolor/scalable/apps/       the icon
#   share/zorvik2008/refdata/                the reference data a new data folder is filled
#                                            from (the installation step looks for it there,
#                                            beside the program)

install(TARGETS zorvik zorvik-install RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorvik.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorvik.svg DESTINATION share/icons/hicolor/scalable/apps)
file(GLOB ZORVIK_REF_FILES ${PROJECT_SOURCE_DIR}/data/*.csv)
install(FILES ${ZORVIK_REF_FILES} ${PROJECT_SOURCE_DIR}/data/README.md DESTINATION share/zorvik2008/refdata)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR "Marvon")
set(CPACK_PACKAGE_CONTACT "Marvon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zorvik 2008 — rozliczenie roczne PIT")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Program do przygotowania rocznych zeznań podatkowych za rok 2008: wykaz
podatników, PIT-36, PIT-36L, PIT-37, PIT-38 z załącznikami, NIP-1 i NIP-3;
obliczenie, sprawdzenie, nadruk na formularzach i pełny wydruk.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Qt libraries the program links come from the linked files; the SQLite driver and the
# fonts of the printouts and the toolkit's Polish translations are loaded at run time, so
# they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Packaging needs only the two programs, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
