/*
 * Shows one set of hair and hides the other, with the matching material, and toggles the briefcase
 * that the patient holds.
 */
#include "operations/patients/ChangeVipPatient.h"

#include "operations/patients/VisitorBehaviour.h"
#include "platform/render/Model.h"

namespace wardsim {

void ChangeVipPatient::ChangeHairAndTexture(bool isNormalVip) const {
    normalVipHair->SetActive(isNormalVip);
    normalVipMoustache->SetActive(isNormalVip);
    specialVipHair->SetActive(!isNormalVip);
    vipRenderer->SetMaterial(isNormalVip ? normalVipTexture : specialVipTexture);
}

void ChangeVipPatient::SetBriefcaseObject(bool enable) const {
    // Read at each call, since a change of look can replace the patient's briefcase.
    if (Object* briefcase = GetObject().Get<VisitorBehaviour>().briefcase) briefcase->SetActive(enable);
}

}  // namespace wardsim
