// A canvas shows the widgets below its object, parents before children. Disabling it hides them and stops their
// touches, while their components run on.
//
// Screen canvases nest. An inner one is a widget of the outer one and, unless it has a sort order, is drawn in its
// place in the tree.
#pragma once

#include <span>

#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class Canvas final : public Component, public LiveList<Canvas> {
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
    bool IsLayer() const { return sortOrder != 0 || &Root() == this; }  // drawn in its own turn
    float ScaleFactor() const;                                          // pixels to a unit of a screen canvas

    // The enabled layers of one space, back to front. Valid until the next call.
    static std::span<const Canvas* const> Layers(Space space);

private:
    void OnEnable() override;
    void OnDisable() override { LeaveLiveList(); }

    uint64_t enableOrder = 0;  // of equal sort orders, the one enabled last is on top
};

}  // namespace wardsim
