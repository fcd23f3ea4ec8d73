#include "bench/Meters.h"
#include "bench/Trials.h"
#include "bench/Visit.h"
#include "platform/scene/Scenes.h"

namespace wardsim::bench {
namespace {

constexpr double kHour = 3600;
constexpr int kLastHour = 6;
constexpr int kLooksPerHour = 60;
constexpr float kTourSpacing = 20;
constexpr int kFramesAtEachStop = 25;  // enough for what stands still to be merged

// The fixed waits are stepped through undrawn; each scene's first frame is drawn, and so is the first playable one.
void Load(Visit& visit, Display& display) {
    for (int scene = -1; !visit.IsPlayable() && visit.GetReport().violations.empty();) {
        visit.Step();
        if (std::exchange(scene, Scenes::ActiveIndex()) != scene) display.Draw();
    }
    display.Draw();
}

}  // namespace

Figures MeasureLoad(const autoplay::Options& finished) {
    Display display(finished.screenSize);
    const double windowMs = ProcessMs();
    Visit visit(finished);
    Load(visit, display);
    return {{"loadSeconds", ProcessMs() / 1000}, {"emptyWindowSeconds", windowMs / 1000}};
}

Figures MeasureMemory(const autoplay::Options& finished) {
    Display display(finished.screenSize);
    const double emptyWindowMb = ResidentMb();
    Visit visit(finished);
    Load(visit, display);

    // Meshes and pictures are made when they are first seen, so see everything.
    visit.LoadAndFill();
    const std::vector<Vec3> tour = Visit::Places(kTourSpacing);
    for (const Vec3& place : tour) {
        for (int frame = 1; frame <= kFramesAtEachStop; frame++) {
            visit.Step();
            Visit::LookAt(place, [&] { frame < kFramesAtEachStop ? display.Rehearse() : display.Draw(); });
        }
    }

    size_t stop = 0;
    const auto residentMbAtHour = [&](int hour) {
        while (visit.GetReport().gameMinutes < hour * 60) {
            visit.Play(kHour / kLooksPerHour);
            Visit::LookAt(tour[stop++ % tour.size()], [&] { display.Draw(); });
        }
        // The driver's memory follows the busiest frame so far, which an hour with every frame drawn would have met.
        for (const Vec3& place : tour) {
            visit.Play(1);
            Visit::LookAt(place, [&] { display.Draw(); });
        }
        return ResidentMb();
    };
    const double firstHourMb = residentMbAtHour(1);
    const double growthMb = residentMbAtHour(kLastHour) - firstHourMb;
    return {{"memoryMb", PeakResidentMb() - emptyWindowMb}, {"growthMb", growthMb}, {"emptyWindowMb", emptyWindowMb}};
}

}  // namespace wardsim::bench
