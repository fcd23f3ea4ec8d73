#pragma once

#include "platform/ui/Graphic.h"

namespace wardsim {

// A sprite of assets/sprites/, or "model/<name>" for a picture of a model, tinted by `color`. Panels stretch to the
// rectangle with their corners intact; icons and pictures keep their proportions inside it. No sprite shows nothing.
class Image final : public Graphic {
public:
    enum class Fill {
        Horizontal,  // from the left
        Vertical,    // from the bottom
        Radial,      // clockwise from the top
    };

    Name sprite;
    Fill fillMethod = Fill::Horizontal;
    float fillAmount = 1;
    float pixelsPerUnitMultiplier = 1;  // divides a panel's corners and borders
    bool outlined = false;              // gives an icon the dark edge that text has

    void SetNativeSize() const;  // the size the sprite was designed at
};

}  // namespace wardsim
