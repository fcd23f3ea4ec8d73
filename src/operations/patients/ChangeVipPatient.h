#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Model;

// Switches a VIP between the ordinary and the special look.
class ChangeVipPatient final : public Component {
public:
    void ChangeHairAndTexture(bool isNormalVip) const;
    void SetBriefcaseObject(bool enable) const;
    static void SetBriefcaseObject(bool enable, Object& briefcaseObject) { briefcaseObject.SetActive(enable); }

    Ref<Model> vipRenderer;
    Ref<Object> normalVipHair;
    Ref<Object> normalVipMoustache;
    Ref<Object> specialVipHair;
    Name normalVipTexture;  // materials
    Name specialVipTexture;
};

}  // namespace wardsim
