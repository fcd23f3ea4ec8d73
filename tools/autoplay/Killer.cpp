/*
 * Runs the game as a chain of child processes on one data folder and kills them until one ends by
 * itself or the run is stopped. Live starts a child and takes in two streams, the child's lines
 * from a pipe and the folder's file events from inotify. Read turns the lines into standings, and
 * the first standing of a child is held by CheckRestart against those of the killed one. pastLives
 * grows only when a life is over, so during a life the total time of play is pastLives plus the
 * life's clock.
 */
#include "autoplay/Killer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/base/Random.h"

namespace wardsim::autoplay {
namespace {

using WallClock = std::chrono::steady_clock;

// Passed to the child as --announce-to; the number must match the descriptor that dup2 fills after
// the fork.
constexpr int kAnnouncements = 3;            // the child's descriptor for its lines
constexpr double kLongestWaitForWrite = 20;  // seconds of play that a kill aimed at a write waits for one
// The run is stopped once this many have been collected.
constexpr size_t kMaxViolations = 20;
constexpr std::string_view kTemporary = "save.tmp";

// Reads errno, so the failed call must be the last one made before it.
void Check(bool isDone, const char* what) {
    if (!isDone) throw std::system_error(errno, std::generic_category(), what);
}

// The order in which the tutorial's stages come, as a save resumes them: the steps with a gown in hand start again
// from registration, and a treatment under way counts as the end. The two stages that are never entered keep theirs.
int Rank(TutorialStage stage) {
    using enum TutorialStage;
    // PickClothes and SpawnTwoVisitors share a rank, so a save that goes back from the one to the
    // other counts as no loss. ProvideService and Done share one too, so neither exceeds the
    // other.
    switch (stage) {
        case SpawnTwoVisitors:
        case PickClothes:
        case DropClothes: return static_cast<int>(OpenRoom) + 1;
        case OpenServiceChair: return static_cast<int>(OpenRoom) + 2;
        case ProvideService:
        case Done: return static_cast<int>(OpenRoom) + 3;
        default: return static_cast<int>(stage);
    }
}

std::string_view VideosName(Videos videos) {
    return videos == Videos::Never ? "never" : videos == Videos::Always ? "always" : "flaky";
}

// Matches by prefix, so a name with something after it counts as well.
bool HasUnreadableSave(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("save.unreadable")) return true;
    }
    return false;
}

}  // namespace

// What a save keeps of the game's progress. Each part only grows while the game goes on.
struct Killer::Standing {
    int stage = 0;  // Rank
    int level = 0;
    int stars = 0;
    int bought = 0;
    int64_t placed = 0;
    int64_t gained = 0;

    bool operator==(const Standing&) const = default;
    // One greater part is enough, so this is no ordering: 3 bought with 100 gained and 2 bought
    // with 120 gained exceed each other. When it is false, no part is greater.
    bool Exceeds(const Standing& other) const {
        return stage > other.stage || level > other.level || stars > other.stars || bought > other.bought ||
               placed > other.placed || gained > other.gained;
    }
    std::string Describe() const {
        return fmt::format("stage {}, level {}, {} stars, {} bought, {} paid in, {} gained", stage, level, stars,
                           bought, placed, gained);
    }
};

// One child process, from its start to its death.
struct Killer::Life {
    int number = 0;
    pid_t pid = -1;
    int announcements = -1;
    // The start of a line whose end has not come through the pipe yet.
    std::string unread;
    double clock = 0;  // seconds of play, at its last line
    bool isNewGame = false;
    bool hadSave = false;                                // when the last one was killed
    std::vector<std::pair<double, Standing>> standings;  // the first, and every change
    int writes = 0;
    int errors = 0;
    int treated = 0;
    std::string finalReport;
    std::optional<WallClock::time_point> writeBegan;  // of the write in flight
    bool leftAWrite = false;                          // unfinished, when it was killed
    bool isKilled = false;
    bool isStopped = false;  // killed for good: the run is over
};

