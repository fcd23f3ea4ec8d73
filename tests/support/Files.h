#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/base/Assets.h"

namespace wardsim {

inline bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

// Empty when there is no such file.
inline std::string ReadFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

inline void WriteFile(const std::string& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

// One of tests/core/saves, which another program wrote. A build's assets are a link into the project.
inline std::string ForeignSave(const std::string& name) {
    return ReadFile(Assets::ResourceFolder() + "/assets/../tests/core/saves/" + name);
}

}  // namespace wardsim
