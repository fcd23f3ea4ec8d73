#include "operations/staff/SecretaryInteractionZone.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/SecretaryBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kStandDuration = 0.8f;
constexpr float kWalkInDuration = 3;

const Name kWalk = "Walk";

}  // namespace

void SecretaryInteractionZone::Initialise(SecretaryBehaviour& desk) {
    secretaryBehaviour = desk;
    ResetRing();
    if (isFakeNurse) SetActiveIfPresent(fakeNurse, false);
    SetActive(isOpened);
    graphicsObject->SetActive(isOpened);
    if (isOpened) SetBlockState(false);
}

void SecretaryInteractionZone::SetBlockState(bool blocked) {
    isBlocked = blocked;
    blocked ? Lock() : Unlock();
    SetActiveIfPresent(lockObject, blocked);
    SetActiveIfPresent(upgradeText, !blocked);
}

void SecretaryInteractionZone::CreatePurchaseZone(bool animation) {
    OfferPad(isFree ? PadKind::SecretaryFree : PadKind::Secretary, std::nullopt, animation);
    if (isFakeNurse) SetActiveIfPresent(fakeNurse, true);
}

void SecretaryInteractionZone::OnPurchaseCompleted() {
    const int zoneId = secretaryBehaviour->GetZone().Id();

    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    ReleasePad(/*animation=*/true);
    Fanfare::Sound();
    // Set before the window is opened, because OpenWindowAfterPurchase may have to clear it again.
    isFirstTime = true;
    if (isFakeNurse) {
        // The rest of this method does not wait for the walk: the save and the events go out while
        // she is still on her way.
        Start(WalkIn());
    } else {
        OpenWindowAfterPurchase();
    }

    if (zoneId == Progression::Current().tutorialRoom) {
        LobbyStaff::Offer(LobbyStaffType::Receptionist);
        LobbyStaff::Offer(LobbyStaffType::ClothWasher);
        PlayerBehavior::Instance().ShowPath(LevelController::Lobby().Upgrade()->GetObject());
    }
    SaveController::MarkAsSaveIsRequired();
    Happened().hrDeskBought(*this);
    Analytics::LogEvent(fmt::format("Zone_{}_HrUnlocked", zoneId));
}

void SecretaryInteractionZone::ActivateWithAnimation() {
    // A desk that is already open gets no second pop or confetti.
    if (isOpened) return;
    isOpened = true;
    SetBlockState(false);
    SetActive(true);
    Fanfare::PopIn(*graphicsObject);
    Fanfare::Confetti(Position());
}

Sequence SecretaryInteractionZone::WalkIn() {
    SetActiveIfPresent(sittingSecretary, false);
    for (const Object* walker : {fakeNurse.Get(), fakeNurseChild.Get()}) {
        if (Animator* animator = walker ? walker->Find<Animator>() : nullptr) animator->SetBool(kWalk, true);
    }
    co_await Seconds(kWalkInDuration);
    SetActiveIfPresent(fakeNurse, false);
    SetActiveIfPresent(sittingSecretary, true);
    OpenWindowAfterPurchase();
}

void SecretaryInteractionZone::OpenWindowAfterPurchase() {
    if (LevelUpManager::Current().IsPopupShown()) {
        isFirstTime = false;  // the window stays shut, so the first stand must open it
        return;
    }
    isZoneActivatedAfterPurchase = true;
    secretaryBehaviour->OnSecretaryZoneActivated();
}

void SecretaryInteractionZone::GrantStarsAfterPurchase() {
    isZoneActivatedAfterPurchase = false;
    // Outside the tutorial room, only the first desk of two opposite zones earns stars. If zone
    // A's desk is bought first, the opposite desk is still closed and the stars are granted; when
    // B's follows, A's is open and nothing is added. The flag above is cleared either way.
    if (secretaryBehaviour->GetZone().Id() == Progression::Current().tutorialRoom || !CheckOppositeZoneHrPurchase()) {
        LevelUpManager::Current().UpdateCurrentStars(starsGrantedAmount, /*doStarsAnimation=*/true);
    }
}

// The player who stood on the ring while the purchase opened the window has had his stand: he steps off and on again.
void SecretaryInteractionZone::OnWindowClosed() {
    isFirstTime = false;
    ResetRing();
}

bool SecretaryInteractionZone::CheckOppositeZoneHrPurchase() const {
    const Zone* opposite = secretaryBehaviour->GetZone().OppositeZone();
    // A zone with nothing opposite gives false, so its desk does earn its stars.
    return opposite && opposite->Upgrade()->isOpened;
}

void SecretaryInteractionZone::OnTriggerEnter(Collider& other) {
    if (isBlocked || !PlayerBehavior::Of(other)) return;
    // Kills a fill that is still running, so that each entry starts from an empty ring and has one
    // tween.
    ResetRing();
    activateTweenCase =
        TweenService::Scale(*fillTransform, 1, kStandDuration).SetEase(Ease::CubicOut).OnComplete([this] {
            ResetRing();
            // The exchange clears the flag whatever it held, so one completed stand at most is
            // swallowed. After a purchase the first full stand just resets the ring, and the
            // second opens the window.
            if (!std::exchange(isFirstTime, false)) secretaryBehaviour->OnSecretaryZoneActivated();
        });
}

void SecretaryInteractionZone::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) ResetRing();
}

void SecretaryInteractionZone::ResetRing() const {
    // The tween has to die first, or its next step would scale the ring up again.
    activateTweenCase.Kill();
    fillTransform->SetLocalScale(0);
}

void SecretaryInteractionZone::Load(const DeskSave& save) {
    LoadPurchase(save);
    isUnlocked = save.isUnlocked;
}

}  // namespace wardsim
