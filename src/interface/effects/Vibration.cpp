/*
 * Subscribes haptic taps to three game events under this component's ownership. Pile changes that
 * the player did not cause stay silent.
 */
#include "interface/effects/Vibration.h"

#include "core/GameEvents.h"
#include "platform/audio/Haptics.h"

namespace wardsim {

void Vibration::OnCreate() {
    GameEvents& happened = Happened();
    happened.purchaseCompleted.Add(*this, [](PurchaseObject&) { Haptics::Play(Haptics::Preset::Medium); });
    happened.paidIn.Add(*this, [](IPurchaseObject&, int) { Haptics::Play(); });
    happened.pileChanged.Add(*this, [](MoneyStackBehaviour&, int, bool byPlayer) {
        if (byPlayer) Haptics::Play();
    });
}

}  // namespace wardsim
