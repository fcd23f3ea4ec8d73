#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Shows the main page's information pop-up for a while when an object tagged "Info" is tapped.
class InfoPopup final : public Component {
public:
    Ref<Object> infoPopup;  // the main page's, unless the scene sets another

private:
    void OnStart() override;
    void OnUpdate() override;
    void Open();

    bool isOpened = false;
    Tween scaling;
};

}  // namespace wardsim
