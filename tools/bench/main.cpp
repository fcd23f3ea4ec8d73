#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/Trials.h"
#include "platform/base/Log.h"

namespace wardsim::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLoads = 5;
constexpr int kPlaythroughs = 3;

struct Trial {
    Figures (*measure)(const autoplay::Options&);
    bool isNewGame = false;
};

const std::map<std::string, Trial> kTrials{{"load", {MeasureLoad}},
                                           {"memory", {MeasureMemory}},
                                           {"simulation", {MeasureSimulation}},
                                           {"drawing", {MeasureDrawing}},
                                           {"playthrough", {MeasurePlaythrough, true}}};

struct Goal {
    const char* key;
    double limit;
    std::string detail;
    bool isLeast = false;
};

class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path = fs::temp_directory_path() / "wardsim-bench-XXXXXX";
};

Figures RunHere(const Trial& trial, autoplay::Options options) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    setenv("ALSOFT_DRIVERS", "null", /*replace=*/1);
    const ScratchFolder scratch;
    if (!trial.isNewGame) fs::copy(options.dataFolder, scratch.path);
    options.dataFolder = scratch.path;
    return trial.measure(options);
}

std::string Quoted(const std::string& word) { return "'" + CLI::detail::find_and_replace(word, "'", "'\\''") + "'"; }

Figures RunApart(const std::string& trial, std::span<char*> arguments) {
    std::string command = Quoted(fs::read_symlink("/proc/self/exe")) + " --trial " + trial;
    for (const char* argument : arguments) command += " " + Quoted(argument);
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    const auto figures = nlohmann::json::parse(output, nullptr, /*allow_exceptions=*/false);
    if (pclose(output) != 0 || figures.is_discarded()) throw std::runtime_error("the " + trial + " trial failed");
    return figures;
}

std::vector<Figures> RunApart(const std::string& trial, std::span<char*> arguments, int times) {
    fmt::print(stderr, "Measuring the {}...\n", trial);
    std::vector<Figures> runs(times);
    for (Figures& run : runs) run = RunApart(trial, arguments);
    return runs;
}

void Report(Figures f) {
    f["simRatio"] = f["frameMs"] / f["crowdMs"];
    f["worstFrameRatio"] = f["worstFrameMs"] / f["crowdMs"];
    f["drawCalls"] = std::max(f["drawCalls"], f["playthroughDrawCalls"]);
    f["triangles"] = std::max(f["triangles"], f["playthroughTriangles"]);
    const Goal goals[] = {
        {"simRatio", 0.5,
         fmt::format("{:.3f} ms with {} patients; the bare crowd takes {:.3f} ms", f["frameMs"], f["patients"],
                     f["crowdMs"])},
        {"worstFrameRatio", 10,
         fmt::format("{:.2f} ms, frame {} of {}, each at its best of {} runs; one run alone gave {:.2f} ms",
                     f["worstFrameMs"], f["worstFrame"], f["frames"], kPlaythroughs, f["worstSingleMs"])},
        {"agentScaling", 5, "400 walkers over 100"},
        {"allocFreeFrames", 0.9, "drawing included", true},
        {"drawCalls", 40, "the most in any view"},
        {"triangles", 100'000, fmt::format("the busiest view is at {:.0f}, {:.0f}", f["busiestX"], f["busiestZ"])},
        {"drawRatio", 1.5, fmt::format("{:.1f} ms; the bare fill takes {:.1f} ms", f["drawMs"], f["fillMs"])},
        {"loadSeconds", 0.7,
         fmt::format("all threads, the median of {} starts; an empty window takes {:.2f}", kLoads,
                     f["emptyWindowSeconds"])},
        {"memoryMb", 60, fmt::format("above an empty window's {:.0f}", f["emptyWindowMb"])},
        {"growthMb", 2, "from hour 1 to hour 6"}};

    nlohmann::ordered_json line;
    for (const Goal& goal : goals) {
        const double value = std::round(f[goal.key] * 1000) / 1000;
        const bool holds = goal.isLeast ? value >= goal.limit : value <= goal.limit;
        fmt::print("{:<16} {:>8}  {:<8} {:<6}  {:<6}  {}\n", goal.key, value, goal.isLeast ? "at least" : "at most",
                   goal.limit, holds ? "met" : "MISSED", goal.detail);
        line[goal.key] = value;
    }
    for (const char* count : {"drawCalls", "triangles"}) line[count] = std::lround(f[count]);
    fmt::print("{}\n", line.dump());
}

int Run(int argc, char** argv) {
    autoplay::Options options;
    std::vector<float> size;
    std::string trial;

    CLI::App command("Measures Wardsim against its performance goals. The last line is a JSON report.");
    command.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    command.add_option("--data-dir", options.dataFolder, "Holds a finished hospital, and is left as it is")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(64, 8192));
    command.add_option("--trial", trial, "Runs only this one, for a profiler, and prints its raw figures")
        ->check(CLI::IsMember(kTrials));
    CLI11_PARSE(command, argc, argv);

    if (!size.empty()) options.screenSize = {size[0], size[1]};
    if (!fs::exists(fs::path(options.dataFolder) / "save")) {
        throw std::runtime_error("there is no save in " + options.dataFolder);
    }
    Log::Configure(Log::Level::Warning);
    if (!trial.empty()) {
        fmt::print("{}\n", nlohmann::json(RunHere(kTrials.at(trial), options)).dump());
        return 0;
    }
    const std::span arguments(argv + 1, argv + argc);
    std::vector<Figures> loads = RunApart("load", arguments, kLoads);
    std::ranges::sort(loads, {}, [](const Figures& load) { return load.at("loadSeconds"); });
    Figures figures = loads[kLoads / 2];
    for (const char* name : {"memory", "simulation", "drawing"}) figures.merge(RunApart(name, arguments, 1).front());
    figures.merge(CombinePlaythroughs(RunApart("playthrough", arguments, kPlaythroughs)));
    Report(std::move(figures));
    return 0;
}

}  // namespace
}  // namespace wardsim::bench

int main(int argc, char** argv) {
    try {
        return wardsim::bench::Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wardsim-bench: %s\n", failure.what());
        return 2;
    }
}
