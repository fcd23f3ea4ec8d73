// Whether the game goes on. A game can jam without breaking any rule that the invariants know: the tutorial waits for
// something that never happens, the patients stop coming, the clock stops. So each kind of headway has a window that
// a correct game, however slowly it is played, never goes without, and a run that overstays one is jammed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TutorialStage.h"

namespace wardsim::autoplay {

class Headway {
public:
    enum class Kind { Stage, Purchase, Money, Treatment };
    static constexpr size_t kKinds = 4;

    // What the game has come to, as far as headway goes.
    struct Sample {
        TutorialStage stage = TutorialStage::None;
        int level = 0;
        int bought = 0;
        bool isComplete = false;
        int64_t gained = 0;  // as Hospital::Gained counts it
        int treated = 0;     // ever, over every run
    };

    static constexpr std::array<double, kKinds> kWindows{180, 4800, 240, 480};  // seconds of play
    static std::string_view Key(Kind kind);                                     // in the report
    static std::string_view Name(Kind kind);                                    // in a jam's description
    static std::string_view StageName(TutorialStage stage);

    // A new run's first look only sets the marks: what it loaded is no headway.
    void Look(double seconds, const Sample& sample, bool isFirstOfRun);

    // Where the game stopped and what stopped, or empty. Asked at any time, also while no level is loaded.
    std::string Jam(double seconds);

    double LongestWait(Kind kind) const { return kinds[static_cast<size_t>(kind)].longest; }

private:
    struct Mark {
        bool applies = false;
        double since = 0;  // the last headway, or when it began to apply
        double longest = 0;
    };

    static std::array<bool, kKinds> Applying(const Sample& sample);
    void Move(Kind kind, double seconds);

    std::array<Mark, kKinds> kinds{};
    Sample last;
    bool hasLooked = false;
};

}  // namespace wardsim::autoplay