Report Killer::Play() {
    const auto start = WallClock::now();
    std::filesystem::create_directories(options.dataFolder);
    // Non-blocking, because WatchWrites reads until nothing is left and would otherwise hang
    // there. The watch is set before the first child starts, so its first write is seen too.
    inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    Check(inotify >= 0 && inotify_add_watch(inotify, options.dataFolder.c_str(), IN_CREATE | IN_MOVED_FROM) >= 0,
          "cannot watch the data folder");

    std::optional<Life> killed;
    bool hasSave = std::filesystem::exists(options.dataFolder + "/save");
    for (int number = 0;; number++) {
        Life life{.number = number, .hadSave = hasSave};
        Live(life, killed ? &*killed : nullptr);
        // From here on pastLives includes this life, which the milestone below has to allow for.
        pastLives += life.clock;
        report.errorsLogged += life.errors;
        report.patientsTreated += life.treated;
        // A child that ended by itself ends the run, with or without a report; Live has already
        // noted a missing one.
        if (!life.isKilled) {
            if (!life.finalReport.empty()) {
                const auto last = nlohmann::json::parse(life.finalReport);
                report.reached = last["reached"].get<bool>();
                report.stateHash = std::stoull(last["stateHash"].get<std::string>(), nullptr, 16);
                // The last child finds what the others did already there: only its goal is its own.
                if (last["milestones"].contains(options.until)) {
                    // The child counts minutes from its own start. With pastLives at 600 s, of
                    // which this life had 120 s, a goal at minute 1.5 falls on minute 480 / 60 +
                    // 1.5 = 9.5 of the run.
                    const double minute = last["milestones"][options.until].get<double>();
                    report.milestones.emplace_back(options.until, (pastLives - life.clock) / 60 + minute);
                }
            }
            break;
        }
        // The kill that stops the run is not counted, and no child follows to be checked against
        // it.
        if (life.isStopped) break;
        // Counted before the next child starts, so CheckRestart can name the kill by this number.
        report.kills++;
        report.killsDuringWrites += life.leftAWrite ? 1 : 0;
        hasSave = std::filesystem::exists(options.dataFolder + "/save");  // as the kill left it
        options.onProgress(fmt::format("{:7.2f} kill {} at {:.2f} s of play{}", pastLives / 60, report.kills,
                                       life.clock, life.leftAWrite ? ", in the middle of a write" : ""));
        if (options.afterSigkill) options.afterSigkill(report.kills);
        // One that was killed before its level started had nothing to lose: the next is held to the one before.
        if (!life.standings.empty()) killed = std::move(life);
    }
    close(inotify);

    report.reached = report.reached && report.jam.empty();
    // The most that any life had, even if a kill then undid some of it.
    report.purchases = mostBought;
    report.gameMinutes = pastLives / 60;
    report.wallSeconds = std::chrono::duration<double>(WallClock::now() - start).count();
    using enum Headway::Kind;
    for (const Headway::Kind kind : {Stage, Purchase, Money, Treatment}) {
        report.longestWaits[std::string(Headway::Key(kind))] = headway.LongestWait(kind);
    }
    return report;
}

