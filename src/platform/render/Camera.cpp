#include "platform/render/Camera.h"

#include <algorithm>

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

// A corner's ray meets a level nearer or farther than any other ray of the picture does, for its depth is linear in
// the ray's slopes across the line of sight.
Camera::Planes Camera::DepthPlanes() const {
    constexpr float kLeastDrop = 0.02f;  // a ray that falls less runs on to the far plane
    constexpr float kNearMargin = 0.97f, kFarMargin = 1.02f;
    if (!heights) return {nearPlane, farPlane};
    const Vec3 forward = GetObject().Rotation() * kForward;
    const float height = Position().y;
    const Vec2 screen = App::GetDevice().screenSize;
    Planes planes{farPlane, nearPlane};
    bool seesPast = height <= heights->x;  // the lowest level, somewhere in the picture
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 way = ScreenToRay(corner * screen).direction;
        const auto depthAt = [&](float level) { return (level - height) / way.y * glm::dot(way, forward); };
        if (way.y < 0) planes.near = std::min(planes.near, depthAt(heights->y) * kNearMargin);
        if (way.y < -kLeastDrop) {
            planes.far = std::max(planes.far, depthAt(heights->x) * kFarMargin);
        } else {
            seesPast = true;
        }
    }
    if (height <= heights->y) planes.near = nearPlane;
    if (seesPast) planes.far = farPlane;
    planes.near = std::clamp(planes.near, nearPlane, farPlane - 1);
    return {planes.near, std::clamp(planes.far, planes.near + 1, farPlane)};
}

Mat4 Camera::Projection() const {
    const Framing frame = Frame();
    const Planes planes = DepthPlanes();
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), 1.0f, planes.near, planes.far);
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
