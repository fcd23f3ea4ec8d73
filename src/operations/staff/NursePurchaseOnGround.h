#pragma once

#include <vector>

#include "operations/HoldToFill.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class InteractableZoneBehaviour;
class Zone;

// A treatment room's video pad: it hires the first two nurses, and then speeds them up.
class NursePurchaseOnGround final : public HoldToFill, public IInteractableZone {
public:
    Ref<Zone> zone;
    Ref<Object> nurseUpgradeOnGround;  // the pad as seen: a child that holds the trigger
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;
    Ref<Object> unlockNurseImage;
    Ref<Object> speedUpNurseImage;
    std::vector<Ref<Object>> fakeNurses;  // one a row, in her look: the next to come waves, and walks in from there
    Ref<Object> closingObject;            // may be absent

    void CheckIfAllNurseUnlocked();
    void UnlockNurse();
    void Close() const;
    bool IsInHireMode() const;

    Object& GetAreaPosition() override;
    void OnZoneEnter(PlayerBehavior& /*player*/) override { StartFilling(); }
    void OnZoneExit(PlayerBehavior& /*player*/) override { StopFilling(); }

private:
    void OnEnable() override;
    void FillComplete() override;
    void OnReward() override { UnlockNurse(); }

    Object* NextStandIn() const;  // null once both are hired
    void ShowStandIn() const;
    Sequence FirstCheck();
    Sequence GrantReward();
};

}  // namespace wardsim
