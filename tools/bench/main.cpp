/*
 * Measures the game by running itself again, once for each trial. Without --trial it is the
 * parent: it starts a child process per run, reads a JSON object of figures from the child's
 * standard output, gathers them per window size, and prints a Markdown table and a JSON line. With
 * --trial it is such a child, or a run by hand, and prints the figures of that one trial. Failures
 * travel as exceptions up to main and leave as exit status 2, which makes a waiting parent fail
 * too. Progress goes to standard error, to keep standard output for results.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/Meters.h"
#include "bench/Screen.h"
#include "bench/Trials.h"
#include "platform/base/Log.h"

namespace wardsim::bench {
namespace {

namespace fs = std::filesystem;

// An odd number, so that the median is one of the runs and a single slow start cannot move it far.
constexpr int kStarts = 3;
constexpr int kPlaythroughs = 3;
constexpr glm::ivec2 kSizes[] = {{540, 960}, {1080, 2340}};
constexpr double kFrameRateGoal = 60;

struct Trial {
    Figures (*measure)(const autoplay::Options&);
    // Such a trial gets an empty folder in place of a copied save, and runs without a save in the
    // data folder.
    bool isNewGame = false;
};

// The keys are the words that --trial accepts, and also those that the parent puts on a child's
// command line.
const std::map<std::string, Trial> kTrials{{"start", {MeasureStart}},
                                           {"frames", {MeasureFrames}},
                                           {"empty-window", {MeasureEmptyWindow}},
                                           {"memory", {MeasureMemory}},
                                           {"growth", {MeasureGrowth}},
                                           {"simulation", {MeasureSimulation}},
                                           {"playthrough", {MeasurePlaythrough, true}}};

// Owns a new folder under the system's temporary one, and deletes it with all that is in it. It
// cannot be copied, since two owners would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        // Taking the error as a value keeps remove_all from throwing a filesystem error, which
        // would end the program if it left a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // mkdtemp replaces the six X's in place, so this is the pattern before the constructor's body
    // and the real folder after it.
    std::string path = fs::temp_directory_path() / "wardsim-bench-XXXXXX";
};

// On a copy of the files, unless they are one already.
Figures RunHere(const Trial& trial, autoplay::Options options, bool isCopy) {
    // SDL reads this when it opens its audio, so it has to be set before the trial starts. It
    // replaces a driver set in the shell.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    const ScratchFolder scratch;
    if (!isCopy) {
        // With its default options this copies the files directly in the folder and does not go
        // down into subfolders.
        if (!trial.isNewGame) fs::copy(options.dataFolder, scratch.path);
        options.dataFolder = scratch.path;
    }
    return trial.measure(options);
}

// For the shell: inside single quotes only the quote itself is special, so each one closes the
// string, adds an escaped quote and opens it again. The word it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) { return "'" + CLI::detail::find_and_replace(word, "'", "'\\''") + "'"; }
std::string SizeText(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }

nlohmann::json RunCommand(const std::string& command) {
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    // Parsed before pclose, as the pipe must be read while it is open. Bad JSON gives a discarded
    // value instead of an exception, which would skip the pclose below.
    const auto figures = nlohmann::json::parse(output, nullptr, /*allow_exceptions=*/false);
    // pclose comes first in the condition, so the child is waited for even when its output was
    // bad.
    if (pclose(output) != 0 || figures.is_discarded()) throw std::runtime_error(command + " failed");
    return figures;
}

// Each in a process of its own, on a copy of the files made before it starts. The time of its launch goes with its
// figures, for those that count from it.
Figures RunApart(const std::string& trial, const std::string& dataFolder, glm::ivec2 size) {
    // Lives until the function returns, which is after the child has ended, so the child never
    // loses its files midway.
    const ScratchFolder scratch;
    if (!kTrials.at(trial).isNewGame) fs::copy(dataFolder, scratch.path);
    const std::string command = Quoted(fs::read_symlink("/proc/self/exe")) + " --trial " + trial + " --copy " +
                                Quoted(scratch.path) + " --size " + SizeText(size);
    // Read after the copying, which would otherwise count as part of the start. The child's times
    // are later subtracted from this, so both have to come from the same clock.
    const double launchMs = ClockMs();
    Figures figures = RunCommand(command);
    figures["launchMs"] = launchMs;
    return figures;
}

// The runs follow one another, so that they do not compete for the processor. The first failure
// throws and ends the whole measurement.
std::vector<Figures> RunApart(const std::string& trial, const std::string& dataFolder, glm::ivec2 size, int times) {
    fmt::print(stderr, "Measuring the {} at {}...\n", trial, SizeText(size));
    std::vector<Figures> runs(times);
    for (Figures& run : runs) run = RunApart(trial, dataFolder, size);
    return runs;
}

