// What all instances of a model share, and the materials that recolour them.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Shape.h"

namespace wardsim {

struct Mesh;

// A handful of named colours: a list is quicker than a map.
class Slots {
public:
    void Set(Name slot, Color color);
    const Color* Find(Name slot) const;
    const auto& All() const { return colors; }

private:
    std::vector<std::pair<Name, Color>> colors;
};

struct Material {
    Slots slots;
    float grey = 0;
    Color tint;
    float amount = 0;
    bool glow = false;
};

struct ModelPart {
    Name name;
    int parent = -1;  // always an earlier part
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool hidden = false;
    std::vector<Shape> shapes;

    const Mesh& GetMesh() const;  // made on first use
    mutable std::shared_ptr<const Mesh> mesh;
};

struct ModelData {
    struct Framing {
        Vec2 turn{20, -25};
        Vec3 centre{0};
        float radius = 0;  // 0 shows all of it

        bool operator==(const Framing&) const = default;
    };

    std::vector<ModelPart> parts{1};  // the first is the object that the model is attached to
    Slots slots;
    Framing picture;

    // The shapes of its visible parts, for inclusion in another model. Their slots fall back on this model's colours.
    std::vector<Shape> Frozen() const;
    Color DefaultColor(const Paint& paint) const;  // before its shade
    Color OwnColor(const Paint& paint) const { return Paint::Shade(DefaultColor(paint), paint.shade); }

    // Calls back with each part that starts visible, and its place in the model.
    template <class Visit>
    void ForEachVisiblePart(Visit visit, int index = 0, const Mat4& place = Mat4(1)) const {
        visit(parts[index], place);
        for (int i = index + 1; i < std::ssize(parts); i++) {
            const ModelPart& part = parts[i];
            if (part.parent != index || part.hidden) continue;
            ForEachVisiblePart(visit, i, place * Placement(part.position, part.rotation, part.scale));
        }
    }
};

}  // namespace wardsim
