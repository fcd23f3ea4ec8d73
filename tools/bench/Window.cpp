// The trials that a player would see: the real game in a real window, every frame drawn.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "autoplay/Hospital.h"
#include "bench/Game.h"
#include "bench/Meters.h"
#include "bench/Trials.h"
#include "bench/Visit.h"
#include "platform/host/GlWindow.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "player/PlayerBehavior.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim::bench {
namespace {

constexpr double kFillSeconds = 600;  // until the hospital is as busy as it gets
constexpr float kSearchSpacing = 6;
constexpr size_t kShortlist = 8;
constexpr int kShortlistLooks = 40;
constexpr double kSecondsBetweenLooks = 5;
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 300;
constexpr float kTourSpacing = 40;     // the view is wider than that
constexpr int kFramesAtEachStop = 22;  // enough for what stands still to be merged
constexpr int kEmptyFrames = 120;
constexpr double kMinute = 60;
constexpr double kPilesFullBy = 20 * kMinute;
constexpr double kGrowthFrom = 10 * kMinute, kGrowthTo = 60 * kMinute;
constexpr double kGrowthLookEvery = 5;  // seconds of game time between drawn frames

struct View {
    Vec3 place;
    int triangles = 0;
};

// Looks from everywhere, and then watches the busiest few places while the crowd changes.
View FindBusiestView(Game& game, int& mostDrawCalls) {
    const Vec3 home = PlayerBehavior::Instance().Position();
    const auto look = [&](View& view) {
        Game::MovePlayer(view.place);
        const DrawStats stats = game.Rehearse();
        view.triangles = std::max(view.triangles, stats.triangles);
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    };
    std::vector<View> views;
    for (const Vec3& place : Visit::Places(kSearchSpacing)) look(views.emplace_back(place));
    std::ranges::sort(views, std::greater(), &View::triangles);
    views.resize(std::min(views.size(), kShortlist));
    for (int i = 0; i < kShortlistLooks; i++) {
        Game::MovePlayer(home);
        game.Play(kSecondsBetweenLooks, Game::kSteadyRate);
        std::ranges::for_each(views, look);
    }
    return std::ranges::max(views, {}, &View::triangles);
}

// Every place once, long enough for the scenery to settle there, the way a player would see all of it in time.
template <class Frame>
int Tour(const Frame& frame) {
    const Vec3 home = PlayerBehavior::Instance().Position();
    const std::vector<Vec3> places = Visit::Places(kTourSpacing);
    for (const Vec3& place : places) {
        Game::MovePlayer(place);
        for (int i = 0; i < kFramesAtEachStop; i++) frame();
    }
    Game::MovePlayer(home);
    return static_cast<int>(places.size());
}

// Full, or as full as idle play makes them: a few, such as the shop's, take money seldom without a player.
class Piles {
public:
    bool AreFull(double now) {
        const autoplay::Hospital hospital;
        bool full = true;
        for (const MoneyStackBehaviour* pile : hospital.piles) {
            const auto [seen, isNew] = lastChanges.try_emplace(pile, Change{pile->BillsShown(), now});
            if (!isNew && std::exchange(seen->second.bills, pile->BillsShown()) != pile->BillsShown()) {
                seen->second.time = now;
            }
            const bool isFull = pile->BillsShown() >= std::ssize(pile->stackElementsHolders);
            full = full && (isFull || !pile->GetObject().IsActive() || now - seen->second.time > kStillPile);
        }
        return full;
    }

private:
    static constexpr double kStillPile = 3 * 60;

    struct Change {
        int bills;
        double time;
    };
    std::map<const MoneyStackBehaviour*, Change> lastChanges;
};

Figures IdlePlay(const autoplay::Options& finished, bool overAnHour) {
    Game game(finished.dataFolder, finished.screenSize);
    game.LoadHospital();
    Tour([&] { game.SteppedFrame(); });

    const double start = game.Frames();
    const auto seconds = [&] { return (game.Frames() - start) / Game::kSteadyRate; };
    Piles piles;
    while (!piles.AreFull(seconds())) {
        if (seconds() > kPilesFullBy) throw std::runtime_error("the money piles are still filling after 20 minutes");
        game.Play(1, Game::kSteadyRate);
    }
    Figures figures{{"fullPilesMb", ResidentMb()}, {"pilesFullMinutes", seconds() / kMinute}};
    if (!overAnHour) return figures;

    const auto residentAt = [&](double at) {
        while (seconds() < at) game.Play(kGrowthLookEvery, static_cast<int>(kGrowthLookEvery * Game::kSteadyRate));
        return ResidentMb();
    };
    const double from = residentAt(kGrowthFrom);
    figures["growthMb"] = residentAt(kGrowthTo) - from;
    return figures;
}

// The process's CPU time for each frame of the splash once all on it has come to rest, and before it ends. Both are
// moments of the game's own clock, on which its pieces move: on a busy machine, whose frames take longer than the
// game lets a frame count for, they come later than the wall clock says.
class StillSplash {
public:
    void Count(double sinceFirstFrameMs) {
        if (sinceFirstFrameMs < kFromMs || sinceFirstFrameMs >= kToMs) return;
        const double now = ProcessMs();
        if (frames++ == 0) startMs = now;
        endMs = now;
    }
    double CpuPerFrameMs() const { return frames > 1 ? (endMs - startMs) / (frames - 1) : 0; }

private:
    static constexpr double kFromMs = 1500, kToMs = 1900;  // its last piece lands by 1.35 s; it ends at 2
    int frames = 0;
    double startMs = 0, endMs = 0;
};

}  // namespace

