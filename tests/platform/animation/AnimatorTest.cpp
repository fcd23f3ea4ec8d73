/*
 * Drives an Animator through a small controller written as JSON and checks which state it picks,
 * which clip events it raises and where the bones end up. The fixture builds a two-bone rig,
 * records events as text and steps once before a test begins. Stepping advances states and events,
 * while bones are mostly read after an explicit pose, so the two can be told apart. Further tests
 * cover a key curve by itself and how the library treats faulty data.
 */
#include "platform/animation/Animator.h"

#include <gmock/gmock.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/base/Data.h"
#include "platform/base/Guarded.h"
#include "platform/base/UnknownAssets.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

// Event times are fractions of a clip's length: Landed at 1 falls at the end of the half-second
// hop. Earlier states win over later ones, and rest has no condition, so it catches what is left.
constexpr const char* kAnimations = R"({
  "clips": {
    "rest": {"bones": {"arm": {"move": [1, 0, 0]}, "leg": {"move": [1, 0, 0]}}},
    "run": {"length": 0.5, "events": {"Left": 0, "Right": 0.5}, "bones": {"leg": {"move": [[5, 0, 0], [5, 4, 0]]}}},
    "hop": {"length": 0.5, "loop": false, "events": {"Landed": 1}},
    "raise": {"bones": {"arm": {"move": [3, 0, 0]}}},
    "shake": {"bones": {"arm": {"move": [10, 0, 0]}}}
  },
  "controllers": {"figure": {"floats": {"Pace": 1}, "layers": [
    {"states": [
      {"clip": "hop", "trigger": "Hop"},
      {"clip": "run", "when": ["Run"], "speedBy": "Pace", "fade": 0.2},
      {"clip": "rest"}
    ]},
    {"name": "Hands", "weight": 0, "states": [{"clip": "raise"}]},
    {"name": "Shock", "weight": 0, "additive": true, "states": [{"clip": "shake"}]}
  ]}}
})";

class AnimatorTest : public AppTest {
protected:
    // The members below are already constructed when this body runs, so the library can supply the
    // controller. The step lets the animator enter rest.
    AnimatorTest() {
        Build([&](Object& object) {
            rig = AddRig(object);
            animator = object.Add<Animator>(library.Controller("figure"));
            animator->onClipEvent.Add(*animator, [&](Name event) { events.push_back(event.Text()); });
        });
        Step();
    }

    // Tests also reach the bones by index, arm as 0 and leg as 1, so the order of these calls
    // matters.
    static Object& AddRig(Object& parent) {
        Object& added = parent.AddChild("rig");
        added.AddChild("arm", {0, 2, 0});
        added.AddChild("leg");
        return added;
    }

    Vec3 Posed(Name bone) {
        animator->Pose();
        return animator->FindBone(bone)->LocalPosition();
    }

    AnimationLibrary library{std::vector{Data::Parse(kAnimations, "test.json")}};
    Ref<Object> rig;
    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, BeingDrawnDoesNotUseUpATrigger) {
    animator->SetTrigger("Hop");
    animator->Pose();
    // Had posing consumed the trigger, this reset would come too late and the hop would raise
    // Landed within the second.
    animator->ResetTrigger("Hop");
    RunFor(1);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(AnimatorTest, FadesToTheStateThatTheBoolsChoose) {
    EXPECT_EQ(Posed("leg").x, 1);  // with no fade into the first state
    animator->SetBool("Run", true);
    // Six steps are half of the 0.2-second fade, and halfway from 1 to 5 is 3. Seven more carry it
    // past the end.
    Step(6);
    EXPECT_NEAR(Posed("leg").x, 3, 0.01f);
    Step(7);
    EXPECT_EQ(Posed("leg").x, 5);
    EXPECT_EQ(Posed("arm"), Vec3(0, 2, 0));  // which the new clip leaves at rest
}

TEST_F(AnimatorTest, IgnoresUnknownNamesAndATriggerOnABool) {
    animator->SetTrigger("Run");
    animator->SetBool("Fly", true);
    animator->SetLayerWeight(animator->GetLayerIndex("Wings"), 1);
    Step();
    EXPECT_EQ(animator->CurrentState(), "rest");
    EXPECT_FALSE(animator->GetBool("Fly"));

    animator->SetBool("Run", true);
    // Run is a bool, so resetting it as a trigger has to leave it true.
    animator->ResetTrigger("Run");
    Step();
    EXPECT_EQ(animator->CurrentState(), "run");
}

TEST_F(AnimatorTest, LayersOverrideOrAddToOnlyTheirOwnBones) {
    // Half weight takes the arm halfway from rest's 1 to raise's 3, giving 2; the additive shake
    // then puts its 10 on top, giving 12.
    animator->SetLayerWeight(animator->GetLayerIndex("Hands"), 0.5f);
    EXPECT_EQ(Posed("arm").x, 2);
    animator->SetLayerWeight(2, 1);
    EXPECT_EQ(Posed("arm").x, 12);
    EXPECT_EQ(Posed("leg").x, 1);
}

TEST_F(AnimatorTest, ARequestedStateRunsToItsEndUnlessTheBoolsChange) {
    animator->SetTrigger("Hop");
    RunFor(0.3f);
    EXPECT_EQ(animator->CurrentState(), "hop");
    RunFor(0.6f);
    EXPECT_EQ(animator->CurrentState(), "rest");
    EXPECT_THAT(events, testing::ElementsAre("Landed"));

    animator->SetBool("Run", true);
    animator->Play("hop");
    // Run was already true when hop was requested, so it does not displace it; the change to false
    // below ends hop early.
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "hop");
    animator->SetBool("Run", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "rest");
}