// Throws if even one run lacks the figure, rather than taking a median of fewer.
double MedianOf(const std::vector<Figures>& runs, const char* key) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Figures& run : runs) values.push_back(run.at(key));
    return Median(values);
}

struct SizeFigures {
    glm::ivec2 size;
    Figures f;
};

// Runs every trial that depends on the window's size and puts the results under flat names in one
// set of figures, which Report reads by the same names.
SizeFigures MeasureSize(const std::string& dataFolder, glm::ivec2 size, const std::string& reference, bool growth) {
    SizeFigures result{size, {}};
    Figures& f = result.f;
    std::vector<Figures> starts = RunApart("start", dataFolder, size, kStarts);
    for (Figures& start : starts) {
        for (const char* moment : {"touch", "firstFrame", "splashEnd", "hospital"}) {
            // Turns a point on the clock into seconds since launch: a touchAtMs of 7,700 with a
            // launchMs of 5,000 gives a touchSeconds of 2.7.
            start[moment + std::string("Seconds")] = (start[moment + std::string("AtMs")] - start["launchMs"]) / 1000;
        }
    }
    for (const char* key : {"touchSeconds", "firstFrameSeconds", "splashEndSeconds", "hospitalSeconds", "worstFrameMs",
                            "worstLoadingFrameMs", "framesToTouch", "cpuToTouchSeconds", "stillSplashCpuMs"}) {
        // Each figure gets its own median, so the values side by side may come from different
        // runs.
        f[key] = MedianOf(starts, key);
    }
    f.merge(RunApart("frames", dataFolder, size, 1).front());
    if (!reference.empty()) {
        fmt::print(stderr, "Measuring the reference scene at {}...\n", SizeText(size));
        // The reference is quoted as one word, so it names a program and cannot carry arguments of
        // its own. The size follows as its only argument.
        f["referenceMs"] = RunCommand(Quoted(reference) + " " + SizeText(size)).at("cpuMsPerFrame").get<double>();
    }
    f.merge(RunApart("empty-window", dataFolder, size, 1).front());
    // The growth trial takes the place of the memory trial, so it too must supply the fullPilesMb
    // that the next line reads.
    f.merge(RunApart(growth ? "growth" : "memory", dataFolder, size, 1).front());
    f["memoryMb"] = f["fullPilesMb"] - f["emptyWindowMb"];
    return result;
}

// One line of the table. Both functions are called once per window size, and holds only where
// value gave some text.
struct Row {
    std::string what;
    std::string goal;
    Function<std::string(const Figures&)> value;  // empty where it was not measured
    Function<bool(const Figures&)> holds;
};

// The goals compare the unrounded time, not this text: 16.6 and 16.9 both show as 17 ms, but only
// the first is within 16.7.
std::string Ms(double ms) { return ms < 10 ? fmt::format("{:.1f} ms", ms) : fmt::format("{:.0f} ms", ms); }

