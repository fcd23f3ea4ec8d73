/*
 * Checks what pads and a player trigger report while the player already stands on them. Each test
 * lays a pad over the player, has its callbacks add words to one string, then shows and hides the
 * pad while the game runs. The order and number of entries, exits and activations can thus be
 * compared as text. The station starts with an empty record, made anew after the world is booted
 * past the tutorial.
 */
#include "core/PhysicsHelper.h"
#include "interface/ambient/SceneHooks.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "support/HospitalTest.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/InteractableZoneWithTriggerBehaviour.h"

namespace wardsim {
namespace {

class Recorder : public Component, public IInteractableZoneWithTrigger {
public:
    std::string calls;

    Object& GetAreaPosition() override { return GetObject(); }
    void OnZoneEnter(PlayerBehavior& /*player*/) override { calls += "on "; }
    void OnZoneExit(PlayerBehavior& /*player*/) override { calls += "off "; }
    void OnZoneTriggerActivated(PlayerBehavior& /*player*/) override { calls += "act "; }
};

class StandOnPadTest : public HospitalTest {
protected:
    void SetUp() override {
        BootAfterTutorial();
        station = Object::Create("Station").Add<Recorder>();
    }

    // Under the player, who steps off and on as the pad is hidden and shown.
    template <class Pad>
    static Pad& AddPad() {
        Object& object = Object::Create("Pad");
        object.SetPosition(Player().Position());
        Collider::AddBox(object, Vec3(4));
        return object.Add<Pad>();
    }

    void StandFor(const Component& pad, float seconds) {
        pad.SetActive(true);
        RunFor(seconds);
        pad.SetActive(false);
        // Gives the exit time to be reported before the next stand begins.
        RunFor(2);
    }

    Ref<Recorder> station;
};

TEST_F(StandOnPadTest, ATimedPadActsOnceForAFullStandAndNotForTwoHalves) {
    auto& pad = AddPad<InteractableZoneWithTriggerBehaviour>();
    pad.graphicsTransform = pad.GetObject().AddChild("Ring");
    pad.Initialise(station);
    // The two stands of 0.7 s may give only entries and exits, though they make 1.4 s together;
    // the 3 s stand adds a single "act ".
    for (const float seconds : {0.7f, 0.7f, 3.0f}) StandFor(pad, seconds);
    EXPECT_EQ(station->calls, "on off on off on act off ");
    EXPECT_EQ(pad.graphicsTransform->LocalScale(), Vec3(0));
}

TEST_F(StandOnPadTest, APadBoundUnderThePlayerTellsItsStationOnceAndDoesNotStayGreen) {
    auto& pad = AddPad<InteractableZoneBehaviour>();
    pad.border = pad.GetObject().AddChild("Border").Add<Image>();
    pad.border->color = kBlack;
    // Runs before the pad is bound, so the player is on it already and the entry has to reach a
    // station that comes late.
    RunFor(0.1f);
    pad.Initialise(station);
    // Binding the same station again must not add a second "on ".
    pad.Initialise(station);
    EXPECT_EQ(pad.border->color, InteractableZoneBehaviour::kHighlight);
    StandFor(pad, 0.1f);
    EXPECT_EQ(station->calls, "on off ");
    EXPECT_EQ(pad.border->color, kBlack);
}

TEST_F(StandOnPadTest, APlayerTriggerIgnoresEverybodyElse) {
    auto& trigger = AddPad<PlayerTrigger>();
    trigger.onTriggerEnter = [this] { station->calls += "on "; };
    trigger.onTriggerExit = [this] { station->calls += "off "; };
    // A visitor on the same spot would double both words if the trigger let it count.
    Build([](Object& patient) {
        patient.tag = PhysicsHelper::kTagVisitor;
        patient.SetPosition(Player().Position());
        Collider::AddCharacter(patient);
    });
    StandFor(trigger, 0.1f);
    EXPECT_EQ(station->calls, "on off ");
}

}  // namespace
}  // namespace wardsim
