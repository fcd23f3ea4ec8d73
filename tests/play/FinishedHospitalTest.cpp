#include <map>

#include "autoplay/Hospital.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/VisitorStates.h"
#include "platform/time/Time.h"
#include "play/PlayTest.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

// How long patients stand, without a break, in the line at the desk and in the line at the hanger; and how long they
// sit in the lobby for a place in the second, which the desk answers by registering nobody.
class Waits {
public:
    void Watch(const Hospital& hospital) {
        const double now = Time::Now();
        std::vector<const VisitorBehaviour*> atDesk, atHanger, seated;
        for (const VisitorBehaviour* patient : hospital.lobby.RegistrationQueue()->CustomersInQueue()) {
            atDesk.push_back(patient);
        }
        for (const VisitorBehaviour* patient : hospital.lobby.HangerQueue()->CustomersInQueue()) {
            atHanger.push_back(patient);
        }
        for (const Ref<VisitorBehaviour>& patient : hospital.Patients()) {
            if (patient && patient->IsLive() && patient->CurrentState() == VisitorState::WaitOutsideChair) {
                seated.push_back(patient);
            }
        }
        desk = Update(desk, atDesk, now, longestAtDesk);
        hanger = Update(hanger, atHanger, now, longestAtHanger);
        lobby = Update(lobby, seated, now, longestSeated);
    }

    double longestAtDesk = 0;
    double longestAtHanger = 0;
    double longestSeated = 0;  // in the lobby, for a place in the gown queue

private:
    using Since = std::map<const VisitorBehaviour*, double>;

    static Since Update(const Since& before, const std::vector<const VisitorBehaviour*>& waiting, double now,
                        double& longest) {
        Since after;
        for (const VisitorBehaviour* patient : waiting) {
            const auto found = before.find(patient);
            const double since = found == before.end() ? now : found->second;
            after[patient] = since;
            longest = std::max(longest, now - since);
        }
        return after;
    }

    Since desk, hanger, lobby;
};

using FinishedHospitalTest = PlayTest;

// Left alone, a finished hospital keeps its patients moving as well as the player alone did for the first two.
TEST_F(FinishedHospitalTest, KeepsNobodyWaitingLongerThanTheTutorialsFirstPatients) {
    Waits tutorial;
    {
        options.until = "tutorial";
        Playthrough play(options);
        StepUntil(
            play,
            [&] {
                tutorial.Watch(*play.GetHospital());
                return play.GetReport().Milestone("tutorial").has_value();
            },
            30);
        ASSERT_TRUE(play.GetReport().Milestone("tutorial"));
    }
    ASSERT_GT(tutorial.longestAtDesk, 0);
    Play("complete", 180);

    options.until.clear();
    options.standsStill = true;
    Playthrough idle(options);
    Waits finished;
    StepUntil(
        idle,
        [&] {
            finished.Watch(*idle.GetHospital());
            return false;
        },
        10);
    const double longestInTutorial = std::max(tutorial.longestAtDesk, tutorial.longestAtHanger);
    std::printf(
        "tutorial: desk %.1f s, hanger %.1f s, seated %.1f s; finished: desk %.1f s, hanger %.1f s, seated %.1f s\n",
        tutorial.longestAtDesk, tutorial.longestAtHanger, tutorial.longestSeated, finished.longestAtDesk,
        finished.longestAtHanger, finished.longestSeated);
    EXPECT_LE(finished.longestAtDesk, longestInTutorial);
    EXPECT_LE(finished.longestAtHanger, longestInTutorial);
}

}  // namespace
}  // namespace wardsim::autoplay
