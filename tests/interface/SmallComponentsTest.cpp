/*
 * Tries small interface and scenery components one by one on objects made by hand, without a level
 * or a player. Each test sets a component's fields, lets time run, moves an object or switches it
 * off and on, and then reads its transform or state. The expected places follow from the
 * durations, distances and angles, and the tolerances leave room for the length of a step.
 */
#include "interface/PlayTransformTween.h"
#include "interface/ambient/CarsMovement.h"
#include "interface/ambient/ClothColliderManager.h"
#include "interface/ambient/RotateThisObject.h"
#include "interface/settings/SettingsButtons.h"
#include "interface/settings/SettingsPanel.h"
#include "interface/tutorial/NavigationController.h"
#include "platform/physics/Cloth.h"
#include "platform/ui/RectTransform.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using SmallComponentsTest = AppTest;

// Grows the object to three times its size within a second, each time it is enabled. Kind is the
// plain tween or its reward twin, so both get exactly the same settings.
template <class Kind>
void AddGrowOnEnable(Object& object) {
    auto& tween = object.Add<Kind>();
    tween.callType = PlayTransformTween::CallType::OnEnable;
    tween.playFromInitialValues = true;
    tween.tweenType = NamedTween::Operation::ScaleTo;
    tween.tweenValue = Vec3(3);
    tween.duration = 1;
}

TEST_F(SmallComponentsTest, ATweenRestartsFromWhatItChangesAndTheRewardTwinFromEverything) {
    Object& plain = Build(AddGrowOnEnable<PlayTransformTween>);
    Object& reward = Build(AddGrowOnEnable<PlayTransformTweenReward>);
    RunFor(1.2f);
    for (Object* object : {&plain, &reward}) {
        EXPECT_EQ(object->LocalScale(), Vec3(3));
        // The tween changes the scale and not the position, so a moved object tells the twins
        // apart: the plain one leaves it where it is, the reward one puts it back at the origin.
        object->SetLocalPosition(kUp);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(object->LocalScale(), Vec3(1));
    }
    EXPECT_EQ(plain.LocalPosition(), kUp);
    EXPECT_EQ(reward.LocalPosition(), Vec3(0));
}

TEST_F(SmallComponentsTest, AReversedTweenRetracesItsWayAtItsSpeed) {
    int arrivals = 0;
    Object& object = Build([&](Object& built) {
        auto& tween = built.Add<PlayTransformTween>();
        tween.tweenValue = {8, 0, 0};
        // With Speed, the duration is read as units per second: 8 units at 4 take 2 s.
        tween.durationType = PlayTransformTween::DurationType::Speed;
        tween.duration = 4;
        tween.easeType = Ease::QuadOut;
        tween.reverseCallback = {PlayTransformTween::CallbackTrigger::OnComplete, [&] { arrivals++; }};
    });
    // Halfway through the 2 s, QuadOut has covered 1 - 0.5 x 0.5 = 0.75 of the way, which is 6 of
    // 8.
    RunFor(1);
    EXPECT_NEAR(object.Position().x, 6, 0.2f);
    RunFor(1.2f);
    object.Get<PlayTransformTween>().PlayTweenReverse();
    // The way back runs the same curve backwards, so it passes 6 again after a second. A fresh
    // QuadOut from 8 to 0 would be at 2 by then.
    RunFor(1);
    EXPECT_NEAR(object.Position().x, 6, 0.2f);
    RunFor(1.2f);
    EXPECT_EQ(object.Position().x, 0);
    // The callback belongs to the reverse, so the arrival on the way out is not counted.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SmallComponentsTest, GuideArrowsHideOrRetireNearTheirTarget) {
    auto& controller = Object::Create("Arrows").Add<NavigationController>();
    controller.arrow = {"Arrow", [](Object& object) { object.AddChild("Mesh"); }};
    controller.Initialise();
    Object& player = Object::Create("Player");
    const Vec3 target{20, 0, 0};
    // Three arrows to one target differ in what happens within 7 units of it: the first retires
    // for good, the second hides for a while, the third stays.
    const auto retiring = NavigationController::RegisterArrow(player, target, 7, true);
    const auto hiding = NavigationController::RegisterArrow(player, target, 7, false);
    const auto lasting = NavigationController::RegisterArrow(player, target, NavigationController::kNeverHide, false);

    // 14 is 6 units from the target at 20, inside the 7. Further down, 12 is 8 units away, so the
    // hiding arrow comes back.
    player.SetPosition({14, 0, 0});
    Step();
    EXPECT_TRUE(retiring->IsTargetReached());
    EXPECT_FALSE(hiding->IsShown());
    EXPECT_TRUE(lasting->IsShown());

    // The retired one's object is used again, and its old owner cannot touch it.
    const auto next = NavigationController::RegisterArrow(player, -target, 7, false);
    // Must do nothing to the arrow that now uses the object, which is why next is checked as well.
    retiring->DisableArrow();
    player.SetPosition({12, 0, 0});
    Step();
    EXPECT_TRUE(hiding->IsShown() && next->IsShown());
    EXPECT_FALSE(retiring->IsShown());
}