Figures MeasureStart(const autoplay::Options& finished) {
    Game game(finished.dataFolder, finished.screenSize);
    double worstMs = 0, worstLoadingMs = 0, firstFrameAtMs = 0, splashEndAtMs = 0, hospitalAtMs = 0;
    StillSplash still;
    double firstFrameTime = -1;
    while (!Game::AcceptsTouch()) {
        if (game.Frames() > 60 * Game::kSteadyRate) throw std::runtime_error("the game takes no touch after a minute");
        const double ms = game.PacedFrame();
        if (firstFrameAtMs == 0) firstFrameAtMs = ClockMs();
        if (firstFrameTime < 0) firstFrameTime = Time::UnscaledNow();
        if (Scenes::ActiveIndex() == 0) still.Count((Time::UnscaledNow() - firstFrameTime) * 1000);
        if (splashEndAtMs == 0 && Scenes::ActiveIndex() > 0) splashEndAtMs = ClockMs();
        if (hospitalAtMs == 0 && Game::ShowsHospital()) hospitalAtMs = ClockMs();
        double& worst = Game::ShowsHospital() ? worstMs : worstLoadingMs;
        worst = std::max(worst, ms);
    }
    const double touchAtMs = ClockMs(), cpuToTouchMs = ProcessMs();
    const int framesToTouch = game.Frames();
    const int stops = Tour([&] { worstMs = std::max(worstMs, game.SteppedFrame()); });
    return {{"touchAtMs", touchAtMs},
            {"firstFrameAtMs", firstFrameAtMs},
            {"splashEndAtMs", splashEndAtMs},
            {"hospitalAtMs", hospitalAtMs},
            {"tourStops", stops},
            {"framesToTouch", framesToTouch},
            {"cpuToTouchSeconds", cpuToTouchMs / 1000},
            {"worstFrameMs", worstMs},
            {"stillSplashCpuMs", still.CpuPerFrameMs()},
            {"worstLoadingFrameMs", worstLoadingMs}};
}

Figures MeasureFrames(const autoplay::Options& finished) {
    Game game(finished.dataFolder, finished.screenSize);
    game.LoadHospital();
    game.Play(kFillSeconds, Game::kSteadyRate);
    int drawCalls = 0;
    const View busiest = FindBusiestView(game, drawCalls);

    Game::MovePlayer(busiest.place);
    for (int i = 0; i < kWarmUpFrames; i++) game.PacedFrame();
    const double processStart = ProcessMs(), clockStart = ClockMs();
    double mainMs = 0;
    for (int i = 0; i < kTimedFrames; i++) mainMs += game.PacedFrame();
    const double processMs = ProcessMs() - processStart, clockMs = ClockMs() - clockStart;
    if (!finished.shotsFolder.empty()) {
        const glm::ivec2 size(finished.screenSize);
        game.Shot().WritePng(fmt::format("{}/busiest-{}x{}.png", finished.shotsFolder, size.x, size.y));
    }
    return {
        {"cpuPerFrameMs", processMs / kTimedFrames},
        {"mainThreadMs", mainMs / kTimedFrames},
        {"shownFps", kTimedFrames * 1000 / clockMs},
        {"drawCalls", drawCalls},
        {"triangles", busiest.triangles},
        {"busiestX", busiest.place.x},
        {"busiestZ", busiest.place.z},
        {"people", static_cast<double>(autoplay::Hospital().Patients().size() + autoplay::Hospital().Staff().size())}};
}

// What the same kind of process takes for a window of the same size that only clears itself.
Figures MeasureEmptyWindow(const autoplay::Options& finished) {
    const GlWindow window("Wardsim", glm::ivec2(finished.screenSize), /*shrinkToFit=*/false);
    for (int i = 0; i < kEmptyFrames; i++) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.Handle());
    }
    return {{"emptyWindowMb", ResidentMb()}};
}

// Idle play, with no touch: the staff work, patients come and go, and the money piles fill.
Figures MeasureMemory(const autoplay::Options& finished) { return IdlePlay(finished, false); }
Figures MeasureGrowth(const autoplay::Options& finished) { return IdlePlay(finished, true); }

}  // namespace wardsim::bench
