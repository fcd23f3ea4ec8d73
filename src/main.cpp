/*
 * Turns the command line into one settings object and starts the game with it. The option
 * callbacks write straight into that object while the line is parsed; an empty data folder and the
 * scenes are filled in afterwards. Bad options end with status 2, and a standard exception that
 * reaches main ends with status 1.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <random>

#include "platform/host/WindowHost.h"
#include "platform/storage/DataFolderLock.h"
#include "scenes/GameScenes.h"

namespace wardsim {
namespace {

constexpr int kUsageStatus = 2;

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    // from_chars skips no leading blanks, and the end check refuses leftovers: "540px" stops at
    // the p and fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

glm::ivec2 ReadSize(std::string_view text) {
    const size_t cross = text.find('x');
    glm::ivec2 size(0);
    // A size out of range is refused, not corrected: with a least side of 120, 100x960 clamps to
    // 120x960, differs from what was read and throws.
    if (cross == std::string_view::npos || !ReadNumber(text.substr(0, cross), size.x) ||
        !ReadNumber(text.substr(cross + 1), size.y) ||
        size != glm::clamp(size, WindowSettings::kLeastSide, WindowSettings::kGreatestSide)) {
        throw CLI::ValidationError("--size", "expected WxH, each from 120 to 8192, such as 540x960");
    }
    return size;
}

uint64_t ReadSeed(std::string_view text) {
    uint64_t seed = 0;
    if (!ReadNumber(text, seed)) throw CLI::ValidationError("--seed", "expected a whole number of at least 0");
    return seed;
}

int Fail(const char* reason, int status) {
    std::fprintf(stderr, "wardsim: %s\n", reason);
    return status;
}

int Play(int argc, char** argv) {
    // The random seed stands unless --seed replaces it during the parse.
    WindowSettings settings{.title = "Wardsim", .seed = std::random_device()()};
    CLI::App options("Wardsim: build a hospital, one room at a time. Drag to walk; Esc is the back key.", "wardsim");
    options.set_version_flag("--version", "wardsim " WARDSIM_VERSION);
    options.add_option("--data-dir", settings.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/wardsim)")
        ->type_name("DIR");
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { settings.size = ReadSize(text); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");
    options
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { settings.seed = ReadSeed(text); },
            "Makes the random numbers repeat")
        ->type_name("N");
    options.add_flag("--verbose", settings.verbose, "Logs everything, to the terminal too");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), kUsageStatus);
    }

    if (settings.dataFolder.empty()) settings.dataFolder = DataFolderLock::DefaultFolder();
    settings.scenes = GameScenes();
    PlayInWindow(settings);
    return 0;
}

}  // namespace
}  // namespace wardsim

int main(int argc, char** argv) {
    try {
        return wardsim::Play(argc, argv);
    } catch (const std::exception& error) {
        return wardsim::Fail(error.what(), 1);
    }
}
