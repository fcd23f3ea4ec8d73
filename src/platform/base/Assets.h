// The game's read-only files. They need no App, and are the same for every run of a process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Data.h"

namespace wardsim::Assets {

// share/wardsim beside the program, or one folder up. It holds assets/ and fonts/.
const std::string& ResourceFolder();

// Parses a file of assets/, such as "economy.json". Nothing is cached: keep what you need, not the Data.
Data Load(std::string_view path);

// Every .json file directly in a folder of assets/, in name order.
std::vector<Data> LoadFolder(std::string_view folder);

// A colour of assets/palette.json. An unknown name is a FatalError.
Color PaletteColor(Name name);
const Color* FindPaletteColor(Name name);

}  // namespace wardsim::Assets
