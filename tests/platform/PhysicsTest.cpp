/*
 * Places named boxes, spheres and characters, moves them by hand, steps the app and compares the
 * contacts reported with a list of strings. Whatever Place() makes carries a ContactRecorder, and
 * these recorders write to one log that the fixture owns. Contacts() steps first and empties the
 * log afterwards, so what it returns also holds anything logged since the log was last taken. The
 * cases on rays, doors and cloth read their results from those types and leave the log alone.
 */
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>

#include "platform/physics/Cloth.h"
#include "platform/physics/HingedDoor.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes "pad+hero" when the pad is told that the hero has entered, and "pad-hero" for the exit.
struct ContactRecorder : Component {
    explicit ContactRecorder(std::vector<std::string>& log) : log(log) {}

    // The entry is written before the action runs, so an action that switches its own object off
    // cannot lose or reorder it.
    void OnTriggerEnter(Collider& other) override {
        Record('+', other);
        onEnter();
    }
    void OnTriggerStay(Collider&) override { stays++; }
    void OnTriggerExit(Collider& other) override { Record('-', other); }
    void Record(char sign, Collider& other) {
        log.push_back(GetObject().name.Text() + sign + other.GetObject().name.Text());
    }

    std::vector<std::string>& log;
    // Called on each entry without a check, though most tests leave it unset, so an empty Action
    // has to be callable.
    Action onEnter;
    int stays = 0;
};

class PhysicsTest : public AppTest {
protected:
    // Makes a frame as long as one trigger step, so that a Step() brings one round of contacts. A
    // test that needs several rounds in a frame sets its own frameTime.
    PhysicsTest() { frameTime = Time::kTriggerStep; }

    Object& Place(Name name, Vec3 position) {
        Object& object = Object::Create(name);
        object.SetPosition(position);
        object.Add<ContactRecorder>(log);
        return object;
    }
    // The size is the full extent, not half of it: in the ray test a box of 2 at z 30 has its near
    // face at 29.
    Object& Box(Name name, Vec3 position, Vec3 size = {4, 1, 4}) {
        return Collider::AddBox(Place(name, position), size).GetObject();
    }
    Object& Character(Name name, Vec3 position) { return Collider::AddCharacter(Place(name, position)).GetObject(); }

    std::vector<std::string> Contacts() {
        Step();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsTest, BothSidesHearOfAContactInTheStepWithExitsFirst) {
    Object& a = Box("a", {0, 0, 0});
    Box("b", {20, 0, 0});
    // Shares the corner from x 0 to 2 and z 1.5 to 2 with "a", yet no line names both: two boxes
    // do not report each other. The hero at the origin stays clear of it, being 1.5 from its edge.
    Box("overlappingBox", {2, 0, 3.5f});
    Object& hero = Character("hero", {20, 0, 0});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(Contacts(), ElementsAre("b+hero", "hero+b"));

    hero.SetPosition({0, 0, 0});
    EXPECT_THAT(Contacts(), ElementsAre("b-hero", "hero-b", "a+hero", "hero+a"));
    RunFor(1);
    // A stay comes about 50 times in a second; 50 to 52 pass, as rounding may add or drop a step.
    EXPECT_NEAR(a.Get<ContactRecorder>().stays, 51, 1);

    hero.SetPosition({-10, 0, 0});
    // Characters do report each other. At 1.5 apart they touch because each radius is at least
    // 0.75.
    Character("guest", {-11.5f, 0, 0});
    EXPECT_THAT(Contacts(), ElementsAre("a-hero", "hero-a", "hero+guest", "guest+hero"));
}

TEST_F(PhysicsTest, SwitchingEitherSideGivesExitsAndFreshEnters) {
    Object& pad = Box("pad", {});
    Object& hero = Character("hero", {});
    Contacts();
    for (Object* side : {&pad, &hero}) {
        side->SetActive(false);
        EXPECT_THAT(Contacts(), ElementsAre("pad-hero", "hero-pad"));
        side->SetActive(true);
        EXPECT_THAT(Contacts(), ElementsAre("pad+hero", "hero+pad"));
        // Off and on again between two steps must not go unnoticed: the next step gives the exits
        // and then the enters, as if the contact were new.
        side->SetActive(false);
        side->SetActive(true);
        EXPECT_THAT(Contacts(), ElementsAre("pad-hero", "hero-pad", "pad+hero", "hero+pad"));
    }
    // Unlike switching off, destruction reports no exit to either side.
    pad.Destroy();
    Step(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffIsEnteredOnlyOnce) {
    Object& coin = Box("coin", {});
    // Both characters stand in reach, but "a" comes first and its entry switches the coin off, so
    // "b" is not told. "a" still hears of its own entry, and the exits follow in the next step.
    coin.Get<ContactRecorder>().onEnter = [&] { coin.SetActive(false); };
    Character("a", {-2, 0, 0});
    Character("b", {2, 0, 0});
    EXPECT_THAT(Contacts(), ElementsAre("coin+a", "a+coin"));
    EXPECT_THAT(Contacts(), ElementsAre("coin-a", "a-coin"));
    EXPECT_EQ(coin.Get<ContactRecorder>().stays, 0);
}

TEST_F(PhysicsTest, AFastCharacterCannotSkipATriggerButAPlacedOneTouchesNothing) {
    frameTime = 0.1f;
    Box("wire", {}, {0.1f, 1, 4});
    Object& hero = Character("hero", {-1.5f, 0, 0});
    Contacts();
    // A move of 3 units in a frame counts as travel and crosses the wire, in and out within one
    // frame. The move of 41.5 units below counts as a placement, so it touches nothing on its way.
    hero.SetPosition({1.5f, 0, 0});
    EXPECT_THAT(Contacts(), ElementsAre("wire+hero", "hero+wire", "wire-hero", "hero-wire"));
    hero.SetPosition({-40, 0, 0});
    EXPECT_THAT(Contacts(), IsEmpty());
}

TEST_F(PhysicsTest, ShapesFollowPoseAndScale) {
    Object& plank = Box("plank", {}, {1, 1, 1});
    plank.SetLocalEuler({0, 45, 0});
    // Stretched to 20 along z and turned by 45 degrees, the plank reaches 10 units towards (6, 0,
    // 6), which is 8.5 away, and misses (-6, 0, 6).
    plank.SetLocalScale({1, 1, 20});
    // The scale multiplies the radius: 3 at height 8 reaches down to 5 and meets the character,
    // while the high lamp ends at 7.
    Collider::AddSphere(Place("lamp", {30, 8, 0}), 1).GetObject().SetLocalScale(3);
    Collider::AddSphere(Place("highLamp", {30, 10, 0}), 3);
    Character("along", {6, 0, 6});
    Character("across", {-6, 0, 6});
    Object& below = Character("below", {30, 0, 0});
    // A collider on the character's own child must not count as a contact.
    Collider::AddSphere(below.AddChild("ownHalo"), 2);
    EXPECT_THAT(Contacts(), ElementsAre("plank+along", "along+plank", "lamp+below", "below+lamp"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestTaggedOrSolidCollider) {
    // The ray runs through this untagged trigger and through the hero, and neither may stop it.
    Box("room", {0, 0, 5}, {8, 8, 4});
    Character("hero", {0, -3, 10});
    Box("far", {0, 0, 30}, Vec3(2)).Get<Collider>().isTrigger = false;
    Object& button = Collider::AddSphere(Place("button", {0, 0, 20}), 2).GetObject();
    button.tag = "Ad";

    const Ray ray{{0, 0, 0}, kForward};
    EXPECT_EQ(Physics::Raycast(ray).value().collider->Tag(), "Ad");
    // The centre at 20 less the radius of 2. With the button off, the solid box is next, at 30 - 1
    // = 29, which is beyond a range of 25.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().distance, 18);
    button.SetActive(false);
    EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().point.z, 29);
    EXPECT_FALSE(Physics::Raycast(ray, 25));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -kForward}));
    EXPECT_FALSE(Physics::Raycast({{1.1f, 0, 0}, kForward}));
}

