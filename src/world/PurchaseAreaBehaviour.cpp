/*
 * Runs a floor pad through its reusable life: bound to a target, shown, stood on, and shrunk away.
 * Every kind of initialisation passes through Bind, which first clears the last use. Contact with
 * the player starts a stand by setting payingPlayer, and EndStand undoes it on each way out,
 * whether he leaves or the pad is blocked, rebound or disabled. In between, SetAmount refreshes
 * the price and the green fill.
 */
#include "world/PurchaseAreaBehaviour.h"

#include "core/CurrenciesController.h"
#include "operations/stations/FillOnTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/time/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "player/PlayerBehavior.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaAdTrigger.h"
#include "world/WashingMachineUpgradeFiller.h"

namespace wardsim {
namespace {

// The resting scale of a pad enabled without animation; EnableWithAnimation grows it to 1 instead.
constexpr float kPlainScale = 0.84f;
constexpr Vec3 kAmountPosition{0, 17.5f, 0};
constexpr Vec3 kCurrencyPosition{0, -40, 0};
constexpr float kRaisedPriceHeight = 10;  // above the feet of whoever stands on the pad, clear of his head

void CopyLocalPose(Object& to, const Object& from) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

void Show(const Component* widget, bool shown) {
    if (widget) widget->SetActive(shown);
}

}  // namespace

void PurchaseAreaBehaviour::Initialise(IPurchaseObject& target, bool blockState, Color zoneColor, bool isAdAllowed) {
    Bind(target);
    if (isAdAllowed) {
        purchaseAreaAdTrigger = LevelController::CreatePurchaseAreaAdTrigger();
        // The position is copied once, so the pad must be placed by TransformInitialise before
        // this.
        purchaseAreaAdTrigger->GetObject().SetPosition(Position());
        purchaseAreaAdTrigger->Initialise(target);
    }
    ShowPrice();
    // This has to follow the creation of the ad trigger: the trigger's Initialise makes it active,
    // and a blocked pad switches it off again here.
    SetBlockState(blockState, /*isZonePurchaser=*/false);
    if (borderImage) borderImage->color = zoneColor;
}

void PurchaseAreaBehaviour::InitialiseUpgrade(IPurchaseObject& target) {
    Bind(target);
    isBlocked = false;
    ShowPrice();
}

void PurchaseAreaBehaviour::InitialiseRewardedAd(IPurchaseObject& target) { Bind(target); }

// Whatever the pad's last use left behind goes here.
void PurchaseAreaBehaviour::Bind(IPurchaseObject& target) {
    // The stand must end while targetPurchaseObject is still the old one, because EndStand resets
    // the player's payment and notifies the object through it.
    EndStand();
    ReleaseAdTrigger();
    // A pad taken again while it shrinks would otherwise be deactivated under its new target when
    // the tween completes.
    if (std::exchange(isLeaving, false)) scaleTween.Kill();
    targetPurchaseObject = target;
    if (borderImage) borderImage->fillAmount = 1;
    ResetChildsTransform();
    ShowCaption();
    if (auto* videoFill = GetObject().Find<FillOnTrigger>()) videoFill->Initialize(target);
}

void PurchaseAreaBehaviour::ShowPrice() {
    if (!ShowsPrice()) return;
    // The icon is set before SetAmount, which copies it to the raised price.
    currencyImage->sprite = CurrenciesController::GetCurrency(targetPurchaseObject->PriceCurrencyType()).icon;
    // Set directly, so the bar does not sweep over from the share of the previous target.
    greenFillImage->fillAmount = PaidShare();
    SetAmount(targetPurchaseObject->RemainingAmount());
}

void PurchaseAreaBehaviour::ShowCaption() {
    const PadCaption wanted = targetPurchaseObject->Caption();
    // Icon and label fall back separately, so a target may replace just one of them.
    if (captionImage) captionImage->sprite = wanted.icon ? wanted.icon : ownCaption.icon;
    if (captionText) captionText->SetText(wanted.label.empty() ? ownCaption.label : wanted.label);
}

void PurchaseAreaBehaviour::TransformInitialise(Vec3 position, Quat rotation, Vec2 size, float canvasSize,
                                                float borderMultiplier) {
    GetObject().SetPose(position, rotation);
    canvasRectTransform->sizeDelta = size;
    canvasRectTransform->GetObject().SetLocalScale(canvasSize);
    borderImage->pixelsPerUnitMultiplier = borderMultiplier;

    Collider& trigger = GetObject().Get<Collider>();
    // The trigger covers the face as drawn: a canvas of 115 by 110 at scale 0.06 and stretch 1
    // gives 6.9 across x and 6.6 along z.
    const Vec2 drawn = size * canvasSize * faceStretch;
    trigger.size.x = drawn.x;
    trigger.size.z = drawn.y;
    trigger.Reshape();
}

// The camera looks down at a slant, so that whoever stands on a pad is drawn over its price. While he stands there,
// the price is shown again over his head, and follows him until he leaves.
void PurchaseAreaBehaviour::RaisePrice(bool raised) {
    if (!raisedPrice) return;
    raisedPrice->SetActive(raised && payingPlayer && ShowsPrice() && !isFree && !isBlocked);
    // Places the price at once, so it is not drawn for a moment where the last stand left it.
    OnLateUpdate();
}

void PurchaseAreaBehaviour::OnLateUpdate() {
    if (raisedPrice && raisedPrice->IsActiveSelf() && payingPlayer) {
        raisedPrice->SetPosition(payingPlayer->Position() + kUp * kRaisedPriceHeight);
    }
}

void PurchaseAreaBehaviour::SetBlockState(bool blockState, bool isZonePurchaser) {
    isBlocked = blockState;
    // Blocking ends a payment already running, not just the start of new ones.
    if (isBlocked) EndStand();
    Show(amountText, !isBlocked);
    Show(currencyImage, !isBlocked);
    Show(blockImage, isBlocked);
    // Other callers leave lockedObject as it was.
    if (isZonePurchaser && lockedObject) lockedObject->SetActive(!isBlocked);
    if (purchaseAreaAdTrigger) purchaseAreaAdTrigger->SetState(!isBlocked);
}

void PurchaseAreaBehaviour::SetAmount(int amount) {
    if (!ShowsPrice()) return;
    amountText->SetText(CurrenciesHelper::Format(amount));
    if (raisedAmountText) {
        raisedAmountText->SetText(amountText->GetText());
        raisedAmountText->icon = currencyImage->sprite;
    }
    SetGreenFill();
}

void PurchaseAreaBehaviour::SetGreenFill() {
    // Payments can follow each other faster than the tween runs, and two tweens must not drive the
    // same fill.
    fillTween.Kill();
    fillTween = TweenService::Fill(*greenFillImage, PaidShare(), 0.05f).SetEase(Ease::SineIn);
}

float PurchaseAreaBehaviour::PaidShare() const {
    const int price = targetPurchaseObject->PriceAmount();
    // Guards the division for a target without a price. Otherwise 50 placed of 200 gives 0.25, and
    // 250 placed is clamped to 1.
    if (price <= 0) return 0;
    return Clamp01(static_cast<float>(targetPurchaseObject->PlacedCurrencyAmount()) / static_cast<float>(price));
}

void PurchaseAreaBehaviour::Enable() {
    scaleTween.Kill();
    isLeaving = false;
    GetObject().SetLocalScale(kPlainScale);
    SetActive(true);
}

void PurchaseAreaBehaviour::EnableWithAnimation() {
    Enable();
    // Enable has just set the plain scale, so the start of the growth is set after it.
    GetObject().SetLocalScale(0);
    scaleTween = TweenService::Scale(GetObject(), 1.0f, 0.38f).SetEase(Ease::SineOut);
    if (!borderImage) return;
    borderImage->fillMethod = Image::Fill::Radial;
    borderImage->fillAmount = 0;
    TweenService::Fill(*borderImage, 1, 0.5f);
}

void PurchaseAreaBehaviour::Disable() {
    scaleTween.Kill();
    // Deactivating leads to OnDisable, which ends the stand and releases the ad trigger.
    SetActive(false);
}

void PurchaseAreaBehaviour::DisableWithAnimation() {
    // IsPayable is false from here on, so a player still touching the pad cannot start a new stand
    // during the half second of shrinking.
    isLeaving = true;
    EndStand();
    ReleaseAdTrigger();
    scaleTween.Kill();
    scaleTween =
        TweenService::Scale(GetObject(), 0.0f, 0.5f).SetEase(Ease::CircOut).OnComplete([this] { SetActive(false); });
}

void PurchaseAreaBehaviour::UsePharmacyLayout() {
    CopyLocalPose(amountText->GetObject(), *amountTextReferenceForPharmacy);
    CopyLocalPose(currencyImage->GetObject(), *currencyImageReferenceForPharmacy);
    description->SetActive(true);
}

void PurchaseAreaBehaviour::ResetChildsTransform() {
    SetActiveIfPresent(description, false);
    if (!ShowsPrice()) return;
    amountText->GetObject().ResetLocal();
    amountText->GetObject().SetLocalPosition(kAmountPosition);
    currencyImage->GetObject().ResetLocal();
    currencyImage->GetObject().SetLocalPosition(kCurrencyPosition);
}

void PurchaseAreaBehaviour::OnDisable() {
    LeaveLiveList();
    EndStand();
    ReleaseAdTrigger();
}

// He is on the pad while his feet are drawn on it.
void PurchaseAreaBehaviour::OnTriggerStay(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (!player) return;
    const bool isOnPad = player->StandsIn(GetObject().Get<Collider>());
    // The collider may still touch after his feet have left the pad, so the stand ends here
    // without waiting for OnTriggerExit.
    if (payingPlayer && !isOnPad) return EndStand();
    // A player being steered across the pad starts nothing. Once a stand has begun, steering does
    // not end it while his feet stay on the pad.
    if (payingPlayer || !IsPayable() || !isOnPad || player->IsSteered()) return;

    payingPlayer = player;
    // A video pad returns before SetPurchaseObject, so standing on it never starts a money
    // payment.
    if (IsVideoPad()) {
        Show(greenFillImage, true);
        return;
    }
    if (takesPayment) player->SetPurchaseObject(*targetPurchaseObject, isFree);
    targetPurchaseObject->OnPlayerEntered(*player);
    RaisePrice(true);
}

void PurchaseAreaBehaviour::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) EndStand();
}

void PurchaseAreaBehaviour::EndStand() {
    // Cleared before the callbacks, so a nested or repeated call finds no player and notifies
    // nobody twice. With no stand running, the call only hides the raised price.
    PlayerBehavior* player = std::exchange(payingPlayer, nullptr);
    RaisePrice(false);
    if (!player || !targetPurchaseObject) return;
    if (IsVideoPad()) {
        if (auto* filler = GetObject().FindInChildren<WashingMachineUpgradeFiller>()) filler->ResetFill();
        return;
    }
    player->ResetPurchaseObject(*targetPurchaseObject);
    targetPurchaseObject->OnPlayerExited(*player);
}

void PurchaseAreaBehaviour::ReleaseAdTrigger() {
    // Deactivating the trigger under the player also brings its exit event, which withdraws the
    // video button.
    if (const PurchaseAreaAdTrigger* trigger = std::exchange(purchaseAreaAdTrigger, nullptr)) trigger->SetActive(false);
}

}  // namespace wardsim
