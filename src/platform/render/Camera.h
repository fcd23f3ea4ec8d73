// The perspective camera that the world is seen through. It looks along its object's forward, and fills the screen.
#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class Camera final : public Component, public LiveList<Camera> {
public:
    static Camera* Main();  // null while a scene has none

    // Vertical, over the safe area, on every screen: a phone taller than 9:16 sees there from top to bottom what a 9:16
    // one sees, and a little less at the sides, rather than strips of the next rooms and of the street.
    float fieldOfView = 40;
    float nearPlane = 10;
    float farPlane = 400;
    // The lowest and the highest that anything in the world reaches. Given them, the planes close in each frame on
    // what the picture can hold between those heights, as it is framed now, within nearPlane and farPlane: the
    // depth's steps are then fine enough to tell a window from the wall it hangs on.
    std::optional<Vec2> heights;
    Color background{0.56f, 0.83f, 0.42f};

    struct Planes {
        float near, far;
    };
    Planes DepthPlanes() const;
    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    // From the bottom left, in pixels and in 0..1. z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    bool Sees(Vec3 point) const;  // in front, and inside the picture's edges
    Ray ScreenToRay(Vec2 pixel) const;

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }
    struct Framing {
        Vec2 screen;
        Vec2 centre;          // where the camera looks, in pixels
        float slopePerPixel;  // across the line of sight, at a unit's distance
    };
    Framing Frame() const;
};

}  // namespace wardsim
