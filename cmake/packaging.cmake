# `cmake --install` and the .deb. The game finds its assets from where its program lies, so any prefix will do.
install(TARGETS coralwend RUNTIME DESTINATION bin)
# Each font's licence lies beside it, in fonts/.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/coralwend)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon@4x.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME coralwend.png)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/coralwend.desktop DESTINATION share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coralwend)
set(CPACK_PACKAGE_CONTACT "Wendrik Ostravel <coralwend@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Twelve jigsaws of 9 to 24 pieces whose pictures come alive, in 17 languages.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads OpenGL while it runs, where the scan of linked libraries cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
include(CPack)
