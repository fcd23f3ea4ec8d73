/*
 * Starts sequences, tweens and timed calls on an object from a pool, lets time run and checks
 * which of them still took effect. Most tests add different amounts to one counter, so that its
 * final value tells which calls came and how often. The object can be hidden, taken again or
 * destroyed in between, as each of these ends different work.
 */
#include <gmock/gmock.h>

#include "platform/scene/Pool.h"
#include "platform/time/NamedTween.h"
#include "platform/time/TweenService.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using testing::ElementsAre;

// Counts once as it starts and then once a second. It has no end of its own, so something outside
// must stop it.
Sequence CountSeconds(int& count) {
    while (true) {
        count++;
        co_await Seconds(1);
    }
}

Sequence Fail() {
    co_await NextFrame();
    throw std::runtime_error("expected");
}

Sequence FailWithin(bool& wentOn) {
    co_await Fail();
    wentOn = true;
}

// Hiding the owner does not cut the running step short: the first count still happens, and the
// sequence ends at its next wait.
Sequence HideItself(Object& object, int& count) {
    object.SetActive(false);
    count++;
    co_await NextFrame();
    count++;
}

class TimeTest : public AppTest {
protected:
    // These three must stay in this order, as each is initialized from the one before.
    Pool pool{{.source = {"Thing", [](Object& thing) { thing.Add<Component>(); }}}};
    Object& object = pool.Take();
    Component& owner = object.Get<Component>();
    int count = 0;
};

TEST_F(TimeTest, ASequenceRunsAtOnceAndEndsWithDeactivationWhileTweensGoOn) {
    const SequenceHandle sequence = owner.Start(CountSeconds(count));
    EXPECT_EQ(count, 1);
    RunFor(1);
    EXPECT_EQ(count, 2);

    TweenService::Move(object, {4, 0, 0}, 1);
    owner.Invoke(1, [&] { count += 10; });
    owner.After(1, [&] { count += 100; });
    object.SetActive(false);
    RunFor(1);
    object.SetActive(true);
    RunFor(2);
    EXPECT_FALSE(sequence.IsRunning());
    // 2 from the sequence, which ended when the object was hidden, and 10 and 100 from the two
    // calls, which went on.
    EXPECT_EQ(count, 112);
    EXPECT_EQ(object.Position(), Vec3(4, 0, 0));
}

TEST_F(TimeTest, NothingReachesADestroyedOwnerOrAPreviousLife) {
    const auto arm = [&] {
        owner.Start(CountSeconds(count));
        owner.InvokeRepeating(0.5f, 0.5f, [&] { count += 10; });
        TweenService::Scale(object.AddChild("Part"), 2, 0.5f).OnComplete([&] { count += 100; });
    };
    arm();
    object.SetActive(false);
    // Hiding would not stop the repeating call or the tween. Taking the object again begins a new
    // life, and that ends both.
    pool.Take();
    RunFor(2);
    arm();
    object.Destroy();
    RunFor(2);
    // One for the immediate start of each sequence; nothing later got through.
    EXPECT_EQ(count, 2);
}

TEST_F(TimeTest, ASequenceMayEndItselfOrFailWithoutHarm) {
    bool wentOn = false;
    owner.Start(FailWithin(wentOn));
    Step();
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(TakeErrors(), 1);

    owner.Start(HideItself(object, count));
    Step(2);
    EXPECT_EQ(count, 1);
}

TEST_F(TimeTest, WhatFallsDueInOneFrameFiresInDueOrderAndTheNewerTweenWritesLast) {
    frameTime = 5;  // capped at a tenth
    std::vector<int> order;
    owner.After(0.09f, [&] { order.push_back(3); });
    TweenService::Scale(object, 2, 0.05f).OnComplete([&] { order.push_back(2); });
    const Tween cancelled = owner.After(0.06f, [&] { order.push_back(-1); });
    // Due at 0.01, it kills the call due at 0.06 although both fall in this frame of 0.1. The call
    // at 0.11 is left for a later frame.
    owner.After(0.01f, [&] { order.push_back(1), cancelled.Kill(); });
    owner.After(0.11f, [&] { order.push_back(4); });
    TweenService::Move(object, {10, 0, 0}, 1);
    TweenService::Move(object, {-10, 0, 0}, 1);
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    // Both moves are a tenth done, at 1 and -1, and the newer one has the last word.
    EXPECT_NEAR(object.Position().x, -1, 1e-4f);
}

TEST_F(TimeTest, AScaleOfZeroStopsAllButUnscaledWork) {
    owner.Start(CountSeconds(count));
    owner.After(0.5f, [&] { count += 10; });
    owner.After(0.5f, [&] { count += 100; }).SetUnscaled();
    Time::SetScale(0);
    RunFor(3);
    // 1 from the sequence's start and 100 from the unscaled call.
    EXPECT_EQ(count, 101);
}

TEST_F(TimeTest, ARepeatingInvocationKeepsItsPaceWhateverItsFirstDelay) {
    int early = 0;
    owner.InvokeRepeating(1, 20, [&] { early++; });
    owner.InvokeRepeating(30, 5, [&] { count++; });
    RunFor(41.1f);
    // Fires at 1, 21 and 41 seconds, and the other at 30, 35 and 40.
    EXPECT_EQ(early, 3);
    EXPECT_EQ(count, 3);
}

TEST_F(TimeTest, NamedTweensTravelOrComeBackToRest) {
    using enum NamedTween::Operation;
    PlayNamedTween(object, {.operation = MoveFrom, .value = {8, 0, 0}, .speed = 4});
    PlayNamedTween(object, {.operation = PunchScale, .value = Vec3(1), .time = 1});
    PlayNamedTween(object, {.operation = RotateAdd, .value = {0, 360, 0}, .time = 2});
    RunFor(1);
    // From 8 back to 0 at a speed of 4 takes 2 seconds, so after one it is halfway. The punch has
    // just ended and must leave the scale exactly as it was.
    EXPECT_NEAR(object.Position().x, 4, 1e-3f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_NEAR(object.LocalEuler().y, 180, 0.1f);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJumpAndMirrorsItsTwin) {
    // Relies on QuadInOut being the last ease; one added after it would not be tried.
    for (int i = 0; i <= static_cast<int>(Ease::QuadInOut); i++) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        for (int step = 0; step < 1000; step++) {
            const float t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f);
            // The twin is the same curve turned by half a circle: its value at t is 1 less the
            // ease at 1 - t.
            ASSERT_NEAR(Evaluate(Mirrored(ease), t), 1 - Evaluate(ease, 1 - t), 2e-3f);
        }
    }
    EXPECT_LT(Evaluate(Ease::SineIn, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::BackOut, 0.7f), 1);
}

}  // namespace
}  // namespace wardsim
