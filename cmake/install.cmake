# `cmake --install` and `cpack`. The fonts' licences lie among the assets, beside the fonts.

# Debian puts games in /usr/games, which is on its users' PATH; elsewhere, as in /usr/local or ~/.local, the program
# goes among the others. The choice follows the prefix that the install is given, so that one build serves both. It
# falls back to bin/ where games/ would not lie as deep, since the program finds its assets by the way from bin/.
file(RELATIVE_PATH assets_from_games ${CMAKE_INSTALL_PREFIX}/games ${CMAKE_INSTALL_FULL_DATADIR}/coralwend/assets)
set(games_folder ${CMAKE_INSTALL_BINDIR})
if(assets_from_games STREQUAL assets_from_program)
    set(games_folder games)
endif()
install(CODE "
    set(program_folder ${CMAKE_INSTALL_BINDIR})
    if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
        set(program_folder ${games_folder})
    endif()")
install(TARGETS coralwend DESTINATION \${program_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${installed_assets})
install(FILES ${PROJECT_BINARY_DIR}/assets/icon@4x.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME coralwend.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/coralwend.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Debian's copyright file and changelog, the changelog compressed as Debian wants it, with no name or time inside.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^coralwend \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/changelog needs an entry for version ${PROJECT_VERSION} at its top")
endif()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9n --stdout ${CMAKE_CURRENT_LIST_DIR}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/coralwend)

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
