#include "world/PurchaseShop.h"

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/TutorialProgress.h"
#include "world/Area.h"
#include "world/EnvironmentSwitches.h"
#include "world/Fanfare.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kStarterPilePosition{8.25f, -0.11f, 0.31f};

void InitialiseZones() {
    for (const Ref<Zone>& zone : LevelController::CurrentLevel()->zones) zone->Initialise();
}

}  // namespace

void PurchaseShop::Initialise(bool openingAnimation) {
    isUnlocked = true;
    if (isOpened) {
        ShowBuilding();
        for (const Ref<Area>& area : LevelController::CurrentLevel()->areas) area->Initialize();
        LevelUpManager::Current().Initialize();
        return;
    }

    moneyStackAmount = kStarterMoney;  // not saved: it is offered at every start until the building is bought
    if (moneyStackBehaviour) {
        moneyStackBehaviour->InitialiseStarterPile(*this);
        moneyStackBehaviour->GetObject().SetLocalPosition(kStarterPilePosition);
    }
    InitialiseZones();
    envOnOff->Active(false);
    CreatePurchaseZone(openingAnimation);
}

void PurchaseShop::CreatePurchaseZone(bool animation) { OfferPad(PadKind::Table, purchaseZoneColor, animation); }

void PurchaseShop::ShowBuilding() {
    SetActive(true);
    trees->SetActive(false);
    envOnOff->Active(true);
    graphicsObject->SetLocalScale(kBuildingScale);
    graphicsObject->SetActive(true);
    if (moneyStackBehaviour) moneyStackBehaviour->SetActive(false);
    InitialiseZones();
}

void PurchaseShop::ActivateWithAnimation() {
    if (isOpened) return;
    isOpened = true;
    Fanfare::Confetti(Position());
    ShowBuilding();
}

// Bought before its starter money is collected, by a player who has money of its own: one whose hospital was lost from
// a damaged save. The pile goes with the building, so it is paid on the way. Once the tutorial is past the pile, a
// pile laid again at a start is not paid: its money was taken in an earlier run.
void PurchaseShop::OnPurchaseCompleted() {
    const TutorialStage stage = TutorialProgress::Stage();
    if (moneyStackBehaviour && (stage == TutorialStage::GotoPickMoney || stage == TutorialStage::PickMoney)) {
        moneyStackBehaviour->PickMoney();
    }
    ActivateWithAnimation();
    ReleasePad(/*animation=*/true);
    SaveController::MarkAsSaveIsRequired();
    Fanfare::Sound();
    Happened().buildingBought(*this);
    LevelUpManager::Current().Initialize();
}

}  // namespace wardsim
