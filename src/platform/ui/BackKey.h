// Lets the back key close what is on top, as a phone's player expects. The key goes to the topmost enabled BackKey
// that is shown on a screen canvas and takes touches; only when there is none does the game see it, through
// Input::WasBackPressed.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Button;

class BackKey final : public Component {
public:
    Ref<Button> button;  // tapped by the key while it is interactable
    Action onBack;       // or this is called. With neither the window keeps the key, and stays

    static void Step();  // the App's, once the widgets have had their touches
};

}  // namespace wardsim
