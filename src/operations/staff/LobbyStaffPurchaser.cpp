/*
 * Shows a hiring pad while its member is on offer, and turns a completed fill into a hire. The
 * preferences are the shared state: a change there shows or hides the pad, and marking the hire
 * takes the offer away. A payment goes through short delays: first the hire, then the desk, then
 * the first zone for sale.
 */
#include "operations/staff/LobbyStaffPurchaser.h"

#include "core/GameEvents.h"
#include "operations/staff/SecretaryBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "platform/base/PerRun.h"
#include "platform/storage/Preferences.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

PerRun<bool> hasLobbyPurchaseZonesCalled;
PerRun<bool> hasVaccinationUnlockingCalled;

// Hiring both on the pads earns the desk.
void OpenDeskOnceBothAreHired() {
    // Either pad's payment leads here, so the first hire stops at this line and the second goes
    // on.
    if (!LobbyStaff::IsHired(LobbyStaffType::Receptionist) || !LobbyStaff::IsHired(LobbyStaffType::ClothWasher)) return;
    const Zone& lobby = LevelController::Lobby();
    if (!lobby.Upgrade()->IsOpened()) {
        lobby.Upgrade()->OnPurchaseCompleted();
    } else if (!LevelUpManager::Current().IsPopupShown()) {
        lobby.Secretary()->OnSecretaryZoneActivated();
    }
}

}  // namespace

void LobbyStaffPurchaser::OnStart() {
    Preferences::OnChanged().Add(*this, [this](std::string_view /*key*/) { ShowWhileOnOffer(); });
    ShowWhileOnOffer();
}

void LobbyStaffPurchaser::ShowWhileOnOffer() {
    const bool isOnOffer = LobbyStaff::CanBeHired(lobbyStaffType);
    // The listener ignores the key and so runs for every preference change. Without this test each
    // one would bind the pad again.
    if (isOnOffer == purchaseAreaBehaviour->GetObject().IsActiveSelf()) return;
    purchaseAreaBehaviour->SetActive(isOnOffer);
    if (isOnOffer) Initialize();
}

void LobbyStaffPurchaser::Initialize() {
    placedCurrencyAmount =
        LobbyStaff::Get(lobbyStaffType == LobbyStaffType::Receptionist ? LobbyStaffPrefKeys::ReceptionistPlacedCurrency
                                                                       : LobbyStaffPrefKeys::ClothWasherPlacedCurrency);
    purchaseAreaBehaviour->Initialise(*this, /*blockState=*/false, purchaseAreaBehaviour->BorderColor(),
                                      /*isAdAllowed=*/false);
}

void LobbyStaffPurchaser::Initialize(Vec3 scale) {
    Initialize();
    if (!LobbyStaff::IsHired(lobbyStaffType)) purchaseAreaBehaviour->GetObject().SetLocalScale(scale);
}

void LobbyStaffPurchaser::OnPurchaseCompleted() {
    // The hire is marked only 0.075 s after payment. Until then the running tween is what refuses
    // a second payment.
    if (LobbyStaff::IsHired(lobbyStaffType) || hiring.IsActive()) return;
    const bool isReceptionist = lobbyStaffType == LobbyStaffType::Receptionist;
    Analytics::LogEvent(isReceptionist ? "Receptionist_Ground" : "ClothWasher_Ground");
    Happened().lobbyHirePaid(LevelController::Lobby());
    OpenPurchaseZones();
    // The receptionist's pad grants its stars in either order, the washer's only while there is no
    // receptionist.
    if (isReceptionist || !LobbyStaff::IsHired(LobbyStaffType::Receptionist)) {
        LevelUpManager::Current().UpdateCurrentStars(starsGrantedAmount, /*doStarsAnimation=*/true);
    }
    // The hire must come before the desk check at 0.1 s, which looks for both hired marks.
    hiring = After(0.075f, [this] { Hire(); });
    After(0.1f, OpenDeskOnceBothAreHired);
}

void LobbyStaffPurchaser::Hire() {
    if (LobbyStaff::IsHired(lobbyStaffType)) return;
    const bool isReceptionist = lobbyStaffType == LobbyStaffType::Receptionist;
    Zone& lobby = LevelController::Lobby();
    lobby.UnlockNurse(isReceptionist, *fakeStaff);
    Happened().staffHired(lobby, isReceptionist);
    // Listeners to staffHired still find the member unhired; those to lobbyStaffHired find the
    // mark set.
    LobbyStaff::MarkHired(lobbyStaffType);
    Happened().lobbyStaffHired(lobbyStaffType);
    // After the washer, the player is led to the pad of the first zone for sale, if it has one.
    if (!isReceptionist) {
        if (const PurchaseAreaBehaviour* pad = LevelController::GetZone(Progression::Current().firstForSale).Pad())
            PlayerBehavior::Instance().ShowPath(pad->GetObject());
    }
    After(0.2f, UnlockVaccination);
}

void LobbyStaffPurchaser::OpenPurchaseZones() {
    if (!std::exchange(*hasLobbyPurchaseZonesCalled, true)) Happened().firstLobbyStaffPaid();
}

void LobbyStaffPurchaser::UnlockVaccination() {
    Zone& zone = LevelController::GetZone(Progression::Current().firstForSale);
    // The zone is tested first, so an open zone does not use up the flag.
    if (zone.IsOpened() || std::exchange(*hasVaccinationUnlockingCalled, true)) return;
    Happened().firstZoneForSaleDue(zone);
}

}  // namespace wardsim