void Report(const std::vector<SizeFigures>& sizes, Figures rules) {
    // Dividing by the crowd's step, measured on the same machine, takes out most of the machine's
    // speed: 1.2 ms of rules over a 3 ms step is 0.4.
    rules["simRatio"] = rules["frameMs"] / rules["crowdMs"];
    rules["worstFrameRatio"] = rules["worstRulesFrameMs"] / rules["crowdMs"];
    // The reference runs for every size or for none, so the first size answers for all. The list
    // must not be empty.
    const bool hasReference = sizes.front().f.contains("referenceMs");
    const double frameGoalMs = 1000 / kFrameRateGoal;
    const std::vector<Row> rows{
        {"CPU time per drawn frame, all threads, in the busiest view",
         hasReference ? "at most the reference scene's, measured beside it: " +
                            fmt::format("{:.1f} ms", sizes.front().f.at("referenceMs")) +
                            (sizes.size() > 1 ? fmt::format(" and {:.0f} ms", sizes.back().f.at("referenceMs")) : "")
                      : "at most the reference scene's (not measured: give --reference)",
         [](const Figures& f) { return Ms(f.at("cpuPerFrameMs")); },
         [](const Figures& f) { return !f.contains("referenceMs") || f.at("cpuPerFrameMs") <= f.at("referenceMs"); }},
        {"The main thread's busy time per drawn frame, and the frame rate that it allows",
         fmt::format("at most {:.1f} ms, {:.0f} fps", frameGoalMs, kFrameRateGoal),
         [](const Figures& f) {
             // The rate follows from the busy time alone: 12.5 ms allows 80 fps, whatever rate the
             // window ran at.
             return fmt::format("{}, {:.0f} fps", Ms(f.at("mainThreadMs")), 1000 / f.at("mainThreadMs"));
         },
         [=](const Figures& f) { return f.at("mainThreadMs") <= frameGoalMs; }},
        {"The worst drawn frame after the loading screen, main thread", "at most 50 ms",
         [](const Figures& f) { return Ms(f.at("worstFrameMs")); },
         [](const Figures& f) { return f.at("worstFrameMs") <= 50; }},
        {"From launch to the first frame that takes a touch, wall clock",
         "at most 2.9 s: the splash's 2 s, 0.3 s and the 0.6 s fade",
         [](const Figures& f) { return fmt::format("{:.2f} s", f.at("touchSeconds")); },
         [](const Figures& f) { return f.at("touchSeconds") <= 2.9; }},
        {"A frame of the splash screen once nothing on it moves, all threads", "next to nothing: at most 1 ms",
         [](const Figures& f) { return Ms(f.at("stillSplashCpuMs")); },
         [](const Figures& f) { return f.at("stillSplashCpuMs") <= 1; }},
        {"Resident memory above an empty window's, every money pile full", "at most 60 MB",
         [](const Figures& f) { return fmt::format("{:.0f} MB", f.at("memoryMb")); },
         [](const Figures& f) { return f.at("memoryMb") <= 60; }},
        {"Its growth from minute 10 to minute 60 of idle play", "at most 2 MB",
         [](const Figures& f) { return f.contains("growthMb") ? fmt::format("{:.1f} MB", f.at("growthMb")) : ""; },
         [](const Figures& f) { return !f.contains("growthMb") || f.at("growthMb") <= 2; }},
        {"Draw calls and triangles in the busiest view", "at most 40 and 100,000",
         [](const Figures& f) { return fmt::format("{:.0f} and {:.0f}", f.at("drawCalls"), f.at("triangles")); },
         [](const Figures& f) { return f.at("drawCalls") <= 40 && f.at("triangles") <= 100'000; }},
    };

    // With two sizes the table has four columns: what, one for each size, and the goal. The second
    // line is the rule that Markdown wants under a header.
    std::string header = "| What |", rule = "|---|";
    for (const SizeFigures& size : sizes) {
        header += fmt::format(" {} x {} |", size.size.x, size.size.y);
        rule += "---|";
    }
    fmt::print("{} Goal |\n{}---|\n", header, rule);
    for (const Row& row : rows) {
        std::string line = "| " + row.what + " |";
        for (const SizeFigures& size : sizes) {
            const std::string value = row.value(size.f);
            // Nothing measured leaves the cell blank. That is tested first, so a missing figure
            // never counts as a missed goal.
            line += value.empty() ? " |" : row.holds(size.f) ? " " + value + " |" : " **" + value + ", missed** |";
        }
        fmt::print("{} {} |\n", line, row.goal);
    }

    // The rules are the same at any size: these time only a part of a frame.
    const std::string pad(sizes.size() - 1, '|');
    // These rows have one value for all sizes. The pad adds an empty cell for each further size,
    // so the goal stays in the last column: one bar for two sizes, none for one.
    const auto rulesRow = [&](const std::string& what, double value, const std::string& shown, double goal,
                              const std::string& goalText) {
        const std::string cell = value <= goal ? shown : "**" + shown + ", missed**";
        fmt::print("| {} (the rules alone, part of a frame) | {} {}| {} |\n", what, cell, pad, goalText);
    };
    rulesRow("A frame of the rules with " + fmt::format("{:.0f}", rules["patients"]) +
                 " patients, over one step of a 100-walker crowd",
             rules["simRatio"], fmt::format("{:.2f} ({:.2f} ms)", rules["simRatio"], rules["frameMs"]), 0.5,
             "at most 0.5");
    rulesRow("The slowest frame of a whole play-through, over the same", rules["worstFrameRatio"],
             fmt::format("{:.2f} ({:.2f} ms)", rules["worstFrameRatio"], rules["worstRulesFrameMs"]), 10, "at most 10");
    rulesRow("400 walkers' cost over 100 walkers'", rules["agentScaling"], fmt::format("{:.1f}", rules["agentScaling"]),
             5, "at most 5");

    // The ordered kind keeps the sizes as they were measured, with the rules last. The plain kind
    // would sort them by name.
    nlohmann::ordered_json line;
    for (const SizeFigures& size : sizes) {
        for (const auto& [key, value] : size.f) {
            // Both are points on the clock and mean nothing outside their own run. The rest is
            // rounded to three decimals, so 2.71828 becomes 2.718.
            if (key != "launchMs" && key != "touchAtMs")
                line[SizeText(size.size)][key] = std::round(value * 1000) / 1000;
        }
    }
    for (const auto& [key, value] : rules) line["rules"][key] = std::round(value * 1000) / 1000;
    fmt::print("{}\n", line.dump());
}

int Run(int argc, char** argv) {
    autoplay::Options options;
    std::vector<float> size;
    std::string trial, reference;

    CLI::App command(
        "Measures Wardsim against its performance goals, in a real window. Prints a table, and last a "
        "JSON line.");
    // Prints the error alone, without the library's usual pointer to the help.
    command.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    std::string copy;
    // Kept so that --copy can exclude it: both set the data folder, and only one of them may be
    // given.
    CLI::Option* original =
        command.add_option("--data-dir", options.dataFolder, "Holds a finished hospital, and is left as it is")
            ->check(CLI::ExistingDirectory);
    command.add_option("--copy", copy, "The same, but a copy that the trial may change")
        ->check(CLI::ExistingDirectory)
        ->excludes(original);
    // 540x960 is split at the x into two numbers, and the range is checked for each of them.
    command.add_option("--size", size, "WxH: only this window, in place of 540x960 and 1080x2340")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    command.add_option("--reference", reference,
                       "A command that, given WxH, prints {\"cpuMsPerFrame\": N} for a scene to hold the game to");
    command
        .add_option("--shots", options.shotsFolder,
                    "With --trial frames, writes the busiest view into this folder as busiest-WxH.png")
        ->check(CLI::ExistingDirectory);
    command.add_option("--trial", trial, "Runs only this one, for a profiler, and prints its raw figures")
        ->check(CLI::IsMember(kTrials));
    // Returns from this function on a bad argument, and also after printing the help.
    CLI11_PARSE(command, argc, argv);
    if (!copy.empty()) options.dataFolder = copy;
    // Checked by hand rather than marked as required, because --copy fills the folder just as
    // well.
    if (options.dataFolder.empty()) {
        fmt::print(stderr, "--data-dir is required\n");
        return 2;
    }

    std::vector<glm::ivec2> sizes(std::begin(kSizes), std::end(kSizes));
    if (!size.empty()) sizes = {glm::ivec2(size[0], size[1])};
    // A single trial runs at one size only: the one given, or else the first of the defaults.
    options.screenSize = sizes.front();
    // False for a full run, which therefore needs a save although its play-throughs start without
    // one.
    const bool isNewGame = !trial.empty() && kTrials.at(trial).isNewGame;
    if (!isNewGame && !fs::exists(fs::path(options.dataFolder) / "save")) {
        throw std::runtime_error("there is no save in " + options.dataFolder);
    }
    Log::Configure(Log::Level::Warning);
    // Large enough for the biggest window by area: 1080x2340 has 2,527,200 pixels against 518,400.
    // It is a local of this function, so it stays up until the last trial is done.
    const Screen screen(*std::ranges::max_element(sizes, {}, [](glm::ivec2 s) { return s.x * s.y; }));
    if (!trial.empty()) {
        // A parent parses all of standard output as one JSON value, so a trial must print nothing
        // else there.
        fmt::print("{}\n", nlohmann::json(RunHere(kTrials.at(trial), options, !copy.empty())).dump());
        return 0;
    }
    std::vector<SizeFigures> measured;
    measured.reserve(sizes.size());
    for (const glm::ivec2& each : sizes) {
        // The list is empty only on the first pass, so growth is measured at the first size and
        // its cell stays blank at the others.
        measured.push_back(MeasureSize(options.dataFolder, each, reference, /*growth=*/measured.empty()));
    }
    // The rules do not depend on the window, so their trials run at one size only.
    Figures rules = RunApart("simulation", options.dataFolder, sizes.front(), 1).front();
    rules.merge(CombinePlaythroughs(RunApart("playthrough", options.dataFolder, sizes.front(), kPlaythroughs)));
    Report(measured, std::move(rules));
    return 0;
}

}  // namespace
}  // namespace wardsim::bench

int main(int argc, char** argv) {
    try {
        return wardsim::bench::Run(argc, argv);
    } catch (const std::exception& failure) {
        // A child's message reaches the user through the shared standard error; the parent then
        // adds its own, naming the command that failed.
        std::fprintf(stderr, "wardsim-bench: %s\n", failure.what());
        return 2;
    }
}
