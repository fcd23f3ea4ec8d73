#include "platform/sdk/VideoCard.h"

#include "platform/base/Assets.h"
#include "platform/host/Input.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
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

Text& AddText(Object& parent, float y, float fontSize, std::string_view content, Name color = "white") {
    auto& text = AddWidget<Text>(parent, {0, y}, {940, fontSize * 1.5f}, color);
    text.fontSize = fontSize;
    text.SetText(content);
    return text;
}

}  // namespace

void VideoCard::Open(Function<void(bool)> onClosed) {
    if (!FindInstance()) {
        const Template card{"Video card", [](Object& object) { object.Add<VideoCard>().Build(); }};
        card.InstantiateInactive().Get<VideoCard>().BecomeLastingInstance();
    }
    VideoCard& card = Instance();
    card.onClosed = std::move(onClosed);
    card.timeLeft = kDuration;
    card.gameTimeScale = Time::Scale();
    card.Redraw();
    card.SetActive(true);
    Time::SetScale(0);
}

void VideoCard::Build() {
    Object& screen = GetObject();
    screen.Add<Canvas>(Canvas::Space::Screen, kAboveEverything);
    screen.Add<CanvasScaler>();
    screen.Add<GraphicRaycaster>();

    Image& backdrop = AddImage(screen, {}, 0, "panel/solid", "ink");
    backdrop.raycastTarget = true;
    backdrop.GetRect().anchorMin = {0, 0};
    backdrop.GetRect().anchorMax = {1, 1};

    AddImage(screen, {0, 430}, 760, "shape/rays", "slate").color.a = 0.35f;
    AddImage(screen, {0, 430}, 340, "icon/gift");
    AddText(screen, 60, 84, "Your reward is coming");
    AddImage(screen, {0, -270}, 340, "shape/ring", "slate");
    ring = AddImage(screen, {0, -270}, 340, "shape/ring", "yellow");
    ring->fillMethod = Image::Fill::Radial;
    countdown = AddText(screen, -270, 160, "");
    AddText(screen, -560, 46, "Close early and there is no reward", "steel");

    Object& safeArea = screen.AddChild("Safe area");
    auto& safeRect = safeArea.Add<RectTransform>();
    safeRect.anchorMin = safeRect.sizeDelta = {0, 0};
    safeRect.anchorMax = {1, 1};
    safeRect.insideSafeArea = true;

    Image& close = AddImage(safeArea, {-110, -110}, 136, "shape/circle", "slate");
    close.GetRect().anchorMin = close.GetRect().anchorMax = {1, 1};
    AddImage(close.GetObject(), {}, 84, "icon/close");
    closeButton = close.GetObject().Add<Button>();
    closeButton->onClick.Add(*this, [this] { Close(/*watched=*/false); });
}

void VideoCard::TakeInput() {
    if (!IsOpen()) return;
    if (Input::WasBackPressed()) Instance().Close(/*watched=*/false);
    Input::Swallow();
}

void VideoCard::OnUpdate() {
    // A finger that was on the joystick would otherwise go on steering.
    if (timeLeft == kDuration) PointerRouter::ReleaseAll();

    timeLeft -= Time::UnscaledDelta();
    Redraw();
    if (timeLeft <= 0) Close(/*watched=*/true);
}

void VideoCard::Redraw() {
    ring->fillAmount = 1 - timeLeft / kDuration;
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(timeLeft))));
}

void VideoCard::Close(bool watched) {
    if (!IsLive()) return;
    SetActive(false);
    Time::SetScale(gameTimeScale);
    Input::Swallow();
    std::exchange(onClosed, nullptr)(watched);
}

}  // namespace wardsim
