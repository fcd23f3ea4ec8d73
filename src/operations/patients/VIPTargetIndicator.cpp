#include "operations/patients/VIPTargetIndicator.h"

#include "core/CameraController.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

// In fractions of the screen.
constexpr Rect kSeen{{0.02f, 0.15f}, {0.98f, 0.98f}};
constexpr Rect kArrowBand{{0.1f, 0.3f}, {0.9f, 0.8f}};
constexpr float kMoves[] = {0, 300, -300, 600};  // canvas units from its own place, the nearest first

Rect OnScreen(const WidgetFrame& frame, const Function<Vec2(Vec2)>& toScreen) {
    Rect screen = Rect::Empty();
    for (const Vec2& corner : {frame.rect.min, frame.rect.max, Vec2(frame.rect.min.x, frame.rect.max.y),
                               Vec2(frame.rect.max.x, frame.rect.min.y)}) {
        screen = screen.With(toScreen(corner));
    }
    return screen;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void VIPTargetIndicator::OnUpdate() {
    if (!point) return;
    const Vec3 viewport = CameraController::MainCamera().WorldToViewport(point->Position());
    const bool isBehind = viewport.z < 0;  // and projected through the middle, to the wrong side
    const Vec2 place = isBehind ? 1.0f - Vec2(viewport) : Vec2(viewport);
    const bool isSeen = !isBehind && kSeen.Contains(place);

    Object& arrow = GetObject().Child(0);
    arrow.SetActive(!isSeen);
    GetObject().Child(1).SetActive(!isSeen);
    if (isSeen) return;

    KeepOffPads();
    const Vec2 toCentre = (0.5f - glm::clamp(place, kArrowBand.min, kArrowBand.max)) * App::GetDevice().screenSize;
    arrow.SetLocalEuler({0, 0, glm::degrees(std::atan2(toCentre.y, toCentre.x))});
    vipIcon->SetLocalRotation(kNoRotation);
}

void VIPTargetIndicator::KeepOffPads() {
    const RectTransform& place = GetObject().Get<RectTransform>();
    if (!std::exchange(isHomeKnown, true)) home = place.AnchoredPosition();
    const Camera& camera = CameraController::MainCamera();
    padLabels.clear();
    const auto add = [&](const Text* label) {
        if (!label || !label->IsLive()) return;
        const WidgetFrame frame = WidgetFrame::Of(label->GetObject());
        padLabels.push_back(OnScreen(
            frame, [&](Vec2 local) { return Vec2(camera.WorldToScreen(Vec3(frame.matrix * Vec4(local, 0, 1)))); }));
    };
    for (const PurchaseAreaBehaviour* pad : PurchaseAreaBehaviour::AllLive()) {
        if (!pad->IsPayable()) continue;
        add(pad->amountText);
        add(pad->captionText);
    }
    for (const InteractableZoneBehaviour* pad : InteractableZoneBehaviour::AllLive()) add(pad->label);
    const Object& marker = GetObject().Child(1);
    for (const float move : kMoves) {
        place.SetAnchoredPosition(home + Vec2(0, move));
        const WidgetFrame frame = WidgetFrame::Of(marker);
        const Rect own = OnScreen(frame, [&](Vec2 local) { return frame.ToScreen(local); });
        if (std::ranges::none_of(padLabels, [&](const Rect& label) { return Overlap(own, label); })) return;
    }
    place.SetAnchoredPosition(home);
}

}  // namespace wardsim
