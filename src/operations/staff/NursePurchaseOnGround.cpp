#include "operations/staff/NursePurchaseOnGround.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/UIController.h"
#include "interface/UIGame.h"
#include "interface/tutorial/CameraFocus.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NurseZoneSettings.h"
#include "platform/navigation/NavMeshAgent.h"
#include "services/Analytics.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kFirstCheckDelay = 3;
constexpr float kHiddenAfterUse = 15;
constexpr float kFocusDuration = 2;

// Limits on the staff's speed. The first is on the zone's figure, the others on its first nurse's agent.
constexpr float kLastOfferedSpeed = 6;
constexpr float kSpeedUpLimit = 10;
constexpr float kClosingSpeed = 50;

// Zero in a zone without staff.
float FirstMemberSpeed(const Zone& zone) {
    return zone.ActiveNurses().empty() ? 0 : zone.ActiveNurses().front()->Agent().speed;
}

}  // namespace

Object& NursePurchaseOnGround::GetAreaPosition() { throw std::logic_error("Nobody works at the nurse pad"); }

void NursePurchaseOnGround::OnEnable() {
    interactableZoneBehaviour->Initialise(this);
    Start(AppearWhenOpen());
}

Sequence NursePurchaseOnGround::AppearWhenOpen() {
    nurseUpgradeOnGround->SetActive(false);
    for (const Ref<Object>& standIn : fakeNurses) SetActiveIfPresent(standIn, false);
    do {
        co_await Seconds(1);
    } while (!zone->IsInUse() || !TutorialController::IsDone());
    co_await Seconds(kFirstCheckDelay);
    Reappear();
}

void NursePurchaseOnGround::Reappear() {
    nurseUpgradeOnGround->SetActive(true);
    CheckIfAllNurseUnlocked();
}

Object* NursePurchaseOnGround::NextStandIn() const {
    const auto row = static_cast<size_t>(zone->nurseZoneSettings->OpenedNurses());
    return IsInHireMode() && row < fakeNurses.size() ? fakeNurses[row].Get() : nullptr;
}

void NursePurchaseOnGround::ShowStandIn() const {
    const Object* next = NextStandIn();
    for (const Ref<Object>& standIn : fakeNurses) SetActiveIfPresent(standIn, standIn.Get() == next);
}

bool NursePurchaseOnGround::IsInHireMode() const { return zone->nurseZoneSettings->OpenedNurses() <= 1; }

void NursePurchaseOnGround::CheckIfAllNurseUnlocked() {
    ShowStandIn();
    unlockNurseImage->SetActive(IsInHireMode());
    speedUpNurseImage->SetActive(!IsInHireMode());
    if (!zone->ActiveNurses().empty() && zone->ZoneNurseSpeed() > kLastOfferedSpeed) {
        nurseUpgradeOnGround->SetActive(false);
    } else {
        Close();
    }
}

void NursePurchaseOnGround::Close() const {
    if (FirstMemberSpeed(*zone) > kClosingSpeed) SetActiveIfPresent(closingObject, false);
}

void NursePurchaseOnGround::FillComplete() {
    HoldToFill::FillComplete();
    nurseUpgradeOnGround->SetActive(false);
    After(kHiddenAfterUse, [this] { nurseUpgradeOnGround->SetActive(true); });
}

void NursePurchaseOnGround::UnlockNurse() { Start(GrantReward()); }

Sequence NursePurchaseOnGround::GrantReward() {
    const bool hires = IsInHireMode();
    const Object* standIn = NextStandIn();
    const std::string eventPrefix = fmt::format("Zone{} (Zone)", zone->GetObject().name.Text());
    UIController::GamePage().DisableJoystick();
    CheckIfAllNurseUnlocked();
    ResetFill();

    if (hires) {
        Analytics::LogEvent(eventPrefix + "_NurseBuy_Ad");
        standIn ? zone->UnlockNurse(/*isRegistrar=*/false, *standIn) : zone->UnlockNurse(/*isRegistrar=*/false);
    } else if (!zone->ActiveNurses().empty() && FirstMemberSpeed(*zone) < kSpeedUpLimit) {
        Analytics::LogEvent(eventPrefix + "_NurseSpeed_Ad");
        zone->SetNurseSpeed(/*fromStart=*/false);
        Close();
    }

    co_await Seconds(1);
    // The camera's last target may be anywhere by now, so it is always given one of this room's nurses.
    const auto& nurses = zone->ActiveNurses();
    FocusCamera(*this, nurses.empty() ? GetObject() : (hires ? nurses.back() : nurses.front())->GetObject(),
                kFocusDuration);
    co_await Seconds(kFocusDuration);
    CheckIfAllNurseUnlocked();
}

}  // namespace wardsim
