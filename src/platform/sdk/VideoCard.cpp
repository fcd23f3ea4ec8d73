/*
 * Shows a five-second countdown over the whole screen and tells its opener whether it ran to the
 * end. Open builds the card on first use, later shows the same object again, and stops game time.
 * OnUpdate counts down in unscaled time, and the button, the back key and the end of the countdown
 * all meet in Close. Close hides the card, gives back the time scale that Open saved, and reports
 * last.
 */
#include "platform/sdk/VideoCard.h"

#include "platform/base/Assets.h"
#include "platform/host/Input.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IdleMotion.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wardsim {
namespace {

constexpr int kAboveEverything = 10000;

template <class Widget>
Widget& AddWidget(Object& parent, Vec2 position, Vec2 size, Name color) {
    Object& object = parent.AddChild("Widget", {position, 0});
    object.Add<RectTransform>().sizeDelta = size;
    auto& widget = object.Add<Widget>();
    widget.color = Assets::PaletteColor(color);
    return widget;
}

Image& AddImage(Object& parent, Vec2 position, float size, Name sprite, Name color = "white") {
    auto& image = AddWidget<Image>(parent, position, Vec2(size), color);
    image.sprite = sprite;
    return image;
}

Image& AddIcon(Object& parent, Vec2 position, float size, Name sprite) {
    Image& icon = AddImage(parent, position, size, sprite);
    icon.outlined = true;
    return icon;
}

void Animate(const Image& image, IdleMotion::Kind kind, Vec2 amount, float period) {
    image.GetObject().Add<IdleMotion>(kind, amount, period);
}

Text& AddText(Object& parent, float y, float fontSize, std::string_view content, Name color = "white") {
    // The box is half as tall again as the letters: a font size of 84 gives a height of 126.
    auto& text = AddWidget<Text>(parent, {0, y}, {940, fontSize * 1.5f}, color);
    text.fontSize = fontSize;
    text.SetText(content);
    return text;
}

}  // namespace

void VideoCard::Open(Function<void(bool)> onClosed) {
    if (!FindInstance()) {
        // The card is built while inactive, so Build has set the references before OnUpdate can
        // use them. It outlives its scene, so later calls skip this branch.
        const Template card{"Video card", [](Object& object) { object.Add<VideoCard>().Build(); }};
        card.InstantiateInactive().Get<VideoCard>().BecomeLastingInstance();
    }
    VideoCard& card = Instance();
    card.onClosed = std::move(onClosed);
    // A value of exactly kDuration also tells OnUpdate that this is the first update of a showing.
    card.timeLeft = kDuration;
    // Saved before the scale is set to 0 below, or Close would leave the game standing still.
    card.gameTimeScale = Time::Scale();
    // Drawn before the card is switched on, or it would come up with the full ring and the last
    // number of the showing before.
    card.Redraw();
    card.SetActive(true);
    Time::SetScale(0);
}

void VideoCard::Build() {
    Object& screen = GetObject();
    screen.Add<Canvas>(Canvas::Space::Screen, kAboveEverything);
    screen.Add<CanvasScaler>();
    screen.Add<GraphicRaycaster>();

    // A size of 0 between anchors in opposite corners stretches the backdrop over the whole
    // screen. As a raycast target it catches the touches that miss the button.
    Image& backdrop = AddImage(screen, {}, 0, "panel/dusk");
    backdrop.raycastTarget = true;
    backdrop.GetRect().anchorMin = {0, 0};
    backdrop.GetRect().anchorMax = {1, 1};

    using enum IdleMotion::Kind;
    Image& rays = AddImage(screen, {0, 400}, 1300, "shape/rays");
    rays.color.a = 0.5f;
    Animate(rays, Spin, Vec2(-360), 20);
    float period = 1.1f;
    for (const Vec2& place : {Vec2(-330, 560), Vec2(320, 600), Vec2(-300, 260), Vec2(340, 290)}) {
        // Equal icons lie on a diagonal around the gift at height 400. For (-330, 560) the product
        // is -330 * 160, below 0, which gives a star; for (320, 600) it is 320 * 200, which gives
        // money.
        Image& prize = AddIcon(screen, place, 150, place.x * (place.y - 400) > 0 ? "icon/money" : "icon/star");
        // The periods come out as 1.3, 1.5, 1.7 and 1.9, so the four do not bob in step.
        Animate(prize, Bob, {0, 34}, period += 0.2f);
    }
    Animate(AddIcon(screen, {0, 400}, 400, "icon/gift"), Pulse, Vec2(0.08f), 1);

    AddText(screen, 20, 84, "Your reward is coming").outlineColor = Assets::PaletteColor("ink");
    AddImage(screen, {0, -310}, 380, "shape/circle", "ink");
    AddImage(screen, {0, -310}, 340, "shape/ring", "slate");
    // It has the place and size of the slate ring, which stays visible where Redraw has not filled
    // this one yet.
    ring = AddImage(screen, {0, -310}, 340, "shape/ring", "yellow");
    ring->fillMethod = Image::Fill::Radial;
    countdown = AddText(screen, -310, 180, "");
    AddText(screen, -610, 48, "Close early and there is no reward");

    // Only the close button hangs on this area, so that it stays within reach while the backdrop
    // runs to the screen's edges.
    Object& safeArea = screen.AddChild("Safe area");
    auto& safeRect = safeArea.Add<RectTransform>();
    safeRect.anchorMin = safeRect.sizeDelta = {0, 0};
    safeRect.anchorMax = {1, 1};
    safeRect.insideSafeArea = true;

    Image& close = AddImage(safeArea, {-110, -110}, 136, "button/red");
    close.GetRect().anchorMin = close.GetRect().anchorMax = {1, 1};
    AddIcon(close.GetObject(), {0, 8}, 84, "icon/close");
    closeButton = close.GetObject().Add<Button>();
    closeButton->onClick.Add(*this, [this] { Close(/*watched=*/false); });
}

void VideoCard::TakeInput() {
    // Without an open card the input goes on to the game. The test also guards Instance, which
    // throws before the first card exists.
    if (!IsOpen()) return;
    if (Input::WasBackPressed()) Instance().Close(/*watched=*/false);
    Input::Swallow();
}

void VideoCard::OnUpdate() {
    // A finger that was on the joystick would otherwise go on steering.
    if (timeLeft == kDuration) PointerRouter::ReleaseAll();

    // Scaled time would stand still here, as the card itself holds the scale at 0, and the
    // countdown would never end.
    timeLeft -= Time::UnscaledDelta();
    Redraw();
    if (timeLeft <= 0) Close(/*watched=*/true);
}

void VideoCard::Redraw() {
    // With 3.2 seconds left the ring is 1 - 3.2 / 5 = 0.36 full and the number is 4. Rounding up
    // shows 5 at the start and keeps 1 up to the end.
    ring->fillAmount = 1 - timeLeft / kDuration;
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(timeLeft))));
}

void VideoCard::Close(bool watched) {
    // A card that is already closed reports nothing, so one showing gives one answer.
    if (!IsLive()) return;
    SetActive(false);
    Time::SetScale(gameTimeScale);
    Input::Swallow();
    // The function is taken out before it is called, so it may itself call Open, and the one
    // stored by that call is kept. By now the time scale is the game's again, which a new Open
    // would save.
    std::exchange(onClosed, nullptr)(watched);
}

}  // namespace wardsim
