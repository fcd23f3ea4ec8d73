/*
 * Casts a ray from a press and opens the pop-up if it hits a tagged collider. While isOpened is
 * set, further presses are ignored; it clears after five seconds, as the shrinking begins.
 */
#include "interface/indicators/InfoPopup.h"

#include "core/PhysicsHelper.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "platform/host/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kScaleTime = 0.3f;
constexpr float kShowTime = 5;

}  // namespace

void InfoPopup::OnStart() {
    if (!infoPopup) infoPopup = UIController::GamePage<UIGame>().InfoPopup();
}

void InfoPopup::OnUpdate() {
    const PointerEvent* press = Input::FindEvent(PointerEvent::Phase::Down);
    if (isOpened || !press || !Camera::Main()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenToRay(press->position));
    if (hit && hit->collider->Tag() == PhysicsHelper::kTagInfo) Open();
}

void InfoPopup::Open() {
    isOpened = true;
    // A press during the 0.3 s of shrinking opens the pop-up again. Without this the old tween
    // would go on and deactivate it at its end.
    scaling.Kill();
    infoPopup->SetActive(true);
    scaling = TweenService::Scale(*infoPopup, {1.5f, 1.5f, 1}, kScaleTime);
    After(kShowTime, [this] {
        isOpened = false;
        scaling = TweenService::Scale(*infoPopup, {0, 0, 1}, kScaleTime).OnComplete([popup = infoPopup] {
            popup->SetActive(false);
        });
    });
}

}  // namespace wardsim
