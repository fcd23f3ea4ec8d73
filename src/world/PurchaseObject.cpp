/*
 * Keeps what has been paid towards a purchase and its link to the pad that sells it. OfferPad
 * takes, places, binds and enables a pad in that order; later changes of amount or lock reach the
 * pad through Pad(), and are simply stored when there is none.
 */
#include "world/PurchaseObject.h"

#include "core/CurrenciesHelper.h"
#include "core/SaveController.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {

void PurchaseObject::PlaceCurrency(int amount) {
    // Money arriving after the purchase has opened is not counted.
    if (IsOpened()) return;
    SaveController::MarkAsSaveIsRequired();
    // Adding in 64 bits keeps the sum from overflowing before Saturate sees it.
    placedCurrencyAmount = CurrenciesHelper::Saturate(int64_t{placedCurrencyAmount} + amount);
    if (PurchaseAreaBehaviour* own = Pad()) own->SetAmount(RemainingAmount());
}

void PurchaseObject::Unlock() {
    isUnlocked = true;
    if (PurchaseAreaBehaviour* own = Pad()) own->SetBlockState(false, false);
}

void PurchaseObject::Lock() {
    isUnlocked = false;
    if (PurchaseAreaBehaviour* own = Pad()) own->SetBlockState(true, false);
}

// The reference may outlast the pad's service to this object, so the pad's current target decides.
PurchaseAreaBehaviour* PurchaseObject::Pad() const { return pad && pad->Target() == this ? pad.Get() : nullptr; }

PurchaseAreaBehaviour& PurchaseObject::OfferPad(PadKind kind, std::optional<Color> border, bool animation) {
    PurchaseAreaBehaviour& taken = TakePad(kind);
    PlacePad(taken, Position() + purchaseZonePosition);
    // Until this binds the pad, Pad() returns null for it.
    taken.Initialise(*this, !isUnlocked, border.value_or(taken.BorderColor()), /*isAdAllowed=*/false);
    taken.Enable(animation);
    return taken;
}

PurchaseAreaBehaviour& PurchaseObject::TakePad(PadKind kind) {
    ReleasePad(/*animation=*/false);
    pad = LevelController::CreatePurchaseZone(kind);
    hasHadPad = true;
    return *pad;
}

void PurchaseObject::PlacePad(PurchaseAreaBehaviour& taken, Vec3 position) const {
    taken.TransformInitialise(position, Euler(purchaseZoneRotation), PurchaseAreaBehaviour::kPadSize);
}

void PurchaseObject::UseScenePad(PurchaseAreaBehaviour& scenePad) {
    pad = scenePad;
    hasHadPad = true;
}

void PurchaseObject::ReleasePad(bool animation) {
    // Looked up before the link is cleared; a pad that now serves another object gives null and is
    // left alone.
    PurchaseAreaBehaviour* own = Pad();
    pad = nullptr;
    if (!own) return;
    if (animation) {
        own->DisableWithAnimation();
    } else {
        own->Disable();
    }
}

}  // namespace wardsim
