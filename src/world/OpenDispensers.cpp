/*
 * Sells one purchase whose graphics objects stay inactive at zero scale until it is opened.
 * Initialise shows the state that isOpened already holds, so a save has to be loaded before it. A
 * finished payment goes through ActivateWithAnimation, which pops the objects in and starts their
 * dispensers.
 */
#include "world/OpenDispensers.h"

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "operations/stations/DispenserBuilding.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kStars = 3;

}  // namespace

void OpenDispensers::Initialise(Zone& owner) {
    zone = owner;
    // LoadPurchase restores isOpened but not isUnlocked, so an opened purchase is marked unlocked
    // here.
    isUnlocked = isUnlocked || isOpened;
    for (const Ref<Object>& object : graphicsObjects) {
        object->SetLocalScale(isOpened ? 1.0f : 0.0f);
        object->SetActive(isOpened);
        if (isOpened) object->Get<DispenserBuilding>().Initialise();
    }
}

void OpenDispensers::CreatePurchaseZone(bool animation) {
    OfferPad(PadKind::Table, zone->PurchaseZoneColor(), animation);
}

void OpenDispensers::ActivateWithAnimation() {
    // A second call stops here, so the stars and confetti come once.
    if (std::exchange(isOpened, true)) return;
    SetActive(true);
    Fanfare::Confetti(Position());
    for (const Ref<Object>& object : graphicsObjects) {
        // The Ref is captured by value, so the callback does not depend on the loop variable.
        Fanfare::PopIn(*object, Vec3(1), [object] { object->Get<DispenserBuilding>().Initialise(); });
    }
    LevelUpManager::Current().UpdateCurrentStars(kStars, /*doStarsAnimation=*/true);
}

void OpenDispensers::OnPurchaseCompleted() {
    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    ReleasePad(/*animation=*/true);
    SaveController::MarkAsSaveIsRequired();
    Fanfare::Sound();
    Happened().dispenserAreaBought(*this);
    Analytics::LogEvent("WashingMachineAndHanger_Unlocked");
}

}  // namespace wardsim
