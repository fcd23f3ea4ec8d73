# Run by `cmake --install`. Installed under /usr, beside Debian's font packages, the game links to their fonts, which
# stay theirs: the package depends on them. Anywhere else it takes copies, with their licences, so that the folder can
# be moved.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(fonts "${root}/${DATA_FOLDER}/fonts")
message(STATUS "Installing: ${fonts}")
file(MAKE_DIRECTORY "${fonts}")
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
    file(CREATE_LINK "${TEXT_FONT}" "${fonts}/text.otf" SYMBOLIC)
    file(CREATE_LINK "${ICON_FONT}" "${fonts}/icons.ttf" SYMBOLIC)
    return()
endif()

file(COPY_FILE "${TEXT_FONT}" "${fonts}/text.otf")
file(COPY_FILE "${ICON_FONT}" "${fonts}/icons.ttf")
file(MAKE_DIRECTORY "${root}/${DOCS}")
foreach(package fonts-mplus fonts-materialdesignicons-webfont)
    if(EXISTS "/usr/share/doc/${package}/copyright")
        file(COPY_FILE "/usr/share/doc/${package}/copyright" "${root}/${DOCS}/${package}.txt")
    endif()
endforeach()
