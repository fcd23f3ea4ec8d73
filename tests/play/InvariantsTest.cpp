// A check that cannot fail proves nothing, so each is shown a game broken on purpose.
#include <gmock/gmock.h>

#include "core/CurrenciesController.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/navigation/NavFloor.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Scenes.h"
#include "play/PlayTest.h"
#include "world/Level.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

struct Sabotage {
    const char* name;
    const char* violation;
    void (*commit)(const Hospital&);  // in every frame
};

class InvariantsTest : public PlayTest, public testing::WithParamInterface<Sabotage> {};

// The run has to be free of violations before the sabotage starts, so a match afterwards cannot be
// left over from ordinary play.
TEST_P(InvariantsTest, Notices) {
    Playthrough play(options);
    // Some sabotages take the first chair or the last patient without a check, so they wait until
    // the hospital has got as far as two active nurses.
    ASSERT_TRUE(StepUntil(play, [&] { return play.GetHospital()->lobby.ActiveNurses().size() == 2; }, 10));
    ASSERT_THAT(play.GetReport().violations, testing::IsEmpty());

    // One violation that contains the text is enough, since a sabotage may set off other checks as
    // well.
    const auto isNoticed = testing::Matches(testing::Contains(testing::HasSubstr(GetParam().violation)));
    // StepUntil asks its condition before each step, so the sabotage is committed again in every
    // frame until it is noticed or two game minutes are over.
    EXPECT_TRUE(StepUntil(
        play,
        [&] {
            GetParam().commit(*play.GetHospital());
            return isNoticed(play.GetReport().violations);
        },
        2))
        << play.GetReport().ToJson();
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Each name becomes part of a test's name and has to be unique.
constexpr Sabotage kSabotages[]{
    {"MoneyFromNowhere", "does not add up",
     [](const Hospital&) { CurrenciesController::Add(Currency::Type::Money, 1); }},
    {"AChairKeptForNobody", "reserved for nobody", [](const Hospital& h) { h.chairs[0]->Seat().isBusy = true; }},
    {"AStuckWalker", "gets no nearer", [](const Hospital& h) { h.Patients().back()->Agent().speed = 1e-3f; }},
    {"AMissingFloor", "off the floor",
     [](const Hospital&) {
         for (NavFloor* floor : Scenes::FindAll<NavFloor>()) floor->SetEnabled(false);
     }},
    {"AForgottenPatient", "waits for a gown",
     [](const Hospital& h) {
         // The line may be empty, and a head who already has clothes is left alone, since only one
         // without them can be said to wait.
         if (VisitorBehaviour* head = h.lobby.HangerQueue()->Head(); head && !head->hasClothes)
             head->firstInQueue = false;
     }},
    {"AnIdleWasher", "stands by work",
     [](const Hospital& h) {
         // The limit is set anew in every frame: with 3 items it is 4, and once a fourth hangs
         // there it is 5, so there is always room for one more.
         h.hanger.maxItems = h.hanger.ItemCount() + 1;  // so that the player, who hangs gowns too, cannot fill it
         for (NurseBehaviour* member : h.Staff()) {
             // The comma keeps both calls under the one condition, so staff of other roles go on
             // working.
             if (member->Role() == Item::Type::PickClothes)
                 member->SetState(NurseState::CloseShop), member->Agent().SetEnabled(false);
         }
     }},
    {"ALostJoystick", "does not get the joystick",
     [](const Hospital&) { UIController::GamePage<UIGame>().DisableJoystick(); }},
    {"ADeadEnd", "can reach nothing to buy",
     [](const Hospital& h) {
         // An entry may have no object, and such an entry is skipped.
         for (const Purchase& purchase : h.purchases) {
             if (purchase.object) purchase.object->Lock();
         }
         // The zones' upgrades are switched off as well as the locked purchases, so that neither
         // is left to pay into.
         for (const Zone* zone : h.level.zones) zone->Upgrade()->SetActive(false);
     }},
};

INSTANTIATE_TEST_SUITE_P(, InvariantsTest, testing::ValuesIn(kSabotages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wardsim::autoplay
