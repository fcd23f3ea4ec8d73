// A play-through in child processes that it kills with SIGKILL: at random moments, and some in the middle of the
// save's writes. Each child goes on from the files that the last one left. After every kill the save must load, and
// it must have lost no more play than the autosave interval and a second.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "autoplay/Playthrough.h"

namespace wardsim::autoplay {

class Killer {
public:
    static constexpr double kLossLimit = 5;  // seconds of play: the autosave interval and one more

    // Runs `program` with the options, but for the kills, as each child.
    Killer(Options options, std::string program) : options(std::move(options)), program(std::move(program)) {}

    Report Play();

private:
    struct Life;
    struct Standing;

    void Live(Life& life, const Life* killed);
    void WatchWrites(Life& life);
    void Read(Life& life, const Life* killed, std::string_view line);
    void CheckRestart(const Life& life, const Life& killed);
    void Violate(const std::string& violation);

    Options options;
    std::string program;
    Report report;
    Headway headway;
    double pastLives = 0;  // seconds of play that the ended lives had
    int inotify = -1;
    double writeSeconds = 0.002;  // of the last write of the save, in wall time
    int mostBought = 0;
    double lastPurchase = 0;  // seconds of play
};

}  // namespace wardsim::autoplay
