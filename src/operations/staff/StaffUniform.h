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

    // Her face and hair, by number, which stay with her through every change of uniform.
    void SetLook(int newLook);
    int Look() const { return look; }

    Ref<Animator> animator;
    Function<void(Name uniform, Object& body, int look)> buildBody;

private:
    void Dress(Name model);

    Name worn;
    int look = 0;
    Ref<Object> body;
};

}  // namespace wardsim
