#include "operations/patients/BriefcaseHolder.h"

namespace wardsim {

// The model is reused, and its last visit may have ended with the briefcase put away or still held out.
void BriefcaseHolder::OnEnable() {
    briefcase->SetActive(true);
    briefcase->Child(0).SetLocalPosition({});
    briefcase->Child(0).SetLocalEuler(kCarriedEuler);
    glowParticle->SetActive(false);
}

}  // namespace wardsim
