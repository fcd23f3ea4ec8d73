/*
 * Turns the device's safe area into anchors, as fractions of the screen size, and gives them to
 * each panel once, on creation; an axis that need not conform spans 0 to 1.
 */
#include "core/SafeArea.h"

#include "platform/host/App.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void SafeArea::OnCreate() {
    const Vec2 screen = App::GetDevice().screenSize;
    // Both sizes are divisors below.
    if (screen.x <= 0 || screen.y <= 0) return;

    const Rect area = App::GetDevice().SafeArea();
    const Vec2 min{conformX ? area.min.x / screen.x : 0, conformY ? area.min.y / screen.y : 0};
    const Vec2 max{conformX ? area.max.x / screen.x : 1, conformY ? area.max.y / screen.y : 1};
    if (std::min({min.x, min.y, max.x, max.y}) < 0) return;

    for (const Ref<RectTransform>& panel : panels) {
        panel->anchorMin = min;
        panel->anchorMax = max;
    }
}

}  // namespace wardsim
