# `cmake --install` and `cpack`. The fonts' licences lie among the assets, beside the fonts.
install(TARGETS coralwend)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${installed_assets})
install(FILES ${PROJECT_BINARY_DIR}/assets/icon@4x.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME coralwend.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/coralwend.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coralwend)
set(CPACK_PACKAGE_CONTACT "Wendrik Ostravel <games@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Twelve pictures that come alive when their last piece is placed.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens it at run time, where the search for shared libraries cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