TEST_F(PhysicsTest, ADoorSwingsAwayFromAPasserAndShutsAgain) {
    for (const float side : {1.0f, -1.0f}) {
        for (const float way : {1.0f, -1.0f}) {
            auto& door = Object::Create("hinge").Add<HingedDoor>();
            door.width = 3 * side;
            Object& hero = Character("hero", {2.5f * side, 0, -4 * way});
            const auto walk = [&](int steps) {
                // The step sits in the loop's increment, so one follows each move of 0.2. After 25
                // the hero is 1 unit past the door's line, and after 40 more, 9 units.
                for (int i = 0; i < steps; i++, Step()) hero.SetPosition(hero.Position() + kForward * (0.2f * way));
            };
            walk(25);
            EXPECT_GT(door.GetObject().ToWorld({door.width, 0, 0}).z * way, 2);
            walk(40);
            RunFor(4);
            EXPECT_EQ(door.Angle(), 0);

            // The hero now stands within its own radius of the shut leaf, which would push it if
            // the door were not kinematic.
            door.isKinematic = true;
            hero.SetPosition({2 * side, 0, 0.5f});
            Step(5);
            EXPECT_EQ(door.Angle(), 0);
            hero.Destroy();
        }
    }
}

TEST_F(PhysicsTest, AClothYieldsToASphereAndHangsStraightAgain) {
    auto& cloth = Place("curtain", {0, 6, 0}).Add<Cloth>();
    Collider& ball = Collider::AddSphere(Place("ball", {0, 3, -3}), 1);
    cloth.sphereColliders = {ball};
    const auto bulgeAfter = [&](int frames, float stride) {
        float bulge = 0;
        for (int i = 0; i < frames; i++) {
            ball.GetObject().SetPosition(ball.Position() + kForward * stride);
            Step();
            // Overwritten in each round, so the result is the bulge after the last frame: first
            // with the ball at z 0, in the curtain, then with it 25 units beyond.
            bulge = std::abs(std::ranges::max(cloth.Simulate(), {}, [](Vec3 p) { return std::abs(p.z); }).z);
        }
        return bulge;
    };
    EXPECT_GT(bulgeAfter(30, 0.1f), 1);
    EXPECT_LT(bulgeAfter(250, 0.1f), 0.3f);
}

}  // namespace
}  // namespace wardsim
