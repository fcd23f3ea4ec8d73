/*
 * Plays the game automatically from start to finish, over as many lives of the app as quits and
 * kills make of it, and gathers a report. Play calls Step until the time, the wanted milestone, a
 * jam or too many violations end it; a step may restart the app, lets the player act, runs one
 * frame, then observes and announces the result. Run holds what belongs to one life and is thrown
 * away on a restart, while the report, the purchases seen and the temperament's clock carry on.
 * Each life uses the same data folder, so it goes on from the last save.
 */
#include "autoplay/Playthrough.h"

#include <fmt/core.h>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "autoplay/Autoplayer.h"
#include "autoplay/Invariants.h"
#include "autoplay/ScreenWidgets.h"
#include "core/GameLoadingController.h"
#include "core/SaveController.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/base/Log.h"
#include "platform/host/Screenshot.h"
#include "platform/sdk/LocalVideoAds.h"
#include "platform/sdk/Sdks.h"
#include "platform/sdk/VideoCard.h"
#include "player/PlayerBehavior.h"
#include "scenes/GameScenes.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

// Reaching this many ends the play, whereas the limit on widget faults below only stops recording
// them.
constexpr size_t kMaxViolations = 20;
constexpr double kLongestLoad = 30;
constexpr double kShotDelay = 0.7;  // for whatever has appeared to finish appearing
constexpr size_t kMaxWidgetFaults = 40;
constexpr double kWidgetLookEvery = 0.25;  // game seconds

// The delays are drawn once for a life, but whether a video is found is drawn afresh at each
// request, so the temperament must outlive the closure. A delay is 0 in six cases out of ten and
// otherwise 0.1 to 4 seconds, which makes the start take from 0.1 up to 20.1.
LocalVideoAds::Conditions FlakyConditions(Temperament& temperament) {
    const auto sometimesLate = [&] { return temperament.Chance(0.4f) ? temperament.random.Range(0.1f, 4) : 0; };
    return {.starts = !temperament.Chance(0.15f),
            .startDelay = 0.1f + 5 * sometimesLate(),
            .loadDelay = 0.1f + sometimesLate(),
            .findsVideo = [&temperament] { return temperament.Chance(0.7f); },
            .showDelay = sometimesLate(),
            .rewardDelay = sometimesLate()};
}

// Two runs that end alike give the same hash. The order of the values matters, and so does every
// bit of a position, so the slightest drift in movement shows.
uint64_t HashState(const Hospital& hospital) {
    uint64_t hash = 0xcbf29ce484222325;
    // The cast accepts only values of 32 bits; anything wider does not compile instead of being
    // cut short.
    const auto add = [&](auto value) { hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3; };
    const auto addPlace = [&](const Component& character) {
        add(character.Position().x);
        add(character.Position().z);
    };
    add(Hospital::Money());
    add(hospital.MoneyInPiles());
    add(hospital.BoughtCount());
    add(hospital.level.levelUpManager->currentStars);
    addPlace(PlayerBehavior::Instance());
    for (const VisitorBehaviour* patient : hospital.Patients()) {
        add(patient->CurrentState());
        addPlace(*patient);
    }
    return hash;
}

}  // namespace

std::optional<double> Report::Milestone(std::string_view name) const {
    const auto found = std::ranges::find(milestones, name, &std::pair<std::string, double>::first);
    return found != milestones.end() ? std::optional(found->second) : std::nullopt;
}

std::string Report::ToJson() const {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    auto minutes = nlohmann::ordered_json::object();
    for (const auto& [name, minute] : milestones) minutes[name] = rounded(minute);
    auto waits = nlohmann::ordered_json::object();
    for (const auto& [name, seconds] : longestWaits) waits[name] = rounded(seconds);
    // Keys keep the order in which they are listed. The hash goes out as text, because many
    // readers hold JSON numbers as doubles, which are exact only up to 53 bits.
    return nlohmann::ordered_json{{"reached", reached},
                                  {"gameMinutes", rounded(gameMinutes)},
                                  {"wallSeconds", rounded(wallSeconds)},
                                  {"purchases", purchases},
                                  {"longestGapSeconds", rounded(longestGapSeconds)},
                                  {"patientsTreated", patientsTreated},
                                  {"videosWatched", videosWatched},
                                  {"kills", kills},
                                  {"killsDuringWrites", killsDuringWrites},
                                  {"worstLossSeconds", rounded(worstLossSeconds)},
                                  {"errorsLogged", errorsLogged},
                                  {"violations", violations},
                                  {"widgetFaults", widgetFaults},
                                  {"jam", jam},
                                  {"longestWaits", waits},
                                  {"milestones", minutes},
                                  {"stateHash", fmt::format("{:016x}", stateHash)}}
        .dump();
}

