/*
 * Offers to restock a closed shop for a video or a ticket. Show scales the panel in and then hands
 * over the shop. Buttons and taps lead to the same two methods, which ask CanRefill before Refill
 * sends the staff back to the shop and scales the panel out. The offer holds only while the staff
 * is in the CloseShop state.
 */
#include "interface/RefillPanelBehaviour.h"

#include "core/CameraController.h"
#include "core/Offers.h"
#include "core/PhysicsHelper.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/host/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/TweenService.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"

namespace wardsim {
namespace {

constexpr float kScaleDuration = 0.2f;

}  // namespace

void RefillPanelBehaviour::OnCreate() {
    // Cleared first, so that each button ends up with just the one handler added here.
    buyBtnAd->onClick.Clear();
    buyBtnAd->onClick.Add(*this, &RefillPanelBehaviour::WatchAdToRefill);
    buyBtnSkipIt->onClick.Clear();
    buyBtnSkipIt->onClick.Add(*this, &RefillPanelBehaviour::UseSkipIt);
}

void RefillPanelBehaviour::Show(TucShopBehaviour& shop) {
    scaling.Kill();
    scaling = TweenService::Scale(GetObject().Child(0), 1, kScaleDuration).OnComplete([this, &shop] {
        SetActive(true);
        Initialise(shop);
    });
}

void RefillPanelBehaviour::Initialise(TucShopBehaviour& shop) {
    UIController::GamePage<UIGame>().ChangeAllBtns();
    tucShop = shop;
}

void RefillPanelBehaviour::OnUpdate() {
    // Reacts to the press itself, not to a finger that is held or lifted.
    const PointerEvent* touch = Input::FindEvent(PointerEvent::Phase::Down);
    if (!touch) return;
    const auto hit = Physics::Raycast(CameraController::MainCamera().ScreenToRay(touch->position));
    if (!hit) return;
    if (hit->collider->Tag() == PhysicsHelper::kTagAd) WatchAdToRefill();
    if (hit->collider->Tag() == PhysicsHelper::kTagSkip) UseSkipIt();
}

void RefillPanelBehaviour::WatchAdToRefill() {
    if (!CanRefill()) return;
    AdsManager::ShowRewardBasedVideo(*this, [this](bool hasReward) {
        // A ticket may have restocked the shop while the video ran, so the state is checked again
        // and a late reward doesn't restart the staff.
        if (hasReward && CanRefill()) Refill("RefillShop_Ad");
    });
}

void RefillPanelBehaviour::UseSkipIt() {
    // The order matters: a ticket is spent only when there is a shop to refill.
    if (CanRefill() && Offers::SpendTicket()) Refill("RefillShop_SkipIt");
}

bool RefillPanelBehaviour::CanRefill() const {
    // False until Initialise has stored a shop.
    return tucShop && tucShop->staff->CurrentState() == NurseState::CloseShop;
}

void RefillPanelBehaviour::Refill(std::string_view eventName) {
    tucShop->staff->SetBoxesState(true);
    tucShop->staff->SetState(NurseState::MoveToShop);
    scaling = TweenService::Scale(GetObject().Child(0), 0, kScaleDuration).OnComplete([this] { SetActive(false); });
    Analytics::SendToBoth(eventName);
}

}  // namespace wardsim
