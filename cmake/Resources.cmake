# The programs look for share/wardsim beside themselves or one folder up. The build folder gets links, so an edited
# asset needs no build; an installation gets copies.
find_file(TEXT_FONT Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ICON_FONT materialdesignicons-webfont.ttf
    PATHS /usr/share/fonts/truetype/materialdesignicons-webfont NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(resources ${CMAKE_BINARY_DIR}/share/wardsim)
file(MAKE_DIRECTORY ${resources}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${resources}/assets SYMBOLIC)
file(CREATE_LINK ${TEXT_FONT} ${resources}/fonts/text.otf SYMBOLIC)
file(CREATE_LINK ${ICON_FONT} ${resources}/fonts/icons.ttf SYMBOLIC)

install(DIRECTORY assets DESTINATION share/wardsim)
install(FILES ${TEXT_FONT} DESTINATION share/wardsim/fonts RENAME text.otf)
install(FILES ${ICON_FONT} DESTINATION share/wardsim/fonts RENAME icons.ttf)
install(FILES packaging/wardsim.desktop DESTINATION share/applications)
install(FILES packaging/wardsim.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(package fonts-mplus fonts-materialdesignicons-webfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/wardsim RENAME ${package}.txt OPTIONAL)
endforeach()