// One life of the game, and those who play and watch it once its level has started.
struct Playthrough::Run {
    struct Attendants {
        explicit Attendants(Temperament& temperament)
            : player(hospital, temperament), invariants(hospital, temperament.videos != Videos::Never) {}

        // Must stay the first member: the other two are built from it and are destroyed before it.
        Hospital hospital;
        Autoplayer player;
        Invariants invariants;
    };

    explicit Run(App::Settings settings) : app(std::move(settings)) {}

    // Declared ahead of the attendants so that they are destroyed while the app still exists.
    App app;
    std::optional<Attendants> attendants;
    // Measured on the temperament's clock, which runs on across lives, whereas the next check is
    // measured on the game's own clock.
    double killTime = 0;
    double nextCheck = 0;
    // Negative while no video is open.
    double videoOpenedAt = -1;
    bool hasLookedForHeadway = false;
    bool hasAnnouncedLoad = false;
    std::optional<int64_t> lastFlush;
    std::optional<std::chrono::steady_clock::time_point> writeBegan;  // of a write that may be in flight
    uint64_t savedFile = 0;                                           // before the write
    TutorialStage stage = TutorialStage::None;
    std::string_view dialog;
    // Times at which pictures are due, with their names. Every entry is added with the same delay,
    // so the list is in order of time and looking at the front is enough.
    std::vector<std::pair<double, std::string>> dueShots;
};

// The player's choices are seeded with the complement of the seed, so that they do not follow the
// same random sequence as the game. The error count is noted because the log counts for the whole
// process, not for one playthrough.
Playthrough::Playthrough(Options playOptions)
    : options(std::move(playOptions)),
      temperament(options.style, options.videos, ~options.seed),
      errorsBefore(Log::ErrorCount()) {
    std::filesystem::create_directories(options.dataFolder);
    if (!options.shotsFolder.empty()) {
        std::filesystem::create_directories(options.shotsFolder);
        screenshot = std::make_unique<Screenshot>();
    }
    if (options.watchesWidgets) {
        screenWidgets = std::make_unique<ScreenWidgets>(ScreenWidgets::Options{.minimumText = options.minimumText});
    }
    StartRun();
}

// Defined here because destroying the run needs its complete type, which only this source file
// has.
Playthrough::~Playthrough() = default;

void Playthrough::StartRun() {
    // The old life has to be gone before the next is built, so that two apps never share the data
    // folder.
    run.reset();
    // Each life gets a seed of its own that can be repeated: with seed 7 the first life has 7 and
    // the second 7 + 2^32.
    App::Settings settings{.dataFolder = options.dataFolder,
                           .seed = options.seed + (uint64_t{1} << 32) * runCount++,
                           .scenes = options.scenes.empty() ? GameScenes() : options.scenes};
    settings.device->screenSize = options.screenSize;
    if (options.lowMemory) settings.device->memoryMegabytes = 2048;
    if (options.videos == Videos::Flaky) {
        // The conditions are drawn in the capture, when the life is set up, and not when the app
        // calls the function.
        settings.replaceSdks = [conditions = FlakyConditions(temperament)](Sdks& sdks) {
            sdks.video = std::make_unique<LocalVideoAds>(conditions);
        };
    }
    run = std::make_unique<Run>(std::move(settings));
    if (options.killEvery > 0) {
        // Exponentially distributed waits, so a kill is about as likely at one moment as at
        // another. With an interval of 60, a draw of 0.5 gives a kill after about 42 seconds. The
        // lower limit of the draw keeps the logarithm finite and the wait below about 9.2
        // intervals.
        run->killTime = temperament.seconds - options.killEvery * std::log(temperament.random.Range(1e-4f, 1));
    }
}

// Unlike QuitAndRestart, this drops the life without asking the app to quit, so the next one has
// only what had reached the save.
void Playthrough::Kill() {
    report.kills++;
    Log::Trace("autoplay: killed");
    StartRun();
}

