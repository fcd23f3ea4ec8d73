/*
 * Switches scenery between two states, mostly by showing one group and hiding its opposite.
 * ZoneUnlocker goes one way only, LevelUnlockBar follows the player in and out of its trigger, and
 * SetColor copies a zone's colour to a border.
 */
#include "world/EnvironmentSwitches.h"

#include "platform/render/Model.h"
#include "platform/ui/Image.h"
#include "player/PlayerBehavior.h"
#include "world/Zone.h"

namespace wardsim {

void HospitalEnvironmentOnOff::Active(bool show) {
    // Only the models are disabled here, not their objects; entries that are empty are skipped.
    for (const Ref<Model>& model : childMeshRenderers) {
        if (model) model->SetEnabled(show);
    }
    wardsim::SetActive(onObjects, show);
    SetActiveIfPresent(offGrass, !show);
}

void HospitalEnvironmentOnOff::GetObjs() {
    std::vector<Model*> models;
    GetObject().CollectInChildren(models);
    // Replaces the earlier list, so a repeated call adds no duplicates.
    childMeshRenderers.assign(models.begin(), models.end());
}

void EnvironmentDisplay::Show(bool unlocked) {
    wardsim::SetActive(unlockEnvironmentObjects, unlocked);
    wardsim::SetActive(lockEnvironmentObjects, !unlocked);
}

void SetColor::Initialise(const Zone& zone) { borderImage->color = zone.PurchaseZoneColor(); }

void ZoneUnlocker::Initialize() {
    wardsim::SetActive(afterBuyEnableObjects, true);
    wardsim::SetActive(afterBuyDisableObjects, false);
}

void LevelUnlockBar::OnTriggerEnter(Collider& other) {
    if (PlayerBehavior::Of(other)) descriptionBar->SetActive(true);
}

void LevelUnlockBar::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) descriptionBar->SetActive(false);
}

}  // namespace wardsim
