# What `cmake --install` and the Debian package put in place: the program, its content under
# share/wordgarden/content (where the program looks when it is not run from the build), a desktop entry, an
# icon, and the credits with the licence texts of what the content takes from others.
include(GNUInstallDirs)

install(TARGETS wordgarden RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/builtin ${CMAKE_BINARY_DIR}/content/root
        DESTINATION ${CMAKE_INSTALL_DATADIR}/wordgarden/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wordgarden.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wordgarden.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/CREDITS.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordgarden)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning app for children of two to six: words in English, Mandarin and Cantonese")
set(CPACK_PACKAGE_CONTACT "Word Garden maintainers <maintainers@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read from the system's folders.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika")
set(CPACK_STRIP_FILES ON)
include(CPack)