void Playthrough::QuitAndRestart() {
    run->app.Quit();
    StartRun();
}

// Null until the level has loaded, and again after each restart. The pointer is good only until
// the next restart.
const Hospital* Playthrough::GetHospital() const {
    return run && run->attendants ? &run->attendants->hospital : nullptr;
}

// Can be called once only, since it leaves no run behind.
Report Playthrough::Play() {
    const auto start = std::chrono::steady_clock::now();
    while (report.gameMinutes < options.minutes && report.violations.size() < kMaxViolations && report.jam.empty()) {
        Step();
        // Waits for pictures that are still due, or the one of the final milestone would never be
        // taken.
        if (report.Milestone(options.until) && run->dueShots.empty()) break;
    }
    // Without a goal, a run that reaches its time has only to have gone on all along.
    report.reached = options.until.empty() ? report.gameMinutes >= options.minutes && report.jam.empty()
                                           : report.Milestone(options.until).has_value();
    // Has to be read before the app quits, as the hospital goes away with the run.
    if (const Hospital* hospital = GetHospital()) report.stateHash = HashState(*hospital);
    run->app.Quit();
    run.reset();
    // Counted after the teardown, so that errors logged while quitting are included.
    report.errorsLogged = Log::ErrorCount() - errorsBefore;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.announceTo >= 0) Announce("r " + report.ToJson());
    return report;
}

void Playthrough::Step() {
    if (run->app.IsQuitRequested()) QuitAndRestart();
    if (options.killEvery > 0 && temperament.seconds >= run->killTime) Kill();

    const float frameTime = 1.0f / static_cast<float>(options.fps);
    // The player acts before the frame, so that the frame already takes its input into account.
    if (run->attendants && !options.standsStill) run->attendants->player.Step(frameTime);
    options.runFrame ? options.runFrame(run->app, frameTime) : run->app.Frame(frameTime);
    // Time advances by the nominal frame and not by the wall clock: at 30 frames a second, 1800
    // frames make a minute however fast they run.
    temperament.seconds += frameTime;
    report.gameMinutes = temperament.seconds / 60;

    // Built in place once the level is there, so the player first acts in the following frame.
    if (!run->attendants && Hospital::IsLoaded()) run->attendants.emplace(temperament);
    if (run->attendants) {
        Observe();
    } else if (Time::UnscaledNow() > kLongestLoad) {
        Violate("the level does not start");
        // The violation is recorded before the restart. A level that never loads therefore still
        // ends the play, through the limit on violations.
        StartRun();
    }
    LookForHeadway();
    if (options.announceTo >= 0) Announce();
}

void Playthrough::Observe() {
    auto& [hospital, player, invariants] = *run->attendants;
    if (const std::string complaint = player.TakeComplaint(); !complaint.empty()) Violate(complaint);

    if (const TutorialStage stage = TutorialController::CurrentTutorialStage();
        std::exchange(run->stage, stage) != stage) {
        Reach(stage == TutorialStage::Done ? "tutorial" : fmt::format("stage:{}", static_cast<int>(stage)));
        player.PauseToRead();
    }

    if (VideoCard::IsOpen()) {
        if (run->videoOpenedAt < 0) run->videoOpenedAt = temperament.seconds;
    } else if (const double opened = std::exchange(run->videoOpenedAt, -1);
               opened >= 0 && temperament.seconds - opened > VideoCard::kDuration - 0.2) {
        report.videosWatched++;
        Reach(fmt::format("video:{}", temperament.LastOffer()));
    }

    if (screenshot) {
        if (std::exchange(run->dialog, player.DialogShown()) != run->dialog && !run->dialog.empty()) {
            run->dueShots.emplace_back(temperament.seconds + kShotDelay, run->dialog);
        }
        while (!run->dueShots.empty() && run->dueShots.front().first <= temperament.seconds) {
            Shoot(run->dueShots.front().second);
            run->dueShots.erase(run->dueShots.begin());
        }
    }

    LookAtWidgets();

    // What stands above runs in every frame, what follows once a second of the game's clock, and
    // so not at all while that clock stands still.
    if (Time::Now() < run->nextCheck) return;
    run->nextCheck = Time::Now() + 1;
    for (const std::string& violation : invariants.Check()) Violate(violation);
    // Added up in the report because the counter itself is lost with the life.
    report.patientsTreated += invariants.TakeTreatedCount();
    ObservePurchases(hospital);

    if (PlayerBehavior::Instance().IsOnSpeedBike()) Reach("ride");
    if (hospital.IsComplete()) Reach("complete");
}

