#pragma once

#include <unordered_map>
#include <vector>

#include "platform/ui/DistanceField.h"

namespace wardsim {

// Gives each glyph of the text font and each layer of an icon its place in one texture, the first time it is asked for.
class FieldAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr float kTexelsPerEm = 56;
    static constexpr float kTexelsPerIconUnit = 0.8f;

    struct Entry {
        Rect bounds{};  // in ems or icon units; empty when there is nothing to draw
        Rect uv{};
        // Of an icon's layer, in the same units: a box wholly inside it and one wholly outside, as large as can be
        // found. A pixel there needs no read of the field, and one outside needs nothing at all. Either can be empty.
        Rect solid{};
        Rect hollow{};
        // Of an icon's layer that is only a disc or a ring, in the same units, so that it can be drawn without the
        // field; `outer` is 0 for any other shape, and `inner` is 0 for a disc.
        struct Round {
            Vec2 centre{0};
            float outer = 0;
            float inner = 0;
        } round;
    };

    struct Upload {
        glm::ivec2 corner;
        DistanceField field;
    };

    const Entry& Glyph(uint32_t glyph);
    const Entry& IconLayer(const Figure& figure);  // which must outlive the atlas

    std::vector<Upload> uploads;  // for the renderer to take

private:
    Entry Add(const Figure& figure, float texelsPerUnit, bool withInsides);

    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    std::vector<Shelf> shelves;
    std::unordered_map<uint32_t, Entry> glyphs;
    std::unordered_map<const Figure*, Entry> figures;
};

}  // namespace wardsim
