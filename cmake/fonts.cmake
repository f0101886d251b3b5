# Target `fonts`: copies the faces that the game and its artwork use among the assets, each with its licence.
include_guard(GLOBAL)

set(fonts_folder ${PROJECT_BINARY_DIR}/assets/fonts)
set(font_files)

function(coralwend_copy_font_file package source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the package ${package}")
    endif()
    add_custom_command(OUTPUT ${fonts_folder}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${fonts_folder}/${name}
        DEPENDS ${source} VERBATIM)
    set(font_files ${font_files} ${fonts_folder}/${name} PARENT_SCOPE)
endfunction()

macro(coralwend_fonts package folder)
    coralwend_copy_font_file(${package} /usr/share/doc/${package}/copyright ${package}-licence.txt)
    foreach(face ${ARGN})
        coralwend_copy_font_file(${package} /usr/share/fonts/${folder}/${face} ${face})
    endforeach()
endmacro()

coralwend_fonts(fonts-yanone-kaffeesatz opentype/yanone-kaffeesatz YanoneKaffeesatz-Bold.otf)
coralwend_fonts(fonts-comic-neue opentype/comic-neue ComicNeue-Bold.otf)
coralwend_fonts(fonts-sil-andika truetype/andika Andika-Regular.ttf Andika-Bold.ttf)
coralwend_fonts(fonts-noto-core truetype/noto NotoSansArabic-Bold.ttf)
coralwend_fonts(fonts-noto-cjk opentype/noto NotoSansCJK-Bold.ttc)

add_custom_target(fonts DEPENDS ${font_files})
set_target_properties(fonts PROPERTIES FONT_FILES "${font_files}")
