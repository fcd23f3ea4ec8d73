/*
 * Replaces the model under the animator when the uniform or the look changes, and binds the rig to
 * each new body.
 */
#include "operations/staff/StaffUniform.h"

#include "platform/animation/Animator.h"

namespace wardsim {

void StaffUniform::Wear(Name model) {
    if (model == worn) return;
    Dress(model);
    animator->SetBool(worn, false);
    animator->SetBool(model, true);
    worn = model;
}

void StaffUniform::SetLook(int newLook) {
    if (newLook == look) return;
    look = newLook;
    // Before the first Wear there is no body to rebuild; the number is kept and Dress uses it
    // later.
    if (worn) Dress(worn);
}

void StaffUniform::Dress(Name model) {
    if (body) {
        body->SetActive(false);
        body->Destroy();
    }
    body = animator->GetObject().AddChild(model);
    buildBody(model, *body, look);
    animator->SetRig(*body);
}

}  // namespace wardsim
