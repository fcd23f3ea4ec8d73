// A canvas shows the widgets below its object, parents before children. Disabling it hides them and stops their
// touches, while their components run on.
//
// Canvases nest. An inner one keeps the outermost one's space and, unless it has a sort order, its place in the tree.
#pragma once

#include <span>

#include "platform/scene/Component.h"

namespace wardsim {

class Canvas final : public Component {
public:
    enum class Space {
        Screen,     // covers the screen
        World,      // follows its object's world matrix and is hidden by what stands before it: pads, signs
        Billboard,  // at its object's position and scale, always facing the camera and over the scenery: bars, bubbles
    };

    explicit Canvas(Space space = Space::Screen, int sortOrder = 0) : space(space), sortOrder(sortOrder) {}

    Space space;
    int sortOrder;  // higher is drawn later and touched first

    const Canvas& Root() const;
    float ScaleFactor() const;  // pixels to a unit of a screen canvas

    // The shown canvases of one space that are drawn in their own turn, back to front. Valid until the next call.
    static std::span<const Canvas* const> Layers(Space space);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wardsim
