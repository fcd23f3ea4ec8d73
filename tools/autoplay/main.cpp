/*
 * Reads the command line into Options, plays the game through and prints the report as JSON. Run
 * either hands the options to a Killer or locks the data folder and plays in this process.
 * Progress goes to stderr and the report to stdout, so a script can read the report alone. The
 * exit code tells a clean run from a faulty one, and main turns an exception into 2.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "autoplay/Killer.h"
#include "autoplay/Playthrough.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFolderLock.h"

using namespace wardsim;
using namespace wardsim::autoplay;

namespace {

// A CLI11 validator: an empty answer accepts the value, and any other is the error shown. "zone:3"
// passes, while "zone:0" and "zone:x" do not.
std::string CheckGoal(const std::string& goal) {
    int zone = 0;
    const bool isZone = goal.starts_with("zone:") && CLI::detail::lexical_cast(goal.substr(5), zone) && zone > 0;
    const bool isKnown = isZone || goal == "tutorial" || goal == "first-hire" || goal == "complete";
    return isKnown ? "" : "expected tutorial, first-hire, zone:N or complete";
}

int Run(int argc, char** argv) {
    Options options;
    std::vector<float> size;
    bool verbose = false;

    CLI::App command("Plays Wardsim by touch, with no window, as fast as it can. The last line is a JSON report.");
    command.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    command.add_option("--data-dir", options.dataFolder, "Goes on from the save in this folder")->required();
    command.add_option("--seed", options.seed);
    command.add_option("--until", options.until, "tutorial, first-hire, zone:N or complete")->check(CheckGoal);
    command.add_option("--minutes", options.minutes, "Of game time, at the most")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    command.add_option("--fps", options.fps)->capture_default_str()->check(CLI::Range(10, 1000));
    // The map both checks the name and translates it. The check comes before the callback, so at()
    // finds its key.
    const std::map<std::string, Videos> videos{
        {"never", Videos::Never}, {"always", Videos::Always}, {"flaky", Videos::Flaky}};
    command
        .add_option_function<std::string>("--videos",
                                          [&](const std::string& name) { options.videos = videos.at(name); })
        ->check(CLI::IsMember(videos));
    const std::map<std::string, Style> styles{{"careful", Style::Careful}, {"erratic", Style::Erratic}};
    command
        .add_option_function<std::string>("--style", [&](const std::string& name) { options.style = styles.at(name); })
        ->check(CLI::IsMember(styles));
    // Zero is refused here, though it is the default that means no kills: leave the option out for
    // that.
    command.add_option("--kill-every", options.killEvery, "Drops the run this many game seconds apart, on average")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--sigkill-every", options.sigkillEvery,
                    "Plays in a child process and kills it with SIGKILL this many game seconds apart, on average, "
                    "half of the times in the middle of a write of the save")
        ->check(CLI::PositiveNumber);
    // The empty group keeps the option out of the help.
    command.add_option("--announce-to", options.announceTo)->group("");  // the child's side of that
    command.add_flag("--low-memory", options.lowMemory, "Plays on a device with 2 GB");
    command.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(64, 8192));
    command.add_option("--shots", options.shotsFolder, "Draws every milestone and pop-up into this folder");
    command.add_flag("--widgets", options.watchesWidgets,
                     "Reports widgets that overlap, are cut by the screen or its safe area, or cover a price");
    command.add_option("--minimum-text", options.minimumText, "With --widgets, reports texts below this size")
        ->check(CLI::PositiveNumber);
    command.add_flag("--verbose", verbose);
    // Returns from Run on a bad command line or after --help, so nothing below starts a game then.
    CLI11_PARSE(command, argc, argv);

    if (!size.empty()) options.screenSize = {size[0], size[1]};
    Log::Configure(verbose ? Log::Level::Trace : Log::Level::Warning);
    options.onProgress = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };

    // A process that was given a descriptor to announce to plays the game itself, even with
    // --sigkill-every set; otherwise a child could start children of its own.
    if (options.sigkillEvery > 0 && options.announceTo < 0) {
        const Report report = Killer(options, "/proc/self/exe").Play();
        fmt::print("{}\n", report.ToJson());
        return report.IsClean() ? 0 : 1;
    }
    // Held until Run returns, so it outlasts the Playthrough, which is gone by the end of the next
    // statement.
    const DataFolderLock lock(options.dataFolder);
    const Report report = Playthrough(options).Play();
    fmt::print("{}\n", report.ToJson());
    // IsClean does not count widget faults, so they are tested apart: one is enough to end with 1.
    return report.IsClean() && report.widgetFaults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wardsim-autoplay: %s\n", failure.what());
        return 2;
    }
}
