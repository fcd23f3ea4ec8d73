// The level bar with its burst of stars, and the level-up pop-up with its flying money.
#include "core/WidgetRoom.h"
#include "interface/LevelBar.h"
#include "interface/LevelUpMoneyAnimation.h"
#include "interface/LevelUpPopup.h"
#include "interface/MoveAndResetStar.h"
#include "interface/PlayTransformTween.h"
#include "interface/UIGame.h"
#include "platform/ui/Slider.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"
#include "scenes/templates/Indicators.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

constexpr int kBurstStars = 10;
constexpr int kFlyingBills = 12;
constexpr int kUnlockPictures = 3;

// Points that fill a disc evenly however many of the first are taken, like the seeds of a sunflower.
Vec2 SeedPosition(int index, float spacing) {
    // In radians, about 137.5 degrees. Each point turns by this much from the last, and its
    // distance grows with the square root of its index: at a spacing of 95, index 0 is at the
    // centre, index 1 at 95, index 4 at 190 and index 9 at 285.
    constexpr float kGoldenAngle = 2.39996f;
    const auto n = static_cast<float>(index);
    return Vec2(std::cos(n * kGoldenAngle), std::sin(n * kGoldenAngle)) * spacing * std::sqrt(n);
}

MoveAndResetStar& AddStarBurst(Parent badge) {
    Object& object = Box(badge, At({280, -620}, Vec2(100)), "Star Burst").GetObject();
    auto& burst = object.Add<MoveAndResetStar>();
    WidgetRoom::Pass(object);  // on its way from the player to the badge
    burst.duration = 0.4f;
    burst.stars = Box(object, Fill(), "Stars").GetObject();
    // Only the child that holds the stars is hidden. The object with the MoveAndResetStar
    // component stays active.
    burst.stars->SetActive(false);
    for (int i = 0; i < kBurstStars; i++) {
        burst.allStars.emplace_back(Icon(*burst.stars, At(SeedPosition(i, 95), Vec2(130)), "icon/star").GetObject());
    }
    return burst;
}

// No target value is set here, so a tween keeps its default one. BuildLevelUpMoney relies on that
// for both the place and the size its bills end at.
PlayTransformTween& AddTween(Object& object, PlayTransformTween::CallType when, NamedTween::Operation type, Ease ease) {
    auto& tween = object.Add<PlayTransformTween>();
    tween.callType = when;
    tween.tweenType = type;
    tween.easeType = ease;
    tween.duration = 0.6f;
    return tween;
}

}  // namespace

void BuildLevelBar(UIGame& page, Object& safeArea) {
    Object& object = Box(safeArea, At(kTop, {-80, -92}, {540, 140}), "Level Bar").GetObject();
    object.SetActive(false);
    auto& bar = object.Add<LevelBar>();
    page.Build().levelUpTopBar = object;
    page.Build().levelBar = bar;

    // The slider starts at 90, beneath the badge, which reaches to 145. The text starts at 140, so
    // that it is centred on the part of the bar that can be seen.
    bar.levelUpSlider = SliderBar(object, Fill(90, 38, 10, 38));
    bar.starsText = Title(object, Fill(140, 38, 30, 38), "0/10", 44);
    Image& badge = Icon(object, At(kLeftEdge, {70, 4}, Vec2(150)), "icon/star");
    bar.moveAndResetStar = AddStarBurst(badge);
    bar.currentLevelText = Title(badge, At({0, -6}, {80, 70}), "1", 56);
}

// Both tweens end at zero: on the counter, at no size.
void BuildLevelUpMoney(Object& moneyCounter) {
    using When = PlayTransformTween::CallType;
    auto& animation = moneyCounter.Add<LevelUpMoneyAnimation>();
    for (int i = 0; i < kFlyingBills; i++) {
        Object& object =
            Icon(moneyCounter, At(Vec2(-370, -820) + SeedPosition(i, 70), Vec2(130)), "icon/money").GetObject();
        // A bill waits hidden. Activating it starts the shrinking by itself, since that tween runs
        // on enable, while the move has to be called.
        object.SetActive(false);
        auto& bill = object.Add<Ani>();
        bill.moveTween = AddTween(object, When::WhenCalled, NamedTween::Operation::MoveTo, Ease::BackIn);
        bill.scaleTween = AddTween(object, When::OnEnable, NamedTween::Operation::ScaleTo, Ease::ExpoIn);
        // Hiding the bill at the end lets a later activation start the shrinking again. The
        // capture refers to the object itself and not to the loop's local name, so it stays valid
        // after this pass; the tween that holds it sits on that same object.
        bill.scaleTween->forwardCallback = {PlayTransformTween::CallbackTrigger::OnComplete,
                                            [&object] { object.SetActive(false); }};
        animation.moneyList.emplace_back(bill);
    }
    // Called once the list is full, so that it covers the bills just added.
    animation.SetInitialTransform();
}

void BuildLevelUpPopup(UIGame& page) {
    const auto [root, window] = AddModal(page, "Level Up", kLevelUp, {900, 1020}, "LEVEL UP!", "purple");
    window.GetRect().SetAnchoredPosition({0, -220});
    auto& popup = root.Add<LevelUpPopup>();
    page.Build().levelUpPopup = popup;

    RectTransform& crest = Box(root, At({0, 570}, Vec2(400)), "Crest");
    Rays(crest, Centred(Vec2(760)));
    AddSparkles(crest.GetObject(), 280);
    Image& star = Icon(crest, Fill(), "icon/star");
    Pulse(star, 0.04f);
    popup.newLevelText = Title(star, At({0, -16}, {200, 180}), "2", 150);
    // The crest was added after the window and would be drawn over it. Moving the window to the
    // end puts it in front of the rays and sparkles.
    window.GetObject().SetAsLastSibling();

    Label(window, Across(kTop, -130, 60), "Coming to your hospital", 44, Text::Align::Centre, "slate");
    // The tiles are 240 wide, so this leaves gaps of 24. All three are created at the same point,
    // and the popup has to spread them: three in a row would sit at -264, 0 and 264 and span 768
    // of the window's 900.
    popup.pictureSpacing = 264;
    for (int i = 0; i < kUnlockPictures; i++) {
        popup.unlockImages.emplace_back(Tile(window, At(kTop, {0, -300}, Vec2(240)), "gown", {}));
    }

    Image& reward = Card(window, At(kTop, {0, -535}, {520, 150}));
    popup.moneyAmountText = Title(reward, Fill(20), "+$0", 84, "cash");
    popup.moneyAmountText->icon = "icon/money";

    Button& video = FatButton(window, At(kBottom, {0, 280}, {600, 150}), "yellow", "Claim x2", "icon/video").button;
    // Both buttons end in the same method, and the flag tells them apart: true here for the
    // doubled reward by video, false for the plain claim below.
    Bind(video, "Level Up Video", popup, [](LevelUpPopup& self) { self.ClaimLevelUpReward(true); });
    Pulse(video, 0.03f);
    // Going back is tied to the plain claim, so it takes the reward rather than dropping it, and
    // starts no video.
    OnBack(root, Bind(FatButton(window, At(kBottom, {0, 108}, {420, kTouchSize}), "green", "Claim").button,
                      "Level Up Claim", popup, [](LevelUpPopup& self) { self.ClaimLevelUpReward(false); }));
}

}  // namespace wardsim
