// Where things are drawn on the screen, for tests that judge what a player can see.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

// In pixels, round the corners of a rectangle on a world canvas.
inline Rect OnScreen(const WidgetFrame& frame) {
    const Rect& rect = frame.rect;
    Rect pixels = Rect::Empty();
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        pixels = pixels.With(Camera::Main()->WorldToScreen(frame.matrix * Vec4(corner, 0, 1)));
    }
    return pixels;
}

// The same for a widget on a billboard, which is drawn turned to the camera.
inline Rect BillboardOnScreen(const Object& widget) {
    WidgetFrame frame = WidgetFrame::Of(widget);
    const Mat4 facing = Placement({}, Camera::Main()->GetObject().Rotation());
    for (int axis = 0; axis < 3; axis++) frame.matrix[axis] = facing[axis] * glm::length(frame.matrix[axis]);
    return OnScreen(frame);
}

// From the outline of a ball in the world, in pixels; negative where it covers the rectangle.
inline float GapBetween(Vec3 centre, float radius, const Rect& pixels) {
    const Camera& camera = *Camera::Main();
    const Vec2 middle = camera.WorldToScreen(centre);
    const float onScreen =
        glm::distance(middle, Vec2(camera.WorldToScreen(centre + camera.GetObject().Right() * radius)));
    return glm::length(glm::max(glm::max(pixels.min - middle, middle - pixels.max), Vec2(0))) - onScreen;
}

// In pixels, round every part of a model as it stands now.
inline Rect ModelOnScreen(const Model& model) {
    Rect pixels = Rect::Empty();
    for (const ModelPart& part : model.GetData().parts) {
        const Object* object = model.FindPart(part.name);
        if (!object || part.shapes.empty()) continue;
        const Bounds box = part.GetMesh().bounds.Moved(object->WorldMatrix());
        for (int corner = 0; corner < 8; corner++) {
            const Vec3 at = glm::mix(box.Min(), box.Max(), Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
            pixels = pixels.With(Camera::Main()->WorldToScreen(at));
        }
    }
    return pixels;
}

// Round the part's own shapes, in its own space.
inline const Bounds& ShapesOf(const Model& model, Name part) {
    const auto& parts = model.GetData().parts;
    const auto found = std::ranges::find(parts, part, &ModelPart::name);
    if (found == parts.end()) throw std::out_of_range("no part " + part.Text());
    return found->GetMesh().bounds;
}

}  // namespace wardsim
