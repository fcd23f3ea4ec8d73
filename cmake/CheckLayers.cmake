# Fails the build when an include crosses the layers the wrong way. Run with -DSOURCES=<the src folder>.
# The rules say what happened and the interface listens (core/GameEvents.h), so they include none of it.

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    set(forbidden "<(SDL|GLES|EGL|ft2build|freetype|hb[.-]|harfbuzz|recastnavigation)")
    if(file MATCHES "^platform/")
        set(forbidden "\"(services|core|world|player|operations|interface|scenes)/")
    elseif(file MATCHES "^(core|world|player|operations)/")
        string(APPEND forbidden "|\"(interface|scenes)/")
    elseif(NOT file MATCHES "^(scenes/|main.cpp)")
        string(APPEND forbidden "|\"scenes/")
    endif()
    file(STRINGS ${SOURCES}/${file} lines REGEX "^#include (${forbidden})")
    if(lines)
        message(SEND_ERROR "src/${file} may not have: ${lines}")
    endif()
endforeach()
