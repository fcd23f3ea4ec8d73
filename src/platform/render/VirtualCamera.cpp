/*
 * Eases a remembered point after the followed object and poses its own object behind it.
 */
#include "platform/render/VirtualCamera.h"

namespace wardsim {

VirtualCamera::View VirtualCamera::Advance(float deltaTime, bool snap) {
    Object& object = GetObject();
    if (follow) {
        // With damping 0.12, a step of 0.12 s closes 1 - 1/e, about 63%, of the gap.
        const float caughtUp = snap || damping <= 0 ? 1 : 1 - std::exp(-deltaTime / damping);
        followed = Lerp(followed, follow->Position(), caughtUp);
        const Quat rotation = Euler(pitch, yaw, 0);
        object.SetPose(followed + targetOffset - rotation * kForward * distance, rotation);
    }
    if (lookAt && lookAt.Get() != follow.Get()) object.LookAt(lookAt->Position() + targetOffset);
    return {object.Position(), object.Rotation(), fieldOfView};
}

}  // namespace wardsim
