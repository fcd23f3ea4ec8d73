/*
 * Takes a group of stations from locked, through an offer on a purchase pad, to open. Initialise
 * sets up a group that is already open, while a closed one waits to be offered, as by OfferNext of
 * the group before it. Payment ends in OnPurchaseCompleted, which offers the next group, folds the
 * barrier away and only then starts the stations. Subclasses supply those through StationCount,
 * StationAt and InitialiseStation. isOpened must be settled before Initialise, which branches on
 * it.
 */
#include "operations/stations/StationGroup.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "platform/time/TweenService.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Station.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

using TweenService::Axis;

constexpr float kBarrierDepth = 0.7f;
constexpr float kStationInterval = 0.06f;

}  // namespace

void StationGroup::Initialise(Zone& owner) {
    zone = owner;
    isUnlocked = true;
    if (!isOpened && !isPermanentOpened) return;
    RemoveLock();
    for (size_t i = 0; i < StationCount(); i++) InitialiseStation(i, /*openingAnimation=*/false);
    OfferNext(/*animation=*/false);
    BuildWaitChairs();
}

void StationGroup::OfferNext(bool animation) {
    if (!nextGroup) return;
    // The next group may not have been through Initialise yet, and its Offer needs the zone for
    // the pad's colour.
    if (!nextGroup->zone) nextGroup->zone = zone;
    animation ? nextGroup->ActivatePurchaseWithAnimation() : nextGroup->ActivatePurchase();
}

void StationGroup::ActivatePurchase() {
    if (isOpened) return;
    // A permanently open group takes no pad, so offering it only clears its lock.
    if (!isPermanentOpened) return Offer(/*animation=*/false);
    RemoveLock();
    Fanfare::RebuildMesh();
}

void StationGroup::ActivatePurchaseWithAnimation() {
    if (isOpened) return;
    Offer(/*animation=*/true);
    TweenService::Scale(*purchaseLockContainer, Axis::Z, kBarrierDepth, 0.1f).SetDelay(0.2f);
}

void StationGroup::Offer(bool animation) {
    PurchaseAreaBehaviour& offered = TakePad(PadKind::TableArea);
    offered.TransformInitialise(purchaseZoneTransform->Position(), kNoRotation, PurchaseAreaBehaviour::kPadSize);
    offered.Initialise(*this, /*blockState=*/false, zone->PurchaseZoneColor(), isAllowedAdOpening);
    offered.Enable(animation);

    lockObject->SetActive(true);
    solidLockContainer->SetActive(false);
    purchaseLockContainer->SetActive(true);
    // An animated offer starts at scaleZSize, and ActivatePurchaseWithAnimation then brings it to
    // 0.7 between 0.2 and 0.3 s.
    purchaseLockContainer->SetLocalScale({1, 1, animation ? scaleZSize : kBarrierDepth});
}

void StationGroup::OnPurchaseCompleted() {
    if (isOpened) return;
    // Set before the rest, so that a second call stops at the check above.
    isOpened = true;
    if (isAllowedAdOpening) Happened().openingByVideoWithdrawn();
    OfferNext(/*animation=*/true);
    ReleasePad(/*animation=*/true);
    SaveController::MarkAsSaveIsRequired();

    purchaseLockContainer->SetLocalScale({1, 1, kBarrierDepth});
    TweenService::Scale(*purchaseLeftSideTransform, Axis::X, 0, 0.14f).SetEase(Ease::CubicIn);
    TweenService::Scale(*purchaseRightSideTransform, Axis::X, 0, 0.14f).SetEase(Ease::CubicIn);
    // The sides are folded after 0.14 s and the depth after 0.2 s. The lock stays until then, and
    // the stations follow one by one: the first 0.06 s later, the third 0.18 s later.
    TweenService::Scale(*purchaseLockContainer, Axis::Z, 0, 0.2f).SetEase(Ease::QuadOut).OnComplete([this] {
        RemoveLock();
        BuildWaitChairs();
        for (size_t i = 0; i < StationCount(); i++) {
            After(static_cast<float>(i + 1) * kStationInterval,
                  [this, i] { InitialiseStation(i, /*openingAnimation=*/true); });
        }
        Fanfare::RebuildMesh();
    });
}

void StationGroup::RemoveLock() const {
    SetActiveIfPresent(lockObject, false);
    SetActiveIfPresent(walkableZone, true);
}

// Patients point at these records, so they are built only once.
void StationGroup::BuildWaitChairs() {
    if (!waitChairs.empty()) return;
    // at() throws if sitPos is shorter than waitChairsPos; surplus seats are ignored.
    for (size_t i = 0; i < waitChairsPos.size(); i++) waitChairs.push_back({waitChairsPos[i], sitPos.at(i)});
}

int StationGroup::OpenedStations() const {
    int count = 0;
    for (size_t i = 0; i < StationCount(); i++) count += StationAt(i).IsOpened() ? 1 : 0;
    return count;
}

void StationGroup::ReportIfComplete(bool withCustomEvent) const {
    // A group without stations counts as complete, and a further call reports again.
    if (OpenedStations() != static_cast<int>(StationCount())) return;
    Analytics::LogEvent(fmt::format("Zone_{}_Complete", zone->Id()));
    if (withCustomEvent) Analytics::SendCustomEvent("Zone_Complete", fmt::format("Zone={};", zone->Id()));
    Analytics::SendProgressionEvent(Analytics::Progression::Completed, "Zone", std::to_string(zone->Id()));
}

void StationGroup::Load(const StationGroupSave& save) {
    LoadPurchase(save);
    // The record may differ in length from the group: with three stations and two entries, the
    // third station is not loaded.
    for (size_t i = 0; i < std::min(StationCount(), save.roomsSaveData.size()); i++) {
        StationAt(i).Load(save.roomsSaveData[i]);
    }
}

StationGroupSave StationGroup::Save() const {
    StationGroupSave save{id, placedCurrencyAmount, isOpened};
    for (size_t i = 0; i < StationCount(); i++) save.roomsSaveData.push_back(StationAt(i).Save());
    return save;
}

}  // namespace wardsim
