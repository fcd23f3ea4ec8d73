// Draws contact sheets of the game's art, so that all of it can be looked at without playing.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <regex>

#include "Sheets.h"

int main(int argc, char** argv) {
    using namespace wardsim;
    try {
        Order order;
        std::string pattern;
        CLI::App options(
            "Draws contact sheets of Wardsim's models, clips, effects and interface, and writes its sounds.");
        options.add_option("--out", order.folder, "The folder to write to")->required();
        options.add_option("--only", pattern, "A regular expression that names must contain");
        options.add_option("--view-size", order.viewSize, "The side of a model's picture")->check(CLI::Range(50, 800));
        // Returns from main on bad options or a request for help, before anything is written.
        CLI11_PARSE(options, argc, argv);

        const std::regex filter(pattern, std::regex::icase);
        // A match anywhere in the name is enough, in either case, so "arm" also picks "Farm". The
        // filter is captured by reference and must outlive every use of order.
        order.wants = [&](const std::string& name) { return std::regex_search(name, filter); };
        std::filesystem::create_directories(order.folder);

        // Sounds need no Studio, so they are written before one is started.
        WriteSounds(order);
        // The output folder also serves as the app's data folder.
        Studio studio(order.folder);
        DrawModels(studio, order);
        DrawClips(studio, order);
        DrawEffects(studio, order);
        DrawInterface(studio, order);
        return 0;
    } catch (const std::exception& error) {
        // Exceptions from the exports or from a malformed pattern end up here.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