// Once a second of play, whether or not the game's own clock runs.
void Playthrough::LookForHeadway() {
    if (temperament.seconds < nextHeadwayLook) return;
    nextHeadwayLook = temperament.seconds + 1;
    if (const Hospital* hospital = GetHospital()) {
        const Headway::Sample sample{.stage = TutorialController::CurrentTutorialStage(),
                                     .level = hospital->level.levelUpManager->currentLevel,
                                     .bought = hospital->BoughtCount(),
                                     .isComplete = hospital->IsComplete(),
                                     .gained = hospital->Gained(),
                                     .treated = report.patientsTreated};
        // The last argument is true for the first sample of a life, when a loaded save may have
        // put the figures back.
        headway.Look(temperament.seconds, sample, !std::exchange(run->hasLookedForHeadway, true));
    }
    using enum Headway::Kind;
    for (const Headway::Kind kind : {Stage, Purchase, Money, Treatment}) {
        report.longestWaits[std::string(Headway::Key(kind))] = headway.LongestWait(kind);
    }
    // The first jam is kept, and it ends the loop in Play.
    if (!report.jam.empty()) return;
    report.jam = headway.Jam(temperament.seconds);
    if (!report.jam.empty()) Say("JAMMED: " + report.jam);
}

// The lines that a process which kills this one reads: what the save loaded, where the run has come to in this frame,
// each flush of the save, whose write has just begun, and each error logged.
void Playthrough::Announce() {
    const Hospital* hospital = GetHospital();
    // Once for each life, since the flag belongs to the run.
    if (hospital && !std::exchange(run->hasAnnouncedLoad, true)) {
        Announce(fmt::format("loaded {:d}", SaveController::IsNewGame()));
    }
    if (hospital) {
        const LevelUpManager& stars = *hospital->level.levelUpManager;
        // The format d writes a bool as 0 or 1 instead of a word.
        Announce(fmt::format("p {:.4f} {} {} {} {} {} {} {} {:d}", temperament.seconds,
                             static_cast<int>(TutorialController::CurrentTutorialStage()), stars.currentLevel,
                             stars.currentStars, hospital->BoughtCount(), hospital->Placed(), hospital->Gained(),
                             report.patientsTreated, hospital->IsComplete()));
    } else {
        // Shows the reader that time is passing while there is no level yet.
        Announce(fmt::format("a {:.4f}", temperament.seconds));
    }
    if (hospital) AnnounceWrites();
    // Sent only when the count has changed, and it gives the total so far, not the number of new
    // errors.
    if (const int errors = Log::ErrorCount() - errorsBefore; errors != announcedErrors) {
        announcedErrors = errors;
        Announce(fmt::format("e {}", errors));
    }
}

// A flush of the save begins a write. A write takes a real device a few frames, and this run thousands: while one is
// in flight, the run keeps a real device's pace, so that what a kill can cost is what it would cost a player.
void Playthrough::AnnounceWrites() {
    const int64_t flushed = SaveController::LastExitTime();
    // The first look in a life has nothing to compare with and announces no write: value_or makes
    // the missing value equal to the present one. If the time then goes from 100 to 160, a write
    // is announced.
    if (std::exchange(run->lastFlush, flushed).value_or(flushed) != flushed) {
        Announce("w");
        run->writeBegan = std::chrono::steady_clock::now();
    }
    if (run->writeBegan) {
        const auto wall = std::chrono::steady_clock::now() - *run->writeBegan;
        // The write is over when another file has taken the save's place. The limit of two seconds
        // keeps a write that changes nothing from slowing the run for good.
        if (SavedFile() != run->savedFile || wall > std::chrono::seconds(2)) {
            run->writeBegan.reset();
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / options.fps));
        }
    }
    if (!run->writeBegan) run->savedFile = SavedFile();  // as the next frame finds it
}

// Which file the save is: a write that ends puts another in its place.
uint64_t Playthrough::SavedFile() const {
    // A missing file gives 0, so the very first save also shows as a change. A file rewritten in
    // place would keep its number and go unnoticed.
    struct stat status{};
    return stat((options.dataFolder + "/save").c_str(), &status) == 0 ? status.st_ino : 0;
}

