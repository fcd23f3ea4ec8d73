#pragma once

#include <string>
#include <vector>

#include "operations/patients/WaitingSigns.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Text;

// The request icon and the impatience icon over a patient. Both are on a billboard, which faces the camera by itself.
class WaitingIcon final : public Component, public WaitingSigns {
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

    void OpenIcon() override;
    void OpenIcon(int orderNo, bool noSeat) override;
    void CloseIcon(bool noSeat) override;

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
