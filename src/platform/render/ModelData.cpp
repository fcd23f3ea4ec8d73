#include "platform/render/ModelData.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace wardsim {
namespace {

// Many parts are the same shapes under another name: a car in each of its colours, a head that several people wear,
// the sample that a room's model extends. Those share one mesh, for as long as any of them holds it.
class SharedMeshes {
public:
    std::shared_ptr<const Mesh> Share(std::shared_ptr<const Mesh> made) {
        const std::span<const Surface::Point> points = made->body.points;
        const size_t key =
            std::hash<std::string_view>()({reinterpret_cast<const char*>(points.data()), points.size_bytes()});
        const std::scoped_lock lock(mutex);
        auto& same = meshes[key];
        std::erase_if(same, [](const std::weak_ptr<const Mesh>& kept) { return kept.expired(); });
        for (const std::weak_ptr<const Mesh>& weak : same) {
            if (auto kept = weak.lock(); kept && *kept == *made) return kept;
        }
        same.push_back(made);
        return made;
    }

private:
    std::mutex mutex;
    std::unordered_map<size_t, std::vector<std::weak_ptr<const Mesh>>> meshes;  // by a hash of their points
};

}  // namespace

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
    static SharedMeshes shared;
    if (!mesh) mesh = shared.Share(std::make_shared<const Mesh>(shapes));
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
