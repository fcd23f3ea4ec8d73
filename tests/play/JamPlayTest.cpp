// A game that stops going on must fail its play-through, however quietly it stops, and say where and what stopped.
#include <gmock/gmock.h>

#include "interface/tutorial/TutorialController.h"
#include "operations/patients/QueueManager.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "platform/time/Time.h"
#include "play/PlayTest.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

bool IsAtStage(TutorialStage stage) { return TutorialController::CurrentTutorialStage() == stage; }

struct Jam {
    const char* name;
    bool (*isDue)();                  // from the first frame at which this holds,
    void (*commit)(const Hospital&);  // in every frame
    const char* where;
    const char* stopped;
};

class JamPlayTest : public PlayTest, public testing::WithParamInterface<Jam> {};

TEST_P(JamPlayTest, FailsTheRunAndSaysWhereAndWhatStopped) {
    const Jam& jam = GetParam();
    const Playthrough* play = nullptr;
    bool isDue = false;
    options.runFrame = [&](App& app, float frameTime) {
        app.Frame(frameTime);
        const Hospital* hospital = play->GetHospital();
        if (!hospital) return;
        isDue = isDue || jam.isDue();
        if (isDue) jam.commit(*hospital);
    };
    options.minutes = 40;
    Playthrough playthrough(options);
    play = &playthrough;

    const Report report = playthrough.Play();
    EXPECT_FALSE(report.reached);
    EXPECT_FALSE(report.IsClean());
    EXPECT_THAT(report.jam, testing::AllOf(testing::HasSubstr(jam.where), testing::HasSubstr(jam.stopped)))
        << report.ToJson();
    EXPECT_LT(report.gameMinutes, 30) << "a jam ends the run";
}

constexpr Jam kJams[]{
    // The stages that teach the work have nothing to buy, so that no check of purchases can see them stop.
    {"AFrozenClock", [] { return IsAtStage(TutorialStage::SpawnTwoVisitors); },
     [](const Hospital&) { Time::SetScale(0); }, "at tutorial stage SpawnTwoVisitors (12)", "no stage gained"},
    {"ADeskThatRegistersNobody", [] { return IsAtStage(TutorialStage::SpawnTwoVisitors); },
     [](const Hospital& h) { h.lobby.Counter()->interactableZoneBehaviour->GetObject().SetActive(false); },
     "at tutorial stage SpawnTwoVisitors (12)", "no stage gained"},
    // The player still has pads to pay into, and money to pay with for a while.
    {"NoMorePatients", [] { return TutorialController::IsDone(); },
     [](const Hospital& h) { h.lobby.RegistrationQueue()->maxQueueSize = 0; }, "after the tutorial", "no money earned"},
};

INSTANTIATE_TEST_SUITE_P(, JamPlayTest, testing::ValuesIn(kJams), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wardsim::autoplay
