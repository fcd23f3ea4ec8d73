/*
 * Translates the hospital's events into tutorial notifications and hands out marker arrows from a
 * pool. Each handler passes on only what the tutorial needs, through a static method that raises
 * the matching notification, in some cases only during one stage. Initialise makes the pool before
 * it starts listening, so markers can be created from the first event on.
 */
#include "interface/tutorial/TutorialController.h"

#include "core/GameEvents.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "platform/base/Log.h"

namespace wardsim {
namespace {

// Held outside the controller, so Events() needs no instance.
PerRun<TutorialController::Notifications> notifications;

}  // namespace

void TutorialController::Initialise() {
    BecomeInstance();
    arrowPool = Pool({.source = tutorialArrow, .initialSize = 1});
    ListenToTheHospital();
}

void TutorialController::ListenToTheHospital() {
    GameEvents& happened = Happened();
    happened.tutorialStageReached.Add(*this, [](TutorialStage stage, TutorialStage previousStage) {
        Events().onTutorialStageCompleted(stage, previousStage);
    });
    happened.moneyPicked.Add(*this, [](MoneyStackBehaviour&) { OnMoneyPicked(); });
    happened.itemPicked.Add(*this, [](Item::Type) { OnClothesPick(); });
    happened.clothesHung.Add(*this, [](DispenserBuilding&) { OnClothesDrop(); });
    happened.patientRegistered.Add(*this, [](RegistrationCounterBehaviour&) { OnRegisterStart(); });
    happened.patientSeated.Add(*this, [](VisitorBehaviour&) { OnServiceProvide(); });
    happened.patientWalkedOut.Add(*this, [](RegistrationCounterBehaviour&) { OnShowReceptionistText(); });

    happened.buildingBought.Add(*this, [](PurchaseShop&) { OnShopOpened(); });
    happened.counterBought.Add(*this, [](RegistrationCounterBehaviour&) { OnCounterOpen(); });
    happened.dispenserAreaBought.Add(*this, [](OpenDispensers&) { OnMachineOpen(); });
    happened.changingRoomBought.Add(*this, [](RoomBehaviour& room) {
        // Only the room with id 0 counts; buying another raises nothing here.
        if (room.id == 0) OnRoomOpen();
    });
    happened.chairBought.Add(*this, [](ServiceChairBehaviour&) { OnServiceChairOpen(); });
    happened.hrDeskBought.Add(*this, [](SecretaryInteractionZone& desk) {
        Events().onHrDeskBought(desk);
        OnMainUpgradeArea();
    });

    happened.zoneSaleChanged.Add(*this, [](Zone& zone) { OnZoneUnlockArrow(zone); });
    happened.areaOnSale.Add(*this, [](Area& area) { OnAreaUnlockArrow(area); });
    // The names cross over: a shop going on sale raises onTucShopUnlocked, while onTucShopOpen is
    // raised when the keeper sets off.
    happened.shopOnSale.Add(*this, [](TucShopBehaviour&) { OnTucShopUnlock(); });
    happened.keeperSetOff.Add(*this, [](TucShopBehaviour& shop) { OnTucShopOpenArrow(shop); });
    // Raises the same notification as buying a desk does, so its listeners must cope with being
    // called repeatedly.
    happened.deskAwaitsOffer.Add(*this, [](Zone&) { OnMainUpgradeArea(); });
    happened.firstRoomEquipped.Add(*this, [](Zone&) { OnServiceUpgradeArea(); });
}

// The marker is placed before Activate starts to grow it. The reference is to a pooled object:
// after Disable has finished, the same object may serve as another marker.
TutorialArrowBehaviour& TutorialController::CreateTutorialArrow(Vec3 position) {
    Object& object = Instance().arrowPool.Take();
    object.SetPose(position, kNoRotation);
    auto& arrow = object.Get<TutorialArrowBehaviour>();
    arrow.Activate();
    Log::Trace("Called From");
    return arrow;
}

TutorialController::Notifications& TutorialController::Events() { return *notifications; }

}  // namespace wardsim