TEST_F(SmallComponentsTest, CarsTakeTheirTimeByTheLengthOfTheLegAndGoRoundAgain) {
    Object& car = Object::Create("Car");
    Object& route = Object::Create("Route");
    route.AddChild("Near", {79, 0, 0});
    route.AddChild("Far", {179, 0, 0});
    CarsMovement::StartRoute(car, route, 0);
    // The times add up: at 79 after 2 s, at 179 after 10 s, and after 14 s halfway back at 129.
    // The 100 units between the stops take 8 s in either direction.
    for (const auto& [seconds, x] : {std::pair{2.0f, 79.0f}, {8.0f, 179.0f}, {4.0f, 129.0f}}) {
        RunFor(seconds);
        EXPECT_NEAR(car.Position().x, x, 1.5f);
    }
}

TEST_F(SmallComponentsTest, ACurtainForgetsWhoeverHasLeftIt) {
    const Object& curtain = Build([](Object& object) {
        Collider::AddBox(object, Vec3(4));
        object.Add<ClothColliderManager>().cloth = object.Add<Cloth>();
    });
    Object& patient = Build([](Object& object) {
        Collider::AddCharacter(object);
        object.Add<ClothCollider>().sphereCollider = Collider::AddSphere(object.AddChild("Shoulders"), 1);
    });
    // In and out twice. The one sphere makes two entries in the cloth's list, and if leaving did
    // not clear them, the second visit would find more.
    for (const float x : {0.0f, 20.0f, 0.0f, 20.0f}) {
        patient.SetPosition({x, 0, 0});
        RunFor(0.2f);
        EXPECT_EQ(curtain.Get<Cloth>().sphereColliders.size(), x == 0 ? 2 : 0);
    }
}

TEST_F(SmallComponentsTest, EverySettingsFlavourSkipsAnInactiveButtonAndComesBackToItsPlaces) {
    auto sliding = std::make_unique<SettingsPositionAnimation>();
    // The offset applies to the sliding flavour alone, so it is set before the pointer moves into
    // the array.
    sliding->offsetPosition = -200;
    std::unique_ptr<SettingsAnimation> flavours[] = {std::make_unique<SettingsFadeAnimation>(), std::move(sliding),
                                                     std::make_unique<SettingsScaleAnimation>()};
    for (auto& flavour : flavours) {
        Object& column = Build([&](Object& object) {
            auto& panel = object.Add<SettingsPanel>();
            panel.settingsAnimation = std::move(flavour);
            panel.elementSpace = 100;
            // The inactive button stands in the middle, where a gap would show.
            for (const bool isActive : {true, false, true}) {
                Object& button = object.AddChild("Link");
                button.Add<RectTransform>();
                button.Add<SettingsLinkButton>().isActive = isActive;
                panel.settingsButtons.emplace_back(button.Get<SettingsLinkButton>());
            }
        });
        // Out, in and out again, so the places are checked after a full round and not just the
        // first time.
        for (const bool isOut : {true, false, true}) {
            isOut ? column.Get<SettingsPanel>().Show() : column.Get<SettingsPanel>().Hide(false);
            RunFor(1);
            EXPECT_EQ(column.Child(0).IsActive(), isOut);
            EXPECT_FALSE(column.Child(1).IsActive());
        }
        // The third button takes the second place, one elementSpace down: -100 and not -200, as
        // the skipped one leaves no gap.
        EXPECT_EQ(column.Child(2).LocalPosition(), Vec3(0, -100, 0));
    }
}

TEST_F(SmallComponentsTest, ASpinnerTurnsOnceInFiveSecondsAndStartsUprightAgain) {
    Object& spinner = Build([](Object& object) { object.Add<RotateThisObject>(); });
    // At 5 s a turn, 6.25 s are one turn and a quarter, which reads as 90 degrees.
    RunFor(6.25f);
    EXPECT_NEAR(spinner.LocalEuler().z, 90, 2);
    spinner.SetActive(false);
    spinner.SetActive(true);
    Step();
    // A turn in 5 s is 72 degrees a second, so a step of 1/60 s moves it 1.2 degrees from upright.
    EXPECT_LT(spinner.LocalEuler().z, 2);
}

}  // namespace
}  // namespace wardsim
