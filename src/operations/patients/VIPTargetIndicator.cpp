#include "operations/patients/VIPTargetIndicator.h"

#include "core/CameraController.h"
#include "core/WidgetRoom.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {
namespace {

// In fractions of the screen.
constexpr Rect kSeen{{0.02f, 0.15f}, {0.98f, 0.98f}};
constexpr Rect kArrowBand{{0.1f, 0.3f}, {0.9f, 0.8f}};
// In canvas units from its own place, the nearest first.
constexpr Vec2 kMoves[] = {{0, 0}, {0, 250}, {0, -250}, {0, 500}, {0, -500}, {0, 750}};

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

    const Vec2 toCentre = (0.5f - glm::clamp(place, kArrowBand.min, kArrowBand.max)) * App::GetDevice().screenSize;
    arrow.SetLocalEuler({0, 0, glm::degrees(std::atan2(toCentre.y, toCentre.x))});
    vipIcon->SetLocalRotation(kNoRotation);
}

// Late, when the widgets that it makes room for have taken their places.
void VIPTargetIndicator::OnLateUpdate() {
    const RectTransform& rect = GetObject().Get<RectTransform>();
    if (!std::exchange(isHomeKnown, true)) home = rect.AnchoredPosition();
    if (!point || !GetObject().Child(1).IsActiveSelf()) return rect.SetAnchoredPosition(home);
    WidgetRoom::Settle(rect, home, kMoves, move);
}

}  // namespace wardsim
