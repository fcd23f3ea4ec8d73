#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/host/App.h"
#include "platform/render/Shape.h"

namespace wardsim {

Camera* Camera::Main() { return AllLive().empty() ? nullptr : AllLive().back(); }

// The picture is framed to the safe area: its field spans the safe area's height and is centred on it. A strip
// outside it, such as a tall phone's top margin, shows a little more of the world, under what is drawn there.
Camera::Framing Camera::Frame() const {
    const Device& device = App::GetDevice();
    const Rect safe = device.SafeArea();
    const bool isSafeAreaUsable = safe.Size().x > 0 && safe.Size().y > 0;
    const Rect picture = isSafeAreaUsable ? safe : Rect{{0, 0}, device.screenSize};
    return {device.screenSize, picture.Centre(), std::tan(glm::radians(fieldOfView / 2)) / (picture.Size().y / 2)};
}

Mat4 Camera::View() const {
    const Quat back = glm::conjugate(GetObject().Rotation());
    return Placement(back * -Position(), back);
}

Mat4 Camera::Projection() const {
    const Framing frame = Frame();
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), 1.0f, nearPlane, farPlane);
    const Vec2 scale = 2.0f / (frame.slopePerPixel * frame.screen), shift = 2.0f * frame.centre / frame.screen - 1.0f;
    projection[0][0] = scale.x, projection[1][1] = scale.y;
    projection[2][0] = shift.x, projection[2][1] = shift.y;  // a line of sight's way off the screen's middle
    return projection;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - Position());
    const float depth = std::abs(seen.z) > 1e-5f ? seen.z : 1e-5f;
    const Framing frame = Frame();
    return {(frame.centre + Vec2(seen) / (depth * frame.slopePerPixel)) / frame.screen, seen.z};
}

bool Camera::Sees(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return viewport.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(viewport);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(App::GetDevice().screenSize, 1); }

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Framing frame = Frame();
    const Vec2 slope = (pixel - frame.centre) * frame.slopePerPixel;
    return {Position(), GetObject().Rotation() * glm::normalize(Vec3(slope, 1))};
}

}  // namespace wardsim
