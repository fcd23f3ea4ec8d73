#include "operations/staff/NursePurchaseOnGround.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/CameraFocus.h"
#include "core/GameEvents.h"
#include "core/TutorialProgress.h"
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
constexpr float kFollowedSpeed = 7;

// Zero in a zone without staff.
float FirstMemberSpeed(const Zone& zone) {
    return zone.ActiveNurses().empty() ? 0 : zone.ActiveNurses().front()->Agent().speed;
}

}  // namespace

Object& NursePurchaseOnGround::GetAreaPosition() { throw std::logic_error("Nobody works at the nurse pad"); }

// It comes with its room's furniture, when the room opens.
void NursePurchaseOnGround::OnEnable() {
    interactableZoneBehaviour->Initialise(this);
    ShowStandIn();
    Start(FirstCheck());
}

// Not during the tutorial: a nurse hired then takes every patient from the one chair, and the tutorial, which waits for
// the player's first treatment, would never end.
Sequence NursePurchaseOnGround::FirstCheck() {
    if (!TutorialProgress::IsDone()) {
        nurseUpgradeOnGround->SetActive(false);
        while (!TutorialProgress::IsDone()) co_await Seconds(1);
        nurseUpgradeOnGround->SetActive(true);
    }
    co_await Seconds(kFirstCheckDelay);
    CheckIfAllNurseUnlocked();
}

Object* NursePurchaseOnGround::NextStandIn() const {
    const auto row = static_cast<size_t>(zone->Roster().OpenedNurses());
    return IsInHireMode() && row < fakeNurses.size() ? fakeNurses[row].Get() : nullptr;
}

void NursePurchaseOnGround::ShowStandIn() const {
    const Object* next = NextStandIn();
    for (const Ref<Object>& standIn : fakeNurses) SetActiveIfPresent(standIn, standIn.Get() == next);
}

bool NursePurchaseOnGround::IsInHireMode() const { return zone->Roster().OpenedNurses() <= 1; }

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
    Happened().playerHeld();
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
    // A faster nurse is shown only while she is still slow enough to follow; otherwise the camera keeps its last
    // target.
    const auto& nurses = zone->ActiveNurses();
    if (hires && !nurses.empty()) {
        FocusCamera(*this, nurses.back()->GetObject(), kFocusDuration);
    } else if (!hires && !nurses.empty() && FirstMemberSpeed(*zone) < kFollowedSpeed) {
        FocusCamera(*this, nurses.front()->GetObject(), kFocusDuration);
    } else {
        Happened().playerHeld();
        CameraController::EnableCamera(CameraType::Tutorial);
        After(kFocusDuration, [] {
            CameraController::EnableCamera(CameraType::Main);
            Happened().playerFreed();
        });
    }
    co_await Seconds(kFocusDuration);
    CheckIfAllNurseUnlocked();
}

}  // namespace wardsim
