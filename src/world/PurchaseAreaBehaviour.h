// The pad on the floor that sells one purchase object: it shows what is left to pay, and starts the player's payment
// when the player stands still on it. A payment never outlives the stand: blocking, hiding or rebinding the pad ends
// it as leaving does.
#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"
#include "world/IPurchaseObject.h"

namespace wardsim {

class Image;
class PurchaseAreaAdTrigger;
class RectTransform;
class Text;

class PurchaseAreaBehaviour : public Component, public LiveList<PurchaseAreaBehaviour> {
public:
    static constexpr float kStationCanvasScale = 0.06f;
    // Of a box pad's canvas: deep enough for its price and a name of two lines.
    static constexpr Vec2 kPadSize{115, 110};
    static constexpr float kStationBorderMultiplier = 4.5f;
    static inline const Name kWashingMachineTag = "WashingMachine";  // such a pad is paid with a video, not money

    Ref<RectTransform> canvasRectTransform;
    Ref<Text> amountText;
    Ref<Image> currencyImage;
    Ref<Object> amountTextReferenceForPharmacy;
    Ref<Object> currencyImageReferenceForPharmacy;
    Ref<Image> blockImage;
    Ref<Image> borderImage;
    Ref<Image> greenFillImage;
    Ref<Image> captionImage;
    Ref<Text> captionText;
    Ref<Object> lockedObject;  // shown by zone pads while they can be paid; may be absent
    Ref<Object> description;
    Ref<Object> raisedPrice;  // over the head of whoever stands on the pad, whose drawn body hides the floor's
    Ref<Text> raisedAmountText;
    Color ownBorderColor;
    PadCaption ownCaption;
    bool isFree = false;
    bool takesPayment = true;  // off for a pad that only tells its object about the stand
    Vec2 faceStretch{1};       // the face is drawn this much larger than the canvas, across and along

    void Initialise(IPurchaseObject& target, bool blockState, Color zoneColor, bool isAdAllowed);
    void InitialiseUpgrade(IPurchaseObject& target);
    void InitialiseRewardedAd(IPurchaseObject& target);
    void TransformInitialise(Vec3 position, Quat rotation, Vec2 size, float canvasSize = kStationCanvasScale,
                             float borderMultiplier = kStationBorderMultiplier);

    void SetBlockState(bool blockState, bool isZonePurchaser);
    void SetAmount(int amount);
    void SetGreenFill();

    void Enable();
    void EnableWithAnimation();
    void Enable(bool animation) { animation ? EnableWithAnimation() : Enable(); }
    void Disable();
    void DisableWithAnimation();

    // The shop's layout, and the way back. Initialising a pad also puts it back.
    void UsePharmacyLayout();
    void ResetChildsTransform();

    IPurchaseObject* Target() const { return targetPurchaseObject; }
    bool IsBlocked() const { return isBlocked; }
    bool IsStoodOn() const { return payingPlayer; }
    bool IsPayable() const { return IsLive() && !isBlocked && !isLeaving && targetPurchaseObject; }
    bool IsVideoPad() const { return GetObject().tag == kWashingMachineTag; }
    Color BorderColor() const { return ownBorderColor; }

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateUpdate() override;

    void Bind(IPurchaseObject& target);
    bool ShowsPrice() const { return takesPayment && !IsVideoPad(); }
    float PaidShare() const;
    void ShowPrice();
    void ShowCaption();
    void RaisePrice(bool raised);
    void EndStand();
    void ReleaseAdTrigger();

    Ref<IPurchaseObject> targetPurchaseObject;
    Ref<PurchaseAreaAdTrigger> purchaseAreaAdTrigger;
    Ref<PlayerBehavior> payingPlayer;
    Tween scaleTween;
    Tween fillTween;
    bool isBlocked = false;
    bool isLeaving = false;
};

}  // namespace wardsim
