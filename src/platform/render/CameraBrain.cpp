/*
 * Picks the highest-priority virtual camera each late update and moves this object and its
 * Camera's field of view towards that camera's view, starting from the pose held when the choice
 * last changed.
 */
#include "platform/render/CameraBrain.h"

#include "platform/render/Camera.h"

namespace wardsim {

void CameraBrain::OnEnable() {
    liveCamera = nullptr;
    blend = 1;
}

void CameraBrain::OnLateUpdate() {
    if (!camera) camera = GetObject().Get<Camera>();

    VirtualCamera* best = liveCamera && liveCamera->IsLive() ? liveCamera.Get() : nullptr;
    for (VirtualCamera* candidate : VirtualCamera::AllLive()) {
        // The comparison is strict, so a camera that ties with the live one does not displace it.
        if (!best || candidate->priority > best->priority) best = candidate;
    }
    if (!best) return;

    // A blend starts from what is on the screen, so that one which interrupts another does not jump.
    const bool changed = best != liveCamera;
    if (changed) {
        blendStart = {Position(), GetObject().Rotation(), camera->fieldOfView};
        blend = liveCamera ? 0 : 1;
        liveCamera = best;
    }
    blend = best->blendTime > 0 ? std::min(1.0f, blend + Time::Delta() / best->blendTime) : 1;

    const VirtualCamera::View view = best->Advance(Time::Delta(), changed);
    // Eases in and out: a blend of 0.25 gives 0.0625 * 2.5 = 0.156.
    const float eased = blend * blend * (3 - 2 * blend);
    GetObject().SetPose(Lerp(blendStart.position, view.position, eased),
                        Slerp(blendStart.rotation, view.rotation, eased));
    camera->fieldOfView = Lerp(blendStart.fieldOfView, view.fieldOfView, eased);
}

}  // namespace wardsim
