/*
 * Sells an extension and applies the sale to the scene. Unlock opens the pad for sale; the
 * completed purchase sets isOpened, switches the scenery, unlocks the next zone and asks for a
 * save. Initialize repeats only the scenery switch, and only if isOpened is already set, so saved
 * state has to be loaded before it.
 */
#include "world/Area.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "platform/base/PerRun.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "services/Analytics.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kLateRebuildDelay = 3;

PerRun<bool> isNavMeshUpdating;  // one late rebuild covers every area that was restored as bought

}  // namespace

// Late enough for the saved amount to have been loaded.
void Area::OnCreate() {
    Invoke(0.05f, [this] { InitializePurchaseZone(); });
}

void Area::InitializePurchaseZone() {
    UseScenePad(*newAreaPurchaseAreaBehaviour);
    newAreaPurchaseAreaBehaviour->Initialise(*this, /*blockState=*/false, areaColor, /*isAdAllowed=*/false);
}

void Area::Initialize() {
    if (isOpened) UpdateEnvironmentOnAreaPurchase(/*atInitialize=*/true);
}

void Area::UpdateEnvironmentOnAreaPurchase(bool atInitialize) {
    SetActiveIfPresent(levelUnlockZone, false);
    wardsim::SetActive(onPurchaseEnableObjects, true);
    wardsim::SetActive(onPurchaseDisableObjects, false);
    // The scenery is switched first, so the rebuild sees the new layout. A purchase rebuilds at
    // once; at initialisation the first opened area sets the shared flag and schedules the
    // rebuild, and the others find the flag set and skip it.
    if (!atInitialize) {
        NavMeshRebuilder::Rebuild();
    } else if (!std::exchange(*isNavMeshUpdating, true)) {
        After(kLateRebuildDelay, [] { NavMeshRebuilder::Rebuild(); });
    }
}

void Area::Unlock() {
    isUnlocked = true;
    if (newAreaPurchaseAreaBehaviour) newAreaPurchaseAreaBehaviour->SetBlockState(false, /*isZonePurchaser=*/true);
    SaveController::MarkAsSaveIsRequired();
    After(0.5f, [this] { Happened().areaOnSale(*this); });
}

void Area::OnPurchaseCompleted() {
    isOpened = true;
    UpdateEnvironmentOnAreaPurchase(/*atInitialize=*/false);
    if (Zone* next = NextZone()) UnlockZone(*next);
    newAreaPurchaseAreaBehaviour->Disable();
    SaveController::MarkAsSaveIsRequired();
    // Ids count from 0 and the event from 1: id 0 is logged as Area_1_Purchased.
    Analytics::SendToBoth(fmt::format("Area_{}_Purchased", id + 1));
}

// Uses the area's id as an index into the wings, whose entry names a zone index. With 5 zones, an
// entry of 4 gives the last zone and 5 gives null, so the purchase then unlocks nothing.
Zone* Area::NextZone() const {
    const Level& level = *LevelController::CurrentLevel();
    const auto& wings = level.progression.wings;
    if (id >= std::ssize(wings)) return nullptr;
    const int zoneId = wings[id].opens;
    return zoneId < std::ssize(level.zones) ? level.zones[zoneId].Get() : nullptr;
}

void Area::UnlockZone(Zone& targetZone) {
    // A zone already in use is neither unlocked again nor announced.
    if (targetZone.IsInUse()) return;
    targetZone.Unlock();
    Happened().zoneSaleChanged(targetZone);
}

void Area::Load(const AreaSave& save) {
    LoadPurchase(save);
    isUnlocked = save.isUnlocked;
}

}  // namespace wardsim
