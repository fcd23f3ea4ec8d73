#include "platform/render/ModelData.h"

#include "platform/render/Mesh.h"

namespace wardsim {

void Slots::Set(Name slot, Color color) {
    for (auto& [name, existing] : colors) {
        if (name != slot) continue;
        existing = color;
        return;
    }
    colors.emplace_back(slot, color);
}

const Color* Slots::Find(Name slot) const {
    for (const auto& [name, color] : colors) {
        if (name == slot) return &color;
    }
    return nullptr;
}

const Mesh& ModelPart::GetMesh() const {
    if (!mesh) mesh = std::make_shared<const Mesh>(shapes);
    return *mesh;
}

Color ModelData::DefaultColor(const Paint& paint) const {
    const Color* filled = paint.slot ? slots.Find(paint.slot) : nullptr;
    return filled ? *filled : paint.color;
}

std::vector<Shape> ModelData::Frozen() const {
    std::vector<Shape> frozen;
    ForEachVisiblePart([&](const ModelPart& part, const Mat4& place) {
        for (Shape shape : part.shapes) {
            shape.transform = place * shape.transform;
            shape.paint.color = DefaultColor(shape.paint);
            shape.paint2.color = DefaultColor(shape.paint2);
            frozen.push_back(std::move(shape));
        }
    });
    return frozen;
}

}  // namespace wardsim
