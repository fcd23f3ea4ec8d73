/*
 * Sorts live canvases into layers and works out their scale. Both go by the root canvas, so nested
 * canvases share its space and scaler.
 */
#include "platform/ui/Canvas.h"

#include "platform/host/App.h"
#include "platform/ui/CanvasScaler.h"

namespace wardsim {
namespace {

PerRun<uint64_t> enableCount;
PerRun<std::vector<const Canvas*>> layers;

}  // namespace

void Canvas::OnEnable() {
    JoinLiveList();
    // Enabling a canvas again brings it to the front of its equals.
    enableOrder = ++*enableCount;
}

const Canvas& Canvas::Root() const {
    const Object* parent = GetObject().Parent();
    const Canvas* outer = space == Space::Screen && parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().GetObject().Find<CanvasScaler>();
    if (!scaler) return 1;
    const Vec2 ratio = glm::max(App::GetDevice().screenSize, Vec2(1)) / CanvasScaler::kReferenceSize;
    // A screen of 1080 by 2400 has the ratios 1 and 1.25, so the factor is held to 1.
    return std::min({Lerp(ratio.x, ratio.y, scaler->matchWidthOrHeight), ratio.x, ratio.y});
}

std::span<const Canvas* const> Canvas::Layers(Space space) {
    layers->clear();
    for (const Canvas* canvas : AllLive()) {
        if (canvas->Root().space == space && canvas->IsLayer()) layers->push_back(canvas);
    }
    std::ranges::sort(*layers, {}, [](const Canvas* c) { return std::pair(c->sortOrder, c->enableOrder); });
    return *layers;
}

}  // namespace wardsim
