/*
 * Alternates two materials on the gown until stopped, then puts the original back.
 */
#include "operations/patients/ShockTherapyCloths.h"

#include "platform/render/Model.h"

namespace wardsim {
namespace {

constexpr float kFlashInterval = 0.05f;

}  // namespace

void ShockTherapyCloths::OnCreate() { normalMat = characterShock->GetMaterial(); }

// A model switched off in the middle of a flash would otherwise reappear in a shock material.
void ShockTherapyCloths::OnEnable() { characterShock->SetMaterial(normalMat); }

void ShockTherapyCloths::GiveShock() {
    flashing.Stop();  // or a second sequence would flash on after the stop
    flashing = Start(Flash());
}

void ShockTherapyCloths::StopGivingShock() {
    flashing.Stop();
    characterShock->SetMaterial(normalMat);
}

Sequence ShockTherapyCloths::Flash() {
    // The loop has no end of its own; stopping the handle ends it. Each material shows for 0.05
    // seconds.
    while (true) {
        characterShock->SetMaterial(useMaterialA ? shockMat : shockMatCurrent);
        useMaterialA = !useMaterialA;
        co_await Seconds(kFlashInterval);
    }
}

}  // namespace wardsim
