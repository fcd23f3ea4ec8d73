/*
 * Finds the resource folder once, and reads and parses a JSON file afresh at each Load. The
 * folder's path and the palette are function-local statics: made at first use, kept for the
 * process, and tried again at the next call if making them throws. The first colour lookup
 * therefore runs through Load and the folder search, later ones only through the map.
 */
#include "platform/base/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/base/Guarded.h"

namespace wardsim::Assets {
namespace {

namespace fs = std::filesystem;

std::string FindResourceFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& prefix : {programFolder, programFolder.parent_path()}) {
        // Tests for assets/ but returns the folder above it. For a program in /opt/game/bin, that
        // is /opt/game/bin/share/wardsim, or else /opt/game/share/wardsim.
        if (fs::is_directory(prefix / "share/wardsim/assets", error)) return prefix / "share/wardsim";
    }
    throw FatalError("cannot find share/wardsim/assets beside " + programFolder.string());
}

fs::path PathOf(std::string_view asset) { return fs::path(ResourceFolder()) / "assets" / asset; }

std::unordered_map<Name, Color> LoadPalette() {
    std::unordered_map<Name, Color> palette;
    for (const auto& [name, value] : Load("palette.json").Members()) {
        // Not AsColor: given a text that is no hex colour, it would ask for the palette, which is
        // still being built here.
        const auto color = Color::Parse(value.AsText());
        if (!color) value.Fail("\"#rrggbb\"");
        palette.emplace(name, *color);
    }
    return palette;
}

}  // namespace

const std::string& ResourceFolder() {
    static const std::string folder = FindResourceFolder();
    return folder;
}

Data Load(std::string_view path) {
    const std::ifstream file(PathOf(path));
    if (!file) throw FatalError("cannot read " + PathOf(path).string());
    std::ostringstream text;
    text << file.rdbuf();
    return Data::Parse(text.view(), std::string(path));
}

std::vector<Data> LoadFolder(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        // Kept relative to assets/, since Load puts that folder in front.
        if (entry.path().extension() == ".json") paths.push_back(folder / entry.path().filename());
    }
    if (error) throw FatalError("cannot read " + PathOf(folder).string());
    // Directory order is unspecified. Names compare as text, so "wave10.json" comes before
    // "wave2.json".
    std::ranges::sort(paths);

    std::vector<Data> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) files.push_back(Load(path));
    return files;
}

const Color* FindPaletteColor(Name name) {
    static const std::unordered_map<Name, Color> palette = LoadPalette();
    const auto found = palette.find(name);
    return found != palette.end() ? &found->second : nullptr;
}

Color PaletteColor(Name name) {
    const Color* color = FindPaletteColor(name);
    if (!color) throw FatalError("palette.json: expected the key \"" + name.Text() + "\"");
    return *color;
}

}  // namespace wardsim::Assets
