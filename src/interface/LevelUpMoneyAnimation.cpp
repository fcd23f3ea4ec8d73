/*
 * Flies the bills off one by one. SetInitialTransform records where each bill rests and its size,
 * and has to run while they are at rest, because each enable returns a bill to those values.
 * EnableMoney stops a running flight, resets the bills and starts a new one.
 */
#include "interface/LevelUpMoneyAnimation.h"

#include "interface/PlayTransformTween.h"

namespace wardsim {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kFirstFlightDelay = 0.2f;
constexpr float kStagger = 0.125f;  // of a flight's duration

}  // namespace

void Ani::SetInitialTransform() {
    scaleTween->SetEnabled(false);
    initialPosition = GetObject().LocalPosition();
    initialScale = GetObject().LocalScale();
}

void Ani::OnEnable() {
    // Kept off until the bill's turn in Fly, so it doesn't compete with the growth started below.
    scaleTween->SetEnabled(false);
    GetObject().SetLocalScale(0);
    GetObject().SetLocalPosition(initialPosition);

    NamedTween grow;
    grow.operation = NamedTween::Operation::ScaleTo;
    grow.value = initialScale;
    grow.time = kGrowSeconds;
    grow.easeType = Ease::ExpoOut;
    PlayNamedTween(GetObject(), grow);
}

void LevelUpMoneyAnimation::OnCreate() {
    if (FindInstance()) {
        GetObject().Destroy();
    } else {
        BecomeInstance();
    }
}

void LevelUpMoneyAnimation::EnableMoney() {
    flight.Stop();
    flight = Start(Fly());
}

void LevelUpMoneyAnimation::SetInitialTransform() {
    for (Ani* bill : moneyList) bill->SetInitialTransform();
}

Sequence LevelUpMoneyAnimation::Fly() {
    for (Ani* bill : moneyList) {
        // A bill may still be on its way from the level before.
        bill->SetActive(false);
        bill->GetObject().BeginNewLife();
        // Activation runs OnEnable, which puts the bill back at its start.
        bill->SetActive(true);
    }
    co_await Seconds(kFirstFlightDelay);
    for (const Ref<Ani>& bill : moneyList) {
        bill->moveTween->PlayTween();
        // A flight of 0.8 seconds gives a wait of 0.1; then this bill's scale tween starts and the
        // next bill leaves.
        co_await Seconds(bill->moveTween->duration * kStagger);
        bill->scaleTween->SetEnabled(true);
    }
}

}  // namespace wardsim
