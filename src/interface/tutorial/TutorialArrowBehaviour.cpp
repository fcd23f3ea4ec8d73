/*
 * Scales a marker in and out and keeps its mesh spinning and bobbing in between. The spin and the
 * bob each start their next tween when the last one completes, so they run until StopAnimating
 * kills them. Scaling acts on the whole object and the motion on its child, so they do not disturb
 * each other.
 */
#include "interface/tutorial/TutorialArrowBehaviour.h"

#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.2f;
constexpr float kBobHeight = 2;

}  // namespace

void TutorialArrowBehaviour::Activate() {
    GetObject().SetLocalScale(0);
    TweenService::Scale(GetObject(), 1, kShowSeconds).SetEase(Ease::BackOut);
    if (animateOnActivate) Animate();
}

void TutorialArrowBehaviour::Disable() {
    // Deactivated only once the shrinking is over, or it would vanish at a stroke.
    TweenService::Scale(GetObject(), 0, kHideSeconds).SetEase(Ease::BackIn).OnComplete([this] {
        StopAnimating();
        SetActive(false);
    });
}

void TutorialArrowBehaviour::Animate() {
    // Without this, a second call would leave two loops driving the same mesh.
    StopAnimating();
    RotateObject();
    PositionObject();
}

void TutorialArrowBehaviour::StopAnimating() const {
    rotateTween.Kill();
    posTween.Kill();
}

void TutorialArrowBehaviour::RotateObject() {
    const Quat next = Euler(arrowMesh->LocalEuler() + rotationAmount);
    rotateTween = TweenService::LocalRotate(*arrowMesh, next, rotationDuration).OnComplete([this] { RotateObject(); });
}

void TutorialArrowBehaviour::PositionObject() {
    posTween = TweenService::LocalMove(*arrowMesh, TweenService::Axis::Y, 0, positionDuration)
                   .SetEase(posEaseType)
                   .OnComplete([this] { ReturnPositionObject(); });
}

void TutorialArrowBehaviour::ReturnPositionObject() {
    posTween = TweenService::LocalMove(*arrowMesh, TweenService::Axis::Y, kBobHeight, returnPositionDuration)
                   .SetEase(returnPosEaseType)
                   .OnComplete([this] { PositionObject(); });
}

}  // namespace wardsim
