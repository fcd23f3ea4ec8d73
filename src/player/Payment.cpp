/*
 * Drains the player's balance into one purchase object at a time. `Begin` starts the `Pay`
 * sequence, which waits and then repeats `PayStep` until nothing is due, and completion or `End`
 * stops it. `active` names the object being paid, so an `End` for another leaves the payment
 * running.
 */
#include "player/Payment.h"

#include "core/CurrenciesController.h"
#include "core/GameEvents.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/IPurchaseObject.h"

namespace wardsim {
namespace {

constexpr float kFirstWait = 0.5f;
constexpr float kStepWait = 0.025f;
constexpr float kSoundInterval = 0.3f;

}  // namespace

void Payment::Begin(Component& payer, IPurchaseObject& target, bool isFree) {
    sequence.Stop();
    active = target;
    sequence = payer.Start(Pay(target, isFree));
}

void Payment::End(const IPurchaseObject& target) {
    if (active != &target) return;
    SetParticlesPlaying(false);
    sequence.Stop();
    active = nullptr;
}

// An object that is open already, or has nothing left to pay, completes too: a save may have been made just before
// the steps that follow a purchase, or under a higher price.
Sequence Payment::Pay(Ref<IPurchaseObject> target, bool isFree) {
    // Asked again after each wait, because the target may have been opened, paid off or destroyed
    // in the meantime.
    const auto isDue = [&] { return target && !isFree && !target->IsOpened() && target->RemainingAmount() > 0; };
    co_await Seconds(kFirstWait);
    for (int stepSize = 1; isDue();) {
        co_await Seconds(kStepWait);
        // The step grows only when money has moved, so twenty full steps pay 1 + 2 + ... + 20 =
        // 210. With an empty balance the loop keeps waiting at the same size.
        if (isDue() && PayStep(*target, stepSize)) stepSize++;
    }
    if (!target) co_return;
    target->OnPurchaseCompleted();
    End(*target);
}

bool Payment::PayStep(IPurchaseObject& target, int stepSize) {
    const Currency::Type currency = target.PriceCurrencyType();
    // A step of 12 with 30 left to pay and a balance of 5 pays 5.
    const int amount = std::min({stepSize, target.RemainingAmount(), CurrenciesController::Get(currency)});
    SetParticlesPlaying(amount > 0);
    if (amount <= 0) return false;

    CurrenciesController::Subtract(currency, amount);
    target.PlaceCurrency(amount);
    Happened().paidIn(target, amount);
    if (Time::Now() > nextSoundTime) {
        SoundPlayer::PlaySound(Sounds::kMoneyPlace);
        nextSoundTime = Time::Now() + kSoundInterval;
    }
    return true;
}

void Payment::SetParticlesPlaying(bool playing) {
    // Only a change gets through, so a run of paying steps does not restart the effect.
    if (std::exchange(isParticleActive, playing) == playing || !particles) return;
    if (playing && !LowMemoryDeviceHandler::IsLowMemory()) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

}  // namespace wardsim
