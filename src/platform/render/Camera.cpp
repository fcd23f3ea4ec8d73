#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/host/App.h"
#include "platform/render/Shape.h"

namespace wardsim {

Camera* Camera::Main() { return AllLive().empty() ? nullptr : AllLive().back(); }

Vec2 Camera::HalfViewAtUnitDistance() const {
    const Vec2 screen = App::GetDevice().screenSize;
    return std::tan(glm::radians(fieldOfView / 2)) * Vec2(screen.x / screen.y, 1);
}

Mat4 Camera::View() const {
    const Quat back = glm::conjugate(GetObject().Rotation());
    return Placement(back * -Position(), back);
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfViewAtUnitDistance();
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - Position());
    const float depth = std::abs(seen.z) > 1e-5f ? seen.z : 1e-5f;
    return {Vec2(seen) / (HalfViewAtUnitDistance() * depth) * 0.5f + 0.5f, seen.z};
}

bool Camera::Sees(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return viewport.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(viewport);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(App::GetDevice().screenSize, 1); }

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 slope = (pixel / App::GetDevice().screenSize * 2.0f - 1.0f) * HalfViewAtUnitDistance();
    return {Position(), GetObject().Rotation() * glm::normalize(Vec3(slope, 1))};
}

}  // namespace wardsim
