/*
 * Finds the look listed for a service, makes its model if there is none yet, and shows it in place
 * of the current one. Every path ends in Show, which also redirects the patient's pointers to the
 * new model. A service without an entry leaves the patient as it is.
 */
#include "operations/patients/ChangeVisitor.h"

#include "operations/patients/BriefcaseHolder.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/VisitorVariantsHandler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Model.h"

namespace wardsim {

void ChangeVisitor::GetRequiredCharacter(Item::Type serviceNeeded) {
    AfterServiceCharacter* entry = FindEntry(serviceNeeded);
    if (!entry) return;
    if (entry->clone) {
        Show(*entry);
    } else {
        ChangeCharacter(*entry);
    }
}

void ChangeVisitor::OpenInstantiatedCharacters(Item::Type serviceNeeded) {
    const AfterServiceCharacter* entry = FindEntry(serviceNeeded);
    if (entry && entry->clone) Show(*entry);
}

void ChangeVisitor::ChangeCharacter(AfterServiceCharacter& entry) {
    // The model is made inactive so that it is dressed before it is first seen.
    entry.clone = entry.characterToInstantiate.InstantiateInactive(&GetObject());
    GetObject().Get<VisitorVariantsHandler>().Dress(entry.clone->Get<Model>());
    Show(entry);
}

AfterServiceCharacter* ChangeVisitor::FindEntry(Item::Type service) {
    const auto entry = std::ranges::find(characterToChangeInto, service, &AfterServiceCharacter::reqService);
    return entry == characterToChangeInto.end() ? nullptr : &*entry;
}

void ChangeVisitor::Show(const AfterServiceCharacter& entry) {
    Object& look = *entry.clone;
    // Asking for the look already shown must not switch it off and on again.
    if (originalCharacter && originalCharacter != &look) originalCharacter->SetActive(false);
    originalCharacter = look;
    look.SetActive(true);

    auto& patient = GetObject().Get<VisitorBehaviour>();
    patient.visitorAnimator = look.Get<Animator>();
    // Other looks need no BriefcaseHolder, and the patient's briefcase pointers then keep their
    // earlier values.
    if (!patient.isVIP || !entry.afterTreatmentCharacter) return;
    const auto& holder = look.Get<BriefcaseHolder>();
    patient.briefcase = holder.briefcase;
    patient.briefcaseAnimator = holder.briefcaseAnimator;
    patient.briefcaseGlowParticle = holder.glowParticle;
}

}  // namespace wardsim
