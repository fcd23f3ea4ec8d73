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

# The game finds its files only in share/wardsim beside its own folder or one up: bin/ or games/ will do.
if(CMAKE_INSTALL_BINDIR MATCHES "/" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
    message(FATAL_ERROR "The game must be installed one folder down, such as bin/, and its files in share/")
endif()
set(data_folder ${CMAKE_INSTALL_DATADIR}/wardsim)
install(DIRECTORY assets DESTINATION ${data_folder})

# Where the fonts go depends on where the game does: see InstallFonts.cmake.
install(CODE "set(TEXT_FONT ${TEXT_FONT})\nset(ICON_FONT ${ICON_FONT})\nset(DATA_FOLDER ${data_folder})\nset(DOCS ${CMAKE_INSTALL_DOCDIR})")
install(SCRIPT cmake/InstallFonts.cmake)
