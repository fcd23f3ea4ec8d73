// Flat figures for extruded shapes: closed contours, filled by the non-zero rule.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/PatchWriter.h"

namespace wardsim {

struct Outline {
    std::vector<std::vector<Vec2>> contours;

    // Both are centred. A capital, or an icon's square, is `size` high.
    static Outline OfText(std::string_view text, float size);
    static Outline OfIcon(Name icon, float size);

    // With no depth it is one face, seen from -z, and from +z too if it has a back.
    void Extrude(PatchWriter& writer, float depth, bool hasBack) const;
};

}  // namespace wardsim
