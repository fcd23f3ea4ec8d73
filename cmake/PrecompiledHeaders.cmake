# Most of the time spent on a source file goes on the same few headers, so the checking builds compile them once.
# The release build does not: it is the one that shows that every file includes what it uses.
option(WARDSIM_PRECOMPILE_HEADERS "Precompile the common headers" OFF)
if(NOT WARDSIM_PRECOMPILE_HEADERS)
    return()
endif()

set(common <algorithm> <array> <map> <memory> <optional> <span> <string> <unordered_map> <vector> <fmt/core.h>
    <platform/base/Log.h> <platform/host/App.h> <platform/scene/Component.h> <platform/time/TweenService.h>)
foreach(target wardsim-platform wardsim-game wardsim-autoplayer wardsim-gallery)
    target_precompile_headers(${target} PRIVATE ${common})
endforeach()

if(NOT BUILD_TESTING)
    return()
endif()
target_precompile_headers(wardsim-test-support PRIVATE ${common} <gmock/gmock.h>)
get_directory_property(targets DIRECTORY tests BUILDSYSTEM_TARGETS)
list(FILTER targets INCLUDE REGEX "-tests$")
foreach(target IN LISTS targets)
    target_precompile_headers(${target} REUSE_FROM wardsim-test-support)
endforeach()
