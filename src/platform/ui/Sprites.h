// The sprites of assets/sprites/, whose files explain the fields. They are read once for the process, and turned into
// texels only when first drawn.
#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Name.h"
#include "platform/ui/Figure.h"

namespace wardsim {

struct SpriteData {
    struct Paint {
        Color bottom;
        Color top;
    };

    struct Panel {
        Paint paint;
        float round = 0;
        Vec4 inset{0};  // left, bottom, right, top
        float border = 0;
        float dash = 0;
        float soft = 0;
        bool fixed = false;
    };

    struct Layer {
        Paint paint;
        Figure figure;
    };

    // A sprite has only one kind.
    int rays = 0;
    std::vector<Panel> panels;
    std::vector<Layer> layers;
};

namespace Sprites {

inline constexpr float kDesignSize = 100;  // of an icon's square

const SpriteData* Find(Name sprite);
Name ModelOf(Name sprite);  // empty unless it is "model/<name>"

// Any "model/..." name counts here: models are checked by the renderer.
inline bool Exists(Name sprite) { return Find(sprite) || ModelOf(sprite); }
const std::vector<Name>& All();  // in file order

}  // namespace Sprites
}  // namespace wardsim
