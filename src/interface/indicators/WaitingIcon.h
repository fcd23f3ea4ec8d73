#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Text;

// The request icon and the impatience icon over a patient. Both are on a billboard, which faces the camera by itself.
class WaitingIcon final : public Component {
public:
    struct Service {
        std::string name;  // of the requested Item::Type
        Name waitingIcon;
    };

    Ref<Object> iconImg;
    Ref<Object> noSeatIcon;
    Ref<Image> icon;
    Ref<Text> order;
    std::vector<Service> services;

    void OpenIcon();                          // the plain request; may be called every frame
    void OpenIcon(int orderNo, bool noSeat);  // the impatience icon, or request number `orderNo`, counted from 1
    void CloseIcon(bool noSeat);

private:
    struct Popup {
        bool isOpen = false;
        Tween scaling;
    };

    void OnDisable() override;
    static void Open(Popup& popup, Object& object);
    static void Close(Popup& popup, Object& object, Vec3 scale);

    Popup request;
    Popup impatience;
};

}  // namespace wardsim
