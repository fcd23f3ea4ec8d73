/*
 * Takes one visit to the hospital through three passes: it counts the frames that allocate
 * nothing, searches for the place with the most triangles, and times the drawing of that place
 * beside a yardstick given as many triangles. The first two passes rehearse their frames and the
 * last one draws them. LoadAndFill has to come first, as the passes need the player in a loaded
 * hospital, and the search has to precede the timing, which looks at its result.
 */
#include <algorithm>

#include "bench/Meters.h"
#include "bench/Trials.h"
#include "bench/Visit.h"
#include "bench/Yardsticks.h"

namespace wardsim::bench {
namespace {

constexpr float kSearchSpacing = 6;
constexpr size_t kShortlist = 8;
constexpr int kShortlistLooks = 40;
constexpr double kSecondsBetweenLooks = 5;
constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 150;
constexpr int kCountedFrames = 3600;

struct View {
    Vec3 place;
    int triangles = 0;
};

// Looks from everywhere, and then watches the busiest few places while the crowd changes.
View FindBusiestView(Visit& visit, Display& display, int& mostDrawCalls) {
    const auto look = [&](View& view) {
        Visit::LookAt(view.place, [&] {
            const DrawStats stats = display.Rehearse();
            view.triangles = std::max(view.triangles, stats.triangles);
            mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
        });
    };
    std::vector<View> views;
    for (const Vec3& place : Visit::Places(kSearchSpacing)) {
        visit.Step();
        look(views.emplace_back(place));
    }
    // The busiest come first, so the cut keeps those. The 40 rounds of 5 seconds then follow them
    // through 200 seconds of game time, and a view keeps its highest count.
    std::ranges::sort(views, std::greater(), &View::triangles);
    views.resize(std::min(views.size(), kShortlist));
    for (int i = 0; i < kShortlistLooks; i++) {
        visit.Play(kSecondsBetweenLooks);
        std::ranges::for_each(views, look);
    }
    return std::ranges::max(views, {}, &View::triangles);
}

// As the autoplayer goes about, with no frame left out.
double AllocationFreeShare(Visit& visit, Display& display) {
    int freeFrames = 0;
    visit.aroundFrame = [&](const Action& frame) {
        const AllocationCounter allocations;
        frame();
        display.Rehearse();
        freeFrames += allocations.Count() == 0 ? 1 : 0;
    };
    for (int i = 0; i < kCountedFrames; i++) visit.Step();
    // The hook refers to locals of this function, so it must not outlive the call.
    visit.aroundFrame = nullptr;
    return static_cast<double>(freeFrames) / kCountedFrames;
}

}  // namespace

Figures MeasureDrawing(const autoplay::Options& finished) {
    Display display(finished.screenSize);
    Visit visit(finished);
    visit.LoadAndFill();
    const double allocFreeFrames = AllocationFreeShare(visit, display);

    int drawCalls = 0;
    const View busiest = FindBusiestView(visit, display, drawCalls);

    // The game goes on, since a frozen crowd would be merged with the scenery.
    FillYardstick yardstick(finished.screenSize);
    std::vector<double> drawMs, fillMs, ratios;
    // Frames -30 to -1 do the same work but are dropped below, which leaves 150 samples.
    for (int frame = -kWarmUpFrames; frame < kTimedFrames; frame++) {
        visit.Step();
        DrawStats stats;
        double ours = 0;
        Visit::LookAt(busiest.place, [&] { ours = Timed(ProcessMs, [&] { stats = display.Draw(); }); });
        yardstick.SetTriangles(stats.triangles);
        const double bare = Timed(ProcessMs, [&] { yardstick.Draw(); });
        if (frame < 0) continue;
        drawMs.push_back(ours);
        fillMs.push_back(bare);
        // Taken pair by pair, so that a load which slows both halves alike cancels out. The median
        // of these need not equal drawMs / fillMs.
        ratios.push_back(ours / bare);
    }
    return {{"allocFreeFrames", allocFreeFrames}, {"drawCalls", drawCalls},      {"triangles", busiest.triangles},
            {"busiestX", busiest.place.x},        {"busiestZ", busiest.place.z}, {"drawMs", Median(drawMs)},
            {"fillMs", Median(fillMs)},           {"drawRatio", Median(ratios)}};
}

}  // namespace wardsim::bench
