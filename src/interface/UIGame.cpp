/*
 * Connects the hospital's events to the widgets of the heads-up display. OnCreate subscribes to
 * the events, and the handlers switch widgets in parts on or off or forward to components such as
 * the level bar and the refill panel. Changes in currency lead to ChangeAllBtns, which picks
 * between the video and the ticket button of the offers. Late updates place the tutorial's
 * instruction column clear of the marker, and the quit pop-up freezes time while it reports on the
 * save. The builder has to fill parts through Build first, because many of them are used without a
 * null check.
 */
#include "interface/UIGame.h"

#include <limits>

#include "core/CurrenciesController.h"
#include "core/CurrenciesHelper.h"
#include "core/CurrenciesUIController.h"
#include "core/CurrencyUI.h"
#include "core/GameEvents.h"
#include "core/Offers.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
#include "core/UIController.h"
#include "core/WidgetRoom.h"
#include "interface/ClaimSpecialVIPBehaviour.h"
#include "interface/ClaimVIPBehaviour.h"
#include "interface/Countdown.h"
#include "interface/DoubleMoneyOffer.h"
#include "interface/LevelBar.h"
#include "interface/LevelUpPopup.h"
#include "interface/MoveAndResetStar.h"
#include "interface/PlayTransformTween.h"
#include "interface/RefillPanelBehaviour.h"
#include "interface/TableZoneAdButtonBehaviour.h"
#include "interface/ZoneMoneyOffer.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "operations/patients/VIPTargetIndicator.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/host/App.h"
#include "platform/host/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/time/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/FloatingJoystick.h"
#include "player/PickupSpawners.h"
#include "player/PlayerBehavior.h"
#include "player/RewardData.h"
#include "services/Analytics.h"
#include "world/IPurchaseObject.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim {
namespace {

constexpr float kTipSeconds = 7;
constexpr float kSaveNoticeSeconds = 5;
constexpr float kMarkerClearance = 24;   // canvas units kept between a marker and a card
constexpr float kInstructionFoot = 260;  // where a displaced instruction stands, above the bottom of the screen

// A page need not have every offer.
template <class Widget>
void SwapForms(const Ref<Widget>& video, const Ref<Widget>& ticket, bool hasTicket) {
    // With a ticket held the video button goes off and the ticket button on, so where both exist
    // one of the two is showing. A form that was not bound is skipped.
    if (video) video->SetActive(!hasTicket);
    if (ticket) ticket->SetActive(hasTicket);
}

// In pixels, round what is drawn of a marker over the whole of its bob, down to the floor under it, where the thing
// that it asks for stands.
Rect DrawnMarker(const TutorialArrowBehaviour& marker, const Camera& camera) {
    constexpr float kBob = 2;  // how far its arrow rises and falls
    const Vec3 base = marker.Position();
    // Starting from the floor point keeps the spot under the arrow inside the rectangle, even if
    // no corner of the model is added later.
    Rect drawn = Rect::Empty().With(camera.WorldToScreen({base.x, Renderer::kFloorHeight, base.z}));
    const Model* model = marker.GetObject().FindInChildren<Model>();
    if (!model) return drawn.With(camera.WorldToScreen(base));
    // The arrow's present height is taken off again below, so the rectangle stays the same while
    // the arrow bobs. With the arrow at 0.5, the shifts are -0.5 and 1.5, which lead to its lowest
    // and highest places.
    const float risen = marker.arrowMesh ? marker.arrowMesh->LocalPosition().y : 0;
    for (const ModelPart& part : model->GetData().parts) {
        const Object* object = model->FindPart(part.name);
        if (!object || part.shapes.empty()) continue;
        const Bounds bounds = part.GetMesh().bounds.Moved(object->WorldMatrix());
        for (const float rise : {-risen, kBob - risen}) {
            for (int corner = 0; corner < 8; corner++) {
                // The three bits of the corner number choose the low or high end of x, y and z.
                // Corner 5, binary 101, takes the high x, the low y and the high z.
                const Vec3 at = glm::mix(bounds.Min(), bounds.Max(), Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
                const Vec3 seen = camera.WorldToScreen(at + kUp * rise);
                // A corner that is not in front of the camera has no useful place on the screen
                // and would stretch the rectangle wrongly, so it is left out.
                if (seen.z > 0) drawn = drawn.With(seen);
            }
        }
    }
    return drawn;
}

}  // namespace

UIGame::Parts& UIGame::Build() { return parts; }

void UIGame::Initialise() { parts.joystick->Initialise(); }
void UIGame::PlayShowAnimation() { UIController::OnPageOpened(*this); }
void UIGame::PlayHideAnimation() { UIController::OnPageClosed(*this); }

// Each handler does what the rule used to ask of the page, on the frame of the raise.
void UIGame::OnCreate() {
    GameEvents& happened = Happened();
    happened.playerHeld.Add(*this, &UIGame::DisableJoystick);
    happened.playerFreed.Add(*this, &UIGame::EnableJoystick);
    happened.introStarted.Add(*this, [this] {
        DisableJoystick();
        ShowControls(/*settingsAndMoney=*/false, /*tickets=*/false);
    });
    happened.levelProgressed.Add(*this, &UIGame::ShowProgress);
    happened.levelUpDue.Add(*this, &UIGame::ShowLevelUpPopup);
    happened.zoneMoneyChanged.Add(*this, &UIGame::UpdateCollectedZoneMoney);
    happened.pileDoublingOffered.Add(*this, &UIGame::ShowDoubleMoneyPopUp);
    // The false is given outright because the header's default for isDone is true, and a withdrawn
    // offer was not completed.
    happened.pileDoublingWithdrawn.Add(*this, [this] { CloseDoubleMoneyPopUp(false); });
    happened.carryingChanged.Add(*this, &UIGame::SetDropButtonState);
    happened.openingByVideoOffered.Add(*this, &UIGame::ActivateZoneAdButton);
    happened.openingByVideoWithdrawn.Add(*this, &UIGame::DisableZoneAdButton);
    // Which pickup was reached makes no difference, since the whole set of buttons is refreshed.
    happened.pickupReached.Add(*this, [this](RewardData&) { ChangeAllBtns(); });
    happened.cashOffered.Add(*this, &UIGame::ShowCashOffer);
    happened.cashOfferWithdrawn.Add(*this, &UIGame::HideCashOffer);
    happened.freeRideOffered.Add(*this, [this] { parts.initialSpeedPowerupPopup->SetActive(true); });
    happened.freeRideDeclinable.Add(*this, [this] { parts.initialSpeedPowerupPopupClose->interactable = true; });
    happened.speedBikeLost.Add(*this, [this] { parts.speedBikeStatus->SetActive(false); });
    happened.vipArrived.Add(*this, [this](VisitorBehaviour& vip) {
        // The indicator gets its target before it is switched on, so it does not become active
        // while still pointing at an earlier visitor.
        parts.vipIndicator->Get<VIPTargetIndicator>().point = vip.GetObject();
        parts.vipIndicator->SetActive(true);
    });
    happened.vipAttended.Add(*this, [this](VisitorBehaviour&) { parts.vipIndicator->SetActive(false); });
    happened.vipBillOpened.Add(*this, [this](VisitorBehaviour& vip, int bill) {
        parts.vipClaimPanel->SetActive(true);
        parts.vipClaimPanel->Initialise(bill, vip.Position(), vip);
    });
    happened.vipBillClosed.Add(*this, [this](VisitorBehaviour&) { parts.vipClaimPanel->SetActive(false); });
    happened.registrationTried.Add(*this, &UIGame::HideTip);
    happened.receptionistNeeded.Add(*this, &UIGame::ShowTip);
    happened.receptionInfoClosed.Add(*this, [this] {
        // The shrink starts only if the pop-up is showing, and the object is switched off when the
        // shrink ends, so that the animation can be seen.
        if (Object& popup = *parts.infoPopup; popup.IsActiveSelf()) {
            TweenService::Scale(popup, {0, 0, 1}, 0.3f).OnComplete([&popup] { popup.SetActive(false); });
        }
    });
    happened.receptionistSpedUp.Add(*this, &UIGame::StartReceptionistSpeedTimer);
    happened.saveFailed.Add(*this, [this] { Start(ShowSaveNotice()); });
    happened.shopClosedForRefill.Add(*this, [this](TucShopBehaviour& shop) { parts.refillPanel->Show(shop); });
}

void UIGame::OnEnable() {
    // A ticket gained or spent changes which buttons the offers show. The subscription lasts while
    // the page is enabled, and OnDisable takes it away again by its owner.
    CurrenciesController::OnCurrencyAmountChanged().Add(*this, [this](Currency::Type, int, int) { ChangeAllBtns(); });
}

void UIGame::OnDisable() { CurrenciesController::OnCurrencyAmountChanged().Remove(*this); }

void UIGame::OnUpdate() {
    if (Input::WasBackPressed()) ShowGameQuitPopup();
    // The text is renewed on each update while the pop-up is open, because the outcome of a write
    // can arrive after the pop-up did.
    if (parts.gameQuitPopup->IsActiveSelf()) ShowWhetherSaved();
}

Sequence UIGame::ShowSaveNotice() {
    constexpr float kScaleTime = 0.3f;
    parts.infoPopup->SetActive(false);  // in the same place
    parts.saveNotice->SetActive(true);
    // Full size is 1.5. The growth starts from the scale that the notice has, which is 0 once an
    // earlier showing has finished shrinking.
    TweenService::Scale(*parts.saveNotice, {1.5f, 1.5f, 1}, kScaleTime);
    co_await Seconds(kSaveNoticeSeconds);
    // The callback holds its own copy of the reference and does not use the page. The notice is
    // switched off after the shrink rather than before it, or the shrink would not be seen.
    TweenService::Scale(*parts.saveNotice, {0, 0, 1}, kScaleTime).OnComplete([notice = parts.saveNotice] {
        notice->SetActive(false);
    });
}

// It says that the hospital is saved only once the file holds it.
void UIGame::ShowWhetherSaved() {
    std::string_view said = "Saving your hospital...";
    // Failure is tested first, so a failed last write is reported whatever IsSaved would answer.
    if (SaveController::LastWrite() == SaveController::WriteOutcome::Failed) {
        said = "Your hospital could not be saved. The game keeps trying.";
    } else if (SaveController::IsSaved()) {
        said = "Your hospital is saved, and will be waiting for you.";
    }
    // This runs on every update while the pop-up is open, so the text is set only when the wording
    // changes.
    if (parts.gameQuitText->GetText() != said) parts.gameQuitText->SetText(said);
}

void UIGame::OnLateUpdate() { KeepInstructionsOffTheMarker(); }

// The tutorial's marker stands over what it asks for, which may be near the top of the screen, where the instruction
// and the tips are. Then they move to the foot of the screen, clear of the marker and of what it stands over, until
// the marker is elsewhere. Otherwise they stay at home, or go no further down than they must to leave the prices on
// the pads and the other widgets clear.
void UIGame::KeepInstructionsOffTheMarker() {
    if (!parts.instructions || !parts.tutorialTextBackground) return;
    // The exchange returns the old flag, so home is read once, on the first pass to get here and
    // before this method moves the column. Read later, a displaced position could be taken for
    // home.
    if (!std::exchange(isInstructionsHomeKnown, true)) instructionsHome = parts.instructions->AnchoredPosition();
    const Level* level = LevelController::CurrentLevel();
    const TutorialArrowBehaviour* marker =
        level && level->levelTutorialBehaviour ? level->levelTutorialBehaviour->tutorialArrowBehaviour.Get() : nullptr;

    // Anchored positions are in canvas units and the card rectangles in pixels. At a scale of 2,
    // the clearance of 24 units is 48 pixels.
    const float scale = UIController::MainCanvas().ScaleFactor(), clearance = kMarkerClearance * scale;
    // How far the column now stands from home, in pixels. Taking it off the measured cards gives
    // their places at home, so the choice does not depend on where the last frame put them. Moved
    // by -300 units at a scale of 2, the shift is -600, and an edge measured at 900 counts as
    // 1500.
    const Vec2 shift = (parts.instructions->AnchoredPosition() - instructionsHome) * scale;
    const bool seesMarker = marker && marker->IsLive() && Camera::Main();
    Rect drawn = seesMarker ? DrawnMarker(*marker, *Camera::Main()) : Rect::Empty();
    // The rectangle is widened even when it is empty. That does no harm, because coversMarker
    // looks at seesMarker before it uses it.
    drawn = {drawn.min - clearance, drawn.max + clearance};
    std::vector<Rect> cards;  // at home
    float lowest = std::numeric_limits<float>::max();
    // Hidden cards take no part, so a tip that is not showing cannot push the column down.
    for (const Object* card : {parts.tutorialTextBackground.Get(), parts.tip.Get()}) {
        if (!card || !card->IsActive()) continue;
        const WidgetFrame frame = WidgetFrame::Of(*card);
        const Vec2 a = frame.ToScreen(frame.rect.min) - shift, b = frame.ToScreen(frame.rect.max) - shift;
        // The corners are sorted again after the conversion, so that min stays below max whichever
        // way round they come out.
        cards.push_back({glm::min(a, b), glm::max(a, b)});
        lowest = std::min(lowest, cards.back().min.y);
    }
    // The offset is in canvas units from home, and negative values go down the screen. One
    // overlapping card is enough to rule a place out.
    const auto coversMarker = [&](float down) {
        return seesMarker && std::ranges::any_of(cards, [&](const Rect& card) {
                   return Rect{card.min + Vec2(0, down * scale), card.max + Vec2(0, down * scale)}.Overlaps(drawn);
               });
    };

    std::vector<Vec2> moves{Vec2(0)};
    if (!cards.empty()) {
        const float foot = App::GetDevice().SafeArea().min.y + kInstructionFoot * scale;
        // Measured from the lowest card, and capped at zero so that the column is not lifted above
        // home. With the lowest edge at 1600 pixels, a safe area that starts at 0 and a scale of
        // 2, the foot is at 520 and the move is (520 - 1600) / 2 = -540 units.
        const float toFoot = std::min(0.0f, foot - lowest) / scale;
        if (coversMarker(0)) {
            // Home is no longer a candidate, and the foot is the one place left.
            moves = {{0, toFoot}};
        } else {
            // Home stays first in the list, followed by six steps down to the foot. A move of -540
            // units gives -90, -180 and so on to -540, without the steps at which a card would
            // cover the marker.
            for (const float share : {1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1.0f}) {
                if (!coversMarker(toFoot * share)) moves.emplace_back(0, toFoot * share);
            }
        }
    }
    // The list holds at least one move here, and with no card showing that move is home. The last
    // argument is a member, so it keeps its value from one frame to the next.
    WidgetRoom::Settle(*parts.instructions, instructionsHome, moves, instructionsMove);
}

void UIGame::DisableJoystick() { parts.joystick->DisableJoystick(); }

void UIGame::EnableJoystick() {
    // A request made under the pop-up is ignored, not kept for later.
    if (!IsLevelUpPopupShown()) parts.joystick->EnableJoystick();
}

void UIGame::ChangeAllBtns() {
    // Asked once, so that the offers below agree with one another. The panels themselves have to
    // be bound, while their buttons may be missing.
    const bool hasTicket = Offers::HasTicket();
    SwapForms(parts.collectMoneyBtn, parts.collectMoneySkipIt, hasTicket);
    SwapForms(parts.takePowerUpBtn, parts.takePowerSkipIt, hasTicket);
    SwapForms(parts.vipClaimPanel->adClaim2x, parts.vipClaimPanel->claim2xSkip, hasTicket);
    SwapForms(parts.specialVipClaimPanel->adClaim, parts.specialVipClaimPanel->skipItClaim, hasTicket);
    SwapForms(parts.refillPanel->buyBtnAd, parts.refillPanel->buyBtnSkipIt, hasTicket);
    UpdateCollectedZoneMoney();
}

// Static, for callers that do not hold the page.
void UIGame::CheckBtns() { UIController::GamePage<UIGame>().ChangeAllBtns(); }

void UIGame::ShowControls(bool settingsAndMoney, bool tickets) {
    const auto showCounter = [this](Currency::Type type, bool shown) {
        // A currency without a counter on this page is passed over.
        if (const CurrencyUI* counter = parts.currenciesUIController->FindPanel(type)) counter->SetActive(shown);
    };
    parts.settingsBtn->SetActive(settingsAndMoney);
    showCounter(Currency::Type::Money, settingsAndMoney);
    showCounter(Currency::Type::SkipIt, tickets);
}

void UIGame::ShowTip() {
    // A second call while the timer runs does not prolong the tip. Called at 0 and again at 3
    // seconds, it still ends at 7.
    if (!tipTimer.IsRunning()) tipTimer = Start(RunTip());
}

Sequence UIGame::RunTip() {
    parts.tip->SetActive(true);
    co_await Seconds(kTipSeconds);
    HideTip();
}

void UIGame::HideTip() { parts.tip->SetActive(false); }

void UIGame::SetTutorialText(std::string_view text, bool active) {
    // Showing it afresh makes a new instruction pop in.
    if (text != parts.tutorialText->GetText()) parts.tutorialTextBackground->SetActive(false);
    parts.tutorialTextBackground->SetActive(active);
    parts.tutorialText->SetActive(active);
    // The text is set last because the comparison above needs the wording shown until now. Setting
    // it first would make the two equal, and a new instruction would not pop in.
    parts.tutorialText->SetText(text);
}

void UIGame::SetTutorialMoneyImage(bool active) { parts.tutorialMoney->SetActive(active); }
void UIGame::SetDropButtonState(bool state) { parts.dropButtonObject->SetActive(state); }

void UIGame::ActivateZoneAdButton(IPurchaseObject& purchaseObject) {
    parts.tableZoneAdButtonBehaviour->Initialise(purchaseObject);
}

void UIGame::DisableZoneAdButton() { parts.tableZoneAdButtonBehaviour->Hide(); }

void UIGame::ShowProgress(const LevelProgress& progress) {
    UpdateLevelUpSlider(progress.requiredStars, progress.currentStars, progress.currentLevel, progress.starsGranted,
                        progress.isGrantShown, progress.isFirst);
    // The bar has its first values by now, so it does not appear empty or with old ones.
    if (progress.isFirst) parts.levelUpTopBar->SetActive(true);
}

// The pickup binds the pop-up's buttons to itself while it offers.
void UIGame::ShowCashOffer(RewardData& pickup, int amount) {
    // The buttons are shared by the pickups in turn. Without clearing them, a click would also
    // reach the pickup that made the previous offer.
    for (Button* button : {parts.collectMoneyBtn.Get(), parts.collectMoneySkipIt.Get()}) button->onClick.Clear();
    parts.collectMoneyBtn->onClick.Add(pickup, &RewardData::WatchAd);
    parts.collectMoneySkipIt->onClick.Add(pickup, &RewardData::UseSkipIt);
    parts.cashRewardedAmount->SetText("$" + CurrenciesHelper::Format(amount));
    parts.amountReward->SetText("FREE");

    // HideCashOffer leaves this child at scale 0, so it has to be restored before the pop-up is
    // shown.
    parts.collectMoneyPopup->Child(0).SetLocalScale(1);
    parts.collectMoneyPopup->SetActive(true);
    cashOfferer = pickup;
    // The handle is kept so that HideCashOffer can stop the growth. The wobble waits until the
    // bundle has reached full size.
    cashBundleTween =
        TweenService::Scale(*parts.cashBundle, 1.0f, 0.3f).OnComplete([this] { SetBundleWobbling(true); });
}

void UIGame::HideCashOffer(const RewardData& pickup) {
    // Killing the tween keeps its completion from starting the wobble after the pop-up has closed.
    // It is left alone if another pickup has made an offer since.
    if (cashOfferer == &pickup) cashBundleTween.Kill();
    SetBundleWobbling(false);
    parts.collectMoneyPopup->SetActive(false);
    parts.collectMoneyPopup->Child(0).SetLocalScale(0);
    // Back to nothing, so that the next offer's bundle grows from 0 again.
    parts.cashBundle->SetLocalScale(0);
}

void UIGame::SetBundleWobbling(bool wobbling) const {
    // A bundle without the component just does not wobble.
    if (auto* wobble = parts.cashBundle->Find<PlayTransformTween>()) wobble->SetEnabled(wobbling);
}

void UIGame::UpdateLevelUpSlider(int requiredStars, int currentStars, int currentLevel, int starsGrantedAmount,
                                 bool doStarsAnimation, bool isInitializing) {
    const LevelBar::Progress progress{requiredStars, currentStars, currentLevel};
    // The first values are put on the bar at once, with no flying stars and no slide, since
    // nothing has been earned yet on this page.
    if (isInitializing) {
        parts.levelBar->Show(progress);
        return;
    }
    if (doStarsAnimation) parts.levelBar->moveAndResetStar->AnimateStars(starsGrantedAmount);
    parts.levelBar->SlideTo(progress);
}

void UIGame::ShowLevelUpPopup(int nextLevel, std::span<const Name> unlockSprites, int moneyAmount) {
    // The joystick goes off before the pop-up opens, and EnableJoystick refuses to turn it on
    // while the pop-up is shown.
    DisableJoystick();
    parts.levelUpPopup->Show(nextLevel, unlockSprites, moneyAmount);
}

bool UIGame::IsLevelUpPopupShown() const { return parts.levelUpPopup->IsShown(); }

void UIGame::StartSpeedBikeTimer(int seconds) {
    // The callback runs when the countdown ends. It takes the player off the bike and lets the
    // spawner start again, so the end of a ride depends on this countdown.
    parts.speedBikeCountdown->Begin(seconds, [] {
        PlayerBehavior::Instance().SpeedBikeEnded();
        SpeedBikeSpawner::Instance().RestartSpawning();
    });
}

void UIGame::StartReceptionistSpeedTimer(int seconds) { parts.receptionistCountdown->Begin(seconds); }
void UIGame::UpdateCollectedZoneMoney() { parts.zoneMoneyOffer->UpdateCollectedZoneMoney(); }
void UIGame::ShowDoubleMoneyPopUp(MoneyStackBehaviour& stack) { parts.doubleMoneyOffer->Show(stack); }
void UIGame::CloseDoubleMoneyPopUp(bool isDone) { parts.doubleMoneyOffer->Close(isDone); }

void UIGame::GetPowerUpWithoutAd() {
    // Gives the ride without a video, through the same SpeedBikeRewardedAdSuccess call that a
    // watched one is named for. The timer started below is what ends the ride, so it must not be
    // left out.
    RewardData::shared->hasGainedSpeedBike = true;
    parts.initialSpeedPowerupPopup->SetActive(false);
    PlayerBehavior& player = PlayerBehavior::Instance();
    player.GetAnimator().SetBool(PlayerBehavior::kSpeedBikeOn, true);
    player.SpeedBikeRewardedAdSuccess();
    StartSpeedBikeTimer(SpeedBikeSpawner::Instance().lifeTime);
    Analytics::SendToBoth("FreeSpeedBikeCollected");
}

void UIGame::DropButton() {
    SoundPlayer::PlaySound(Sounds::kButton);
    PlayerBehavior::DropItems();
    // Hidden here directly, without waiting for a carryingChanged event.
    SetDropButtonState(false);
}

void UIGame::ShowGameQuitPopup() {
    SaveController::Save();  // what the frozen game holds
    parts.gameQuitPopup->SetActive(true);
    // Called at once as well as from OnUpdate, so the pop-up does not open with the wording of its
    // last showing.
    ShowWhetherSaved();
    Time::SetScale(0);
}

void UIGame::CloseGameQuitPopup() {
    parts.gameQuitPopup->SetActive(false);
    // Time goes back to 1, whatever the scale was before the pop-up froze it.
    Time::SetScale(1);
}

void UIGame::QuitGame() { App::RequestQuit(); }
void UIGame::PrivacyPolicy() const { App::GetDevice().OpenUrl(parts.privacyPolicyUrl); }
void UIGame::AddInfiniteMoney() { CurrenciesController::Add(Currency::Type::Money, 100'000); }
void UIGame::GetInfiniteMoney() { CurrenciesController::Add(Currency::Type::Money, 500'000); }

}  // namespace wardsim
