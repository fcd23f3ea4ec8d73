#pragma once

#include "world/PurchaseObject.h"

namespace wardsim {

class SecretaryBehaviour;

// The HR desk as a purchase. Its object, hidden until it is bought, holds the trigger on which the player stands to
// open the HR window.
class SecretaryInteractionZone final : public PurchaseObject {
public:
    Ref<Object> graphicsObject;
    Ref<Object> lockObject;     // shown while it is blocked; may be absent
    Ref<Object> upgradeText;    // shown while it is not; may be absent
    Ref<Object> fillTransform;  // grows while the player stands here
    int starsGrantedAmount = 0;
    bool isFree = false;

    // With `isFakeNurse`, a stand-in waits by the pad and walks in when the desk is bought. She is not a child of
    // this object. Her animators take the bool "Walk".
    bool isFakeNurse = false;
    Ref<Object> fakeNurse;
    Ref<Object> fakeNurseChild;
    Ref<Object> sittingSecretary;

    bool isZoneActivatedAfterPurchase = false;  // the purchase opened the window, and its stars are still due

    void Initialise(SecretaryBehaviour& desk);
    void SetBlockState(bool blocked);
    void CreatePurchaseZone(bool animation);
    void OnPurchaseCompleted() override;
    void ActivateWithAnimation();
    void GrantStarsAfterPurchase();
    void OnWindowClosed();  // a stand after this opens the window again, even the first since the purchase
    bool CheckOppositeZoneHrPurchase() const;

    void Load(const DeskSave& save);
    DeskSave Save() const { return {0, placedCurrencyAmount, isOpened, isUnlocked}; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Sequence WalkIn();
    void OpenWindowAfterPurchase();
    void ResetRing() const;

    Ref<SecretaryBehaviour> secretaryBehaviour;
    Tween activateTweenCase;
    bool isBlocked = false;
    bool isFirstTime = false;  // the purchase has opened the window, so the first stand does not
};

}  // namespace wardsim