// Starts a child, and kills it when its time comes: at a random moment of play, or in the middle of the first write
// of the save after such a moment.
void Killer::Live(Life& life, const Life* killed) {
    // Each life gets a seed of its own: with seed 7, life 0 plays 7 and life 2 plays 8589934599.
    // The minutes are what is left of the whole run, so after 900 s of a 60 minute run the child
    // gets 45; the lower bound keeps the value above zero.
    std::vector<std::string> arguments{program,
                                       "--data-dir",
                                       options.dataFolder,
                                       "--seed",
                                       std::to_string(options.seed + (uint64_t{1} << 32) * life.number),
                                       "--fps",
                                       std::to_string(options.fps),
                                       "--minutes",
                                       fmt::format("{}", std::max(options.minutes - pastLives / 60, 0.01)),
                                       "--videos",
                                       std::string(VideosName(options.videos)),
                                       "--style",
                                       options.style == Style::Erratic ? "erratic" : "careful",
                                       "--size",
                                       fmt::format("{}x{}", options.screenSize.x, options.screenSize.y),
                                       "--announce-to",
                                       std::to_string(kAnnouncements)};
    if (!options.until.empty()) arguments.insert(arguments.end(), {"--until", options.until});
    if (options.lowMemory) arguments.emplace_back("--low-memory");
    // These pointers lead into the strings, so the arguments must not change from here on. The
    // list is built before the fork, which leaves the child nothing to allocate, and execv needs
    // the null at its end.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Close-on-exec keeps the pipe's own ends out of the game; the copy that dup2 makes for the
    // child does not have the flag.
    std::array<int, 2> pipe{};
    Check(pipe2(pipe.data(), O_CLOEXEC) == 0, "cannot make a pipe");
    life.pid = fork();
    Check(life.pid >= 0, "cannot start the game");
    // The child leaves by _exit, so that buffers copied from the parent are not flushed twice.
    // Codes 126 and 127 turn up below as a status without a report.
    if (life.pid == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0 || dup2(pipe[1], kAnnouncements) < 0 || dup2(nowhere, STDOUT_FILENO) < 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent must give up its writing end, or read would never return 0 and the loop below
    // would not end.
    close(pipe[1]);
    life.announcements = pipe[0];
    Check(fcntl(life.announcements, F_SETFL, O_NONBLOCK) == 0, "cannot read the game's progress");

    // Mixing in the life's number gives each life other draws, and the same seed repeats them.
    Random random(options.seed * 0x9e3779b97f4a7c15 + life.number);
    // Exponentially distributed waits with a mean of about sigkillEvery. If that is 60, a draw of
    // 0.5 gives 41.6 s. The lower bound of the draw avoids the logarithm of zero and caps the wait
    // at about 9.2 times the mean, here 553 s.
    const double due = -options.sigkillEvery * std::log(random.Range(1e-4f, 1));
    const bool aimsAtWrite = random.Value() < 0.5f;
    // Events still queued from before must not pass for a write of this child, so they are read
    // and the result is dropped.
    WatchWrites(life);
    life.writeBegan.reset();

    // Used only before waitpid below, so the pid still belongs to this child even if it has just
    // died.
    const auto kill = [&](bool isStopped) {
        if (life.isKilled) return;
        ::kill(life.pid, SIGKILL);
        life.isKilled = true;
        life.isStopped = isStopped;
    };
    std::array<char, 65536> block{};
    while (true) {
        // Waiting on both wakes the loop as soon as a write begins, not just when the child has
        // something to say.
        std::array<pollfd, 2> watched{pollfd{life.announcements, POLLIN, 0}, pollfd{inotify, POLLIN, 0}};
        if (poll(watched.data(), watched.size(), 100) < 0 && errno != EINTR) Check(false, "cannot wait for the game");

        // Comes before the decision to kill, which needs to know whether a write is in flight now.
        WatchWrites(life);

        const ssize_t count = read(life.announcements, block.data(), block.size());
        // End of file: the child has ended and no writing end is open any more.
        if (count == 0) break;
        // EAGAIN is normal here, when the wait timed out or a file event ended it.
        if (count < 0 && errno != EAGAIN && errno != EINTR) Check(false, "cannot read the game's progress");
        if (count > 0) {
            life.unread.append(block.data(), count);
            size_t begin = 0;
            // A block can end inside a line. From "a 1.5\na 1" the first line is read and "a 1"
            // stays for the next block. The views point into unread, so it is cut only after the
            // loop.
            for (size_t end; (end = life.unread.find('\n', begin)) != std::string::npos; begin = end + 1) {
                Read(life, killed, std::string_view(life.unread).substr(begin, end - begin));
            }
            life.unread.erase(0, begin);
        }

        // After the kill the loop goes on to the end of the pipe, so that what the child announced
        // just before its death still counts as reached.
        if (life.isKilled) continue;
        if (report.jam.empty()) report.jam = headway.Jam(pastLives + life.clock);
        if (!report.jam.empty() || report.violations.size() >= kMaxViolations ||
            pastLives + life.clock >= options.minutes * 60) {
            kill(/*isStopped=*/true);
        } else if (life.clock >= due && (!aimsAtWrite || life.clock >= due + kLongestWaitForWrite)) {
            kill(false);
        } else if (life.clock >= due && life.writeBegan) {
            // Sleeps for a random share of the last write's duration, so that kills land at
            // different points of a write. At 0.002 s and a draw of 0.5 that is 1 ms.
            std::this_thread::sleep_for(std::chrono::duration<double>(random.Range(0, 1) * writeSeconds));
            kill(false);
        }
    }
    close(life.announcements);

    int status = 0;
    while (waitpid(life.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The child is gone now, so this reads its last events. A write that finished before the kill
    // took effect is cleared here and does not count as left unfinished.
    WatchWrites(life);
    life.leftAWrite =
        life.isKilled && life.writeBegan && std::filesystem::exists(options.dataFolder + "/" + std::string(kTemporary));
    // Death by signal is expected after a kill; below it is a fault of the game.
    if (life.isKilled) return;
    if (WIFSIGNALED(status)) {
        Violate(fmt::format("the game died of signal {}", WTERMSIG(status)));
    } else if (life.finalReport.empty()) {
        Violate(fmt::format("the game ended with status {} and no report", WEXITSTATUS(status)));
    }
}

// The writer's temporary file: made when a write begins, and moved over the save when it ends.
void Killer::WatchWrites(Life& life) {
    std::array<char, 4096> events{};
    for (ssize_t size; (size = read(inotify, events.data(), events.size())) > 0;) {
        // One read can return several events of different lengths, each a header followed by
        // event->len bytes of name, so the step has to include both.
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->len == 0 || std::string_view(event->name) != kTemporary) continue;
            if (event->mask & IN_CREATE) life.writeBegan = WallClock::now();
            // A move whose beginning was not seen has no start to measure from.
            if ((event->mask & IN_MOVED_FROM) && life.writeBegan) {
                writeSeconds = std::chrono::duration<double>(WallClock::now() - *life.writeBegan).count();
                life.writeBegan.reset();
            }
        }
    }
}

// The first word names the kind of line. "loaded" must come before the first "p", because
// CheckRestart runs on that "p" and looks at isNewGame.
void Killer::Read(Life& life, const Life* killed, std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string kind;
    words >> kind;
    if (kind == "a") {
        words >> life.clock;
    } else if (kind == "p") {
        int stage = 0;
        Standing standing;
        bool isComplete = false;
        // The fields are read by position, so their order must match what the child prints. The
        // patients treated are this child's total and replace the last value.
        words >> life.clock >> stage >> standing.level >> standing.stars >> standing.bought >> standing.placed >>
            standing.gained >> life.treated >> isComplete;
        standing.stage = Rank(static_cast<TutorialStage>(stage));
        // A purchase that a kill undoes counts only the first time.
        if (standing.bought > mostBought) {
            // The first purchase has none before it to measure from. If 8 were bought at 500 s, a
            // kill brought back 7, and the ninth came at 560 s, the gap is 60 s; buying the eighth
            // again is passed over.
            if (mostBought > 0) {
                report.longestGapSeconds = std::max(report.longestGapSeconds, pastLives + life.clock - lastPurchase);
            }
            mostBought = standing.bought;
            lastPurchase = pastLives + life.clock;
        }
        const bool isFirst = life.standings.empty();
        // Only changes are kept, each with the clock at which it was first seen; CheckRestart
        // measures the loss from that time.
        if (isFirst || life.standings.back().second != standing) life.standings.emplace_back(life.clock, standing);
        if (isFirst && killed) CheckRestart(life, *killed);
        // Headway sees one unbroken game, so time and patients are counted on from the earlier
        // lives. patientsTreated gets this life's share only after its end, so nothing is counted
        // twice.
        headway.Look(pastLives + life.clock,
                     {.stage = static_cast<TutorialStage>(stage),
                      .level = standing.level,
                      .bought = standing.bought,
                      .isComplete = isComplete,
                      .gained = standing.gained,
                      .treated = report.patientsTreated + life.treated},
                     isFirst);
    } else if (kind == "loaded") {
        words >> life.isNewGame;
    } else if (kind == "w") {
        life.writes++;
    } else if (kind == "e") {
        words >> life.errors;
    } else if (kind == "v") {
        // The text starts after the letter and one space.
        Violate(std::string(line.substr(2)));
    } else if (kind == "r") {
        life.finalReport = line.substr(2);
    }
}

// What the restarted game loaded, beside what the killed one had reached. The play lost runs from the first moment at
// which the killed game had more than the save gave back.
void Killer::CheckRestart(const Life& life, const Life& killed) {
    const Standing& loaded = life.standings.front().second;
    const int kill = report.kills;
    if (life.isNewGame && life.hadSave) Violate(fmt::format("kill {}: the save was lost, and a new game began", kill));
    if (HasUnreadableSave(options.dataFolder)) Violate(fmt::format("kill {}: the save could not be read", kill));
    // Reported only if the save exceeds every standing in some part; a save that stays within a
    // single one passes. The killed life must have standings, since all_of is true for none, and
    // Play keeps only such lives.
    if (std::ranges::all_of(killed.standings, [&](const auto& had) { return loaded.Exceeds(had.second); })) {
        Violate(fmt::format("kill {}: the save gave back more than the game had: {}", kill, loaded.Describe()));
    }

    // Say the standings came at 0, 12 and 15 s and the kill at 18 s. If the save gives back the
    // second, the first one lost is that of 15 s and the loss is 3 s. If it gives back the first,
    // the loss is 18 - 12 = 6 s, which is over the limit.
    const auto firstLost =
        std::ranges::find_if(killed.standings, [&](const auto& had) { return had.second.Exceeds(loaded); });
    // Nothing lost counts as 0, however long ago the last change was.
    const double lost = firstLost == killed.standings.end() ? 0 : killed.clock - firstLost->first;
    report.worstLossSeconds = std::max(report.worstLossSeconds, lost);
    if (lost > kLossLimit) {
        Violate(fmt::format("kill {} at {:.2f} s of play lost {:.2f} s of it: it had {} and the save gave back {}",
                            kill, killed.clock, lost, killed.standings.back().second.Describe(), loaded.Describe()));
    }
}

void Killer::Violate(const std::string& violation) {
    // During a life pastLives does not include it yet, so the minute is the one at which the
    // current child started.
    report.violations.push_back(fmt::format("minute {:.2f}: {}", pastLives / 60, violation));
    options.onProgress(fmt::format("{:7.2f} VIOLATION: {}", pastLives / 60, violation));
}

}  // namespace wardsim::autoplay
