// A member of staff's body. Every uniform is a whole model on the common rig, so changing clothes changes the model
// under the animator. The uniform's name is also set as an animator bool, which gives a role its own way of standing.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Animator;

class StaffUniform final : public Component {
public:
    void Wear(Name model);
    Name Worn() const { return worn; }

    Ref<Animator> animator;
    Function<void(Name uniform, Object& body)> buildBody;

private:
    Name worn;
    Ref<Object> body;
};

}  // namespace wardsim
