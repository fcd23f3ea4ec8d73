#include "operations/staff/StaffUniform.h"

#include "platform/animation/Animator.h"

namespace wardsim {

void StaffUniform::Wear(Name model) {
    if (model == worn) return;
    if (body) {
        body->SetActive(false);
        body->Destroy();
    }
    body = animator->GetObject().AddChild(model);
    buildBody(model, *body);
    animator->SetRig(*body);
    animator->SetBool(worn, false);
    animator->SetBool(model, true);
    worn = model;
}

}  // namespace wardsim
