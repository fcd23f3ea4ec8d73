#include "platform/ui/FieldAtlas.h"

#include "platform/base/Log.h"
#include "platform/render/Outline.h"

namespace wardsim {
namespace {

constexpr int kShelfStep = 16;  // fields of nearly one height share a shelf

}  // namespace

const FieldAtlas::Entry& FieldAtlas::Glyph(uint32_t glyph) {
    const auto [place, isNew] = glyphs.try_emplace(glyph);
    if (isNew) {
        Outline outline;
        outline.AddGlyph(glyph);
        place->second = Add({{{std::move(outline.contours)}}}, kTexelsPerEm);
    }
    return place->second;
}

const FieldAtlas::Entry& FieldAtlas::IconLayer(const Figure& figure) {
    const auto [place, isNew] = figures.try_emplace(&figure);
    if (isNew) place->second = Add(figure, kTexelsPerIconUnit);
    return place->second;
}

FieldAtlas::Entry FieldAtlas::Add(const Figure& figure, float texelsPerUnit) {
    DistanceField field(figure, texelsPerUnit);
    if (field.texels.empty()) return {};

    const int height = (field.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == height && s.next.x + field.size.x <= kSize; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (y + height > kSize || field.size.x > kSize) {
            Log::Error("The interface's texture is full");
            return {};
        }
        shelf = shelves.insert(shelves.end(), {{0, y}, height});
    }

    const glm::ivec2 corner = shelf->next;
    shelf->next.x += field.size.x;
    const Entry entry{field.bounds, {Vec2(corner) / Vec2(kSize), Vec2(corner + field.size) / Vec2(kSize)}};
    uploads.push_back({corner, std::move(field)});
    return entry;
}

}  // namespace wardsim