// Whole lines, unbuffered: all that was written before a kill is there to read.
void Playthrough::Announce(const std::string& line) const {
    const std::string whole = line + "\n";
    // A single write may take only part of the line, so the loop goes on with the rest. An
    // interrupted call is repeated, and any other failure ends the run with an exception.
    for (std::string_view rest = whole; !rest.empty();) {
        const ssize_t count = write(options.announceTo, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot announce the progress");
        rest.remove_prefix(count);
    }
}

// A purchase that a kill undoes counts only the first time.
void Playthrough::ObservePurchases(const Hospital& hospital) {
    // Purchases that the save already held at the first look are marked as seen but do not count
    // as made in this play.
    const bool isFirstLook = everBought.empty();
    everBought.resize(hospital.purchases.size());
    for (size_t i = 0; i < everBought.size(); i++) {
        const Purchase& purchase = hospital.purchases[i];
        if (everBought[i] || !purchase.IsBought()) continue;
        everBought[i] = true;
        // Stands before the test for the first look, so a hire that came with the save reaches the
        // milestone too.
        if (purchase.kind == Purchase::Kind::Hire) Reach("first-hire");
        if (isFirstLook) continue;

        // Purchases at 40 and 100 seconds make a gap of 60. The clock spans restarts, so time lost
        // to a kill is part of the gap.
        const double gap = temperament.seconds - std::exchange(lastPurchaseTime, temperament.seconds);
        report.longestGapSeconds = std::max(report.longestGapSeconds, gap);
        report.purchases++;
        Say(fmt::format("bought {} after {:.0f} s", purchase.Describe(), gap));
    }
    for (const Zone* zone : hospital.level.zones) {
        // A zone that is permanently open counts only once the tutorial is done, unless it is
        // opened as such.
        if (zone->Id() > 0 && (zone->IsOpened() || (zone->IsPermanentOpened() && TutorialController::IsDone()))) {
            Reach(fmt::format("zone:{}", zone->Id()));
        }
    }
}

// Only the first time counts, across all lives. A picture that is still due when the app restarts
// is dropped together with its run.
void Playthrough::Reach(const std::string& milestone) {
    if (report.Milestone(milestone)) return;
    report.milestones.emplace_back(milestone, report.gameMinutes);
    Say("reached " + milestone);
    if (screenshot) run->dueShots.emplace_back(temperament.seconds + kShotDelay, milestone);
}

void Playthrough::Violate(const std::string& violation) {
    report.violations.push_back(fmt::format("minute {:.2f}: {}", report.gameMinutes, violation));
    if (options.announceTo >= 0) Announce("v " + violation);
    Say("VIOLATION: " + violation);
    // Taken at once and not after the usual delay, while the screen still shows the state that
    // broke the rule.
    if (screenshot) Shoot("violation");
}

void Playthrough::LookAtWidgets() {
    if (!screenWidgets || temperament.seconds < nextWidgetLook) return;
    nextWidgetLook = temperament.seconds + kWidgetLookEvery;
    for (const std::string& fault : screenWidgets->Look(temperament.seconds)) {
        // At the limit nothing more is recorded, told or pictured, but the play goes on.
        if (report.widgetFaults.size() >= kMaxWidgetFaults) return;
        report.widgetFaults.push_back(fmt::format("minute {:.2f}: {}", report.gameMinutes, fault));
        Say("WIDGETS: " + fault);
        if (screenshot) Shoot("widgets");
    }
}

void Playthrough::Say(const std::string& line) const {
    options.onProgress(fmt::format("{:7.2f} {}", report.gameMinutes, line));
}

// The count runs on across lives, so names never clash and sort by time: the twelfth picture, for
// stage:3, becomes 012-stage-3.png. Callers must have checked that pictures are wanted, and a name
// must not contain a slash, which is not replaced.
void Playthrough::Shoot(const std::string& name) {
    std::string file = fmt::format("{:03}-{}.png", ++shotCount, name);
    std::ranges::replace_if(file, [](char c) { return c == ' ' || c == ':'; }, '-');
    screenshot->Save(options.shotsFolder + "/" + file);
}

}  // namespace wardsim::autoplay
