/*
 * Times how long each kind of headway has been missing. Look compares a sample with the last one
 * and restarts the clock of a kind that moved; Jam names the kinds whose clock has run past its
 * window. A clock counts only while its kind applies. The marks outlive a run, so the seconds
 * passed in must go on from one run to the next. Kind indexes the tables here and in the header,
 * which must keep its order.
 */
#include "autoplay/Headway.h"

#include <fmt/format.h>

#include <vector>

namespace wardsim::autoplay {

std::string_view Headway::Key(Kind kind) {
    constexpr std::array<std::string_view, kKinds> kKeys{"stage", "purchase", "money", "treatment"};
    return kKeys[static_cast<size_t>(kind)];
}

std::string_view Headway::Name(Kind kind) {
    constexpr std::array<std::string_view, kKinds> kNames{"no stage gained", "nothing bought and no level gained",
                                                          "no money earned", "no patient treated"};
    return kNames[static_cast<size_t>(kind)];
}

std::string_view Headway::StageName(TutorialStage stage) {
    // Indexed by the stage's number, so the names must stand in the enum's order. A negative stage
    // becomes a huge index and gives "unknown" as well.
    constexpr std::array<std::string_view, 15> kNames{"None",
                                                      "GotoPickMoney",
                                                      "PickMoney",
                                                      "OpenShop",
                                                      "OpenCounter",
                                                      "OpenMachine",
                                                      "OpenRoom",
                                                      "StartRegistration",
                                                      "PickClothes",
                                                      "DropClothes",
                                                      "OpenServiceChair",
                                                      "ProvideService",
                                                      "SpawnTwoVisitors",
                                                      "OpenServiceUpgrade",
                                                      "Done"};
    const auto index = static_cast<size_t>(stage);
    return index < kNames.size() ? kNames[index] : "unknown";
}

// The tutorial's stages come one after another; after it, the hospital earns, treats and buys; once it is finished,
// it still earns and treats.
std::array<bool, Headway::kKinds> Headway::Applying(const Sample& sample) {
    const bool isTutorial = sample.stage != TutorialStage::Done;
    // In the order of Kind: after the tutorial, a complete hospital gives false, false, true,
    // true.
    return {isTutorial, !isTutorial && !sample.isComplete, !isTutorial, !isTutorial};
}

void Headway::Look(double seconds, const Sample& sample, bool isFirstOfRun) {
    const std::array<bool, kKinds> applying = Applying(sample);
    for (size_t i = 0; i < kKinds; i++) {
        // The clock starts when the kind begins to apply. Otherwise a tutorial of 300 s would
        // overstay the 240 s window for money the moment it ended.
        if (applying[i] && !kinds[i].applies) kinds[i].since = seconds;
        kinds[i].applies = applying[i];
    }
    if (hasLooked && !isFirstOfRun) {
        if (sample.stage != last.stage) Move(Kind::Stage, seconds);
        if (sample.bought > last.bought || sample.level > last.level) Move(Kind::Purchase, seconds);
        if (sample.gained > last.gained) Move(Kind::Money, seconds);
    }
    // Treated counts over all runs, so a new run's first look can be compared too, unlike the
    // values above.
    if (hasLooked && sample.treated > last.treated) Move(Kind::Treatment, seconds);
    last = sample;
    hasLooked = true;
    // Waits still going on count as well, so the longest grows even if headway never comes.
    for (Mark& mark : kinds) {
        if (mark.applies) mark.longest = std::max(mark.longest, seconds - mark.since);
    }
}

void Headway::Move(Kind kind, double seconds) {
    Mark& mark = kinds[static_cast<size_t>(kind)];
    // The wait has to be measured before its start is overwritten.
    if (mark.applies) mark.longest = std::max(mark.longest, seconds - mark.since);
    mark.since = seconds;
}

std::string Headway::Jam(double seconds) {
    std::vector<std::string> stopped;
    for (size_t i = 0; i < kKinds; i++) {
        // Only more than the window counts: 240 s without money is no jam yet, 241 s is.
        if (kinds[i].applies && seconds - kinds[i].since > kWindows[i]) {
            stopped.push_back(fmt::format("{} for {:.0f} s", Name(static_cast<Kind>(i)), seconds - kinds[i].since));
        }
    }
    if (stopped.empty()) return {};
    const std::string where =
        last.stage == TutorialStage::Done
            ? fmt::format("after the tutorial, at level {} with {} bought", last.level, last.bought)
            : fmt::format("at tutorial stage {} ({})", StageName(last.stage), static_cast<int>(last.stage));
    return fmt::format("the game stopped {}: {}", where, fmt::join(stopped, ", "));
}

}  // namespace wardsim::autoplay
