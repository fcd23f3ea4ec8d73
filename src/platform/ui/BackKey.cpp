/*
 * Finds the frontmost BackKey by walking the screen layers from front to back and each layer's
 * widgets in touch order, then taps its button or calls its action. The touch state is handed down
 * the tree, so a widget that takes no touches rules out everything below it.
 */
#include "platform/ui/BackKey.h"

#include "platform/host/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetState.h"

namespace wardsim {
namespace {

// In the order in which a touch looks for its widget: the last child first, and a parent after its children.
BackKey* Find(const Object& widget, const WidgetState& state) {
    if (!state.TakesTouches()) return nullptr;
    for (size_t i = widget.Children().size(); i-- > 0;) {
        const Object& child = widget.Child(i);
        // A child that is a layer of its own is searched in its own turn by Topmost.
        if (!WidgetState::IsInParentsLayer(child)) continue;
        if (BackKey* found = Find(child, state.OfChild(child))) return found;
    }
    BackKey* key = widget.Find<BackKey>();
    return key && key->IsEnabled() ? key : nullptr;
}

BackKey* Topmost() {
    const auto layers = Canvas::Layers(Canvas::Space::Screen);
    for (size_t i = layers.size(); i-- > 0;) {
        const Object& top = layers[i]->GetObject();
        if (BackKey* found = Find(top, WidgetState::Of(top))) return found;
    }
    return nullptr;
}

}  // namespace

void BackKey::Step() {
    if (!Input::WasBackPressed()) return;
    BackKey* key = Topmost();
    if (!key) return;
    Input::SwallowBackKey();
    if (key->button) {
        // A button that is not interactable still uses up the key, and onBack is not tried
        // instead.
        if (key->button->interactable) key->button->onClick();
    } else if (key->onBack) {
        key->onBack();
    }
}

}  // namespace wardsim