TEST_F(AnimatorTest, RaisesEventsAtItsPaceButMovesOnlyWhatIsSeen) {
    animator->cullRadius = 5;
    animator->SetBool("Run", true);
    animator->SetFloat("Pace", 2);
    // At pace 2 this plays 0.9 seconds of a 0.5-second clip, or 1.8 rounds, with events at 0, 0.5,
    // 1 and 1.5.
    RunFor(0.45f);
    EXPECT_THAT(events, testing::ElementsAre("Left", "Right", "Left", "Right"));

    Animator::PoseSeen([](Vec3, float) { return false; });
    EXPECT_EQ(rig->Child(1).LocalPosition().x, 0);
    Animator::PoseSeen([](Vec3, float) { return true; });
    EXPECT_EQ(rig->Child(1).LocalPosition().x, 5);
}

TEST_F(AnimatorTest, HidingResetsItButDisablingOnlyPausesIt) {
    animator->SetBool("Run", true);
    animator->SetLayerWeight(2, 1);
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_TRUE(animator->GetBool("Run"));

    animator->SetActive(false);
    animator->SetActive(true);
    EXPECT_FALSE(animator->GetBool("Run"));
    Step();
    // Rest alone gives 1: a surviving weight on layer 2 would add 10.
    EXPECT_EQ(Posed("arm").x, 1);
}

TEST_F(AnimatorTest, ANewRigTakesOverAndTheOldOneRests) {
    animator->Pose();
    Object& second = AddRig(animator->GetObject());
    animator->SetRig(second);
    animator->Pose();
    EXPECT_EQ(second.Child(0).LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(rig->Child(0).LocalPosition(), Vec3(0, 2, 0));
}

TEST(KeyCurveTest, PassesThroughItsKeysWithoutOvershootAndClosesALoop) {
    // A key is time, x, y, z. After 0.8 the curve falls from 9 back to the first key's 0 by time
    // 1.
    const KeyCurve curve(Data::Parse("[[0, 0, 0, 0], [0.1, 8, 0, 0], [0.5, 9, 0, 0], [0.8, 9, 0, 0]]", "keys"), true,
                         false);
    EXPECT_FLOAT_EQ(curve.At(0.1f).x, 8);
    EXPECT_FLOAT_EQ(curve.At(0.65f).x, 9);
    EXPECT_NEAR(curve.At(0.999f).x, 0, 0.01f);
    for (int i = 0; i <= 100; i++) EXPECT_LE(curve.At(static_cast<float>(i) / 100).x, 9);
}

TEST_F(AnimatorTest, FaultyFilesAreRefusedAndTheGamesOwnLoad) {
    // In turn: a base clip that does not exist, key times that run backwards, and a speedBy naming
    // a float the controller does not declare.
    for (
        const char* faulty : {
            R"({"clips": {"a": {"base": "b"}}})",
            R"({"clips": {"a": {"bones": {"arm": {"turn": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}}}})",
            R"({"clips": {"a": {}}, "controllers": {"c": {"layers": [{"states": [{"clip": "a", "speedBy": "Pace"}]}]}}})",
        }) {
        EXPECT_THROW(AnimationLibrary(std::vector{Data::Parse(faulty, "test.json")}), FatalError) << faulty;
    }
    // An unknown controller name yields one without layers instead of throwing, and leaves one
    // entry among the unknown assets.
    EXPECT_THAT(AnimationLibrary::Get().Controller("nobody").layers, testing::IsEmpty());
    EXPECT_THAT(UnknownAssets::All(), testing::SizeIs(1));
}

}  // namespace
}  // namespace wardsim
