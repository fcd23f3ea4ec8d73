/*
 * Switches a zone between its locked and its open look and plays the change. Initialising sets the
 * look at once and keeps the zone, whose dispensers the second opening looks up later; opening
 * repaints, shrinks the locked set and then starts the sequence that the subclass supplies. Both
 * sequences wait out the shrinking before they rebuild the navigation mesh, so the mesh is made
 * from the scene as it will stay.
 */
#include "world/ZoneOpenAnimation.h"

#include "core/CameraController.h"
#include "core/CameraFocus.h"
#include "operations/stations/DispenserBuilding.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/render/Model.h"
#include "platform/time/TweenService.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kShortestPopIn = 0.5f;
constexpr float kLongestPopIn = 1;
constexpr float kStopSeconds = 2;  // of the camera, at each of its two sights

}  // namespace

void ZoneOpenAnimation::OnZoneInitialised(Zone& owner) {
    zone = owner;
    ShowLook(owner.IsInUse());
    if (owner.IsInUse()) wardsim::SetActive(disabledObjects, false);
}

void ZoneOpenAnimation::OnZoneOpened() {
    ShowLook(true);
    for (const Ref<Object>& object : disabledObjects) {
        // Out of the locked set, which has just been hidden, so that it is seen going.
        if (!object->IsActive()) object->SetParent(&GetObject());
        // The callback holds its own copy of the Ref, since it runs after this loop and its
        // reference are gone.
        TweenService::Scale(*object, 0.0f, kShrinkTime).SetEase(Ease::SineIn).OnComplete([object] {
            object->SetActive(false);
        });
    }
    Start(Opening());
}

void ZoneOpenAnimation::ShowLook(bool open) {
    const Name material = open ? environmentMaterial : environmentDisabledMaterial;
    for (const Ref<Model>& floor : floorMeshRenderers) floor->SetMaterial(material);
    if (PaintsWalls()) {
        for (const Ref<Model>& wall : wallsMeshRenderers) wall->SetMaterial(material);
    }
    SetActiveIfPresent(activeEnvironmentObject, open);
    SetActiveIfPresent(disabledEnvironmentObject, !open);
}

Sequence FirstZoneOpenAnimation::Opening() {
    // The 0.3 s floor counts when activeObjects is empty, as each pop-in lasts 0.5 s or more.
    // Draws of 0.6 and 0.9 make the wait 0.9 s.
    float longest = kShrinkTime;
    for (const Ref<Object>& object : activeObjects) {
        // Read before the scale is zeroed below, as it is the size to grow back to.
        const Vec3 scale = object->LocalScale();
        // The furniture's blockers grow with it, so its timing is a matter of the rules.
        const float duration = Random::Rules().Range(kShortestPopIn, kLongestPopIn);
        object->SetLocalScale(0);
        TweenService::Scale(*object, scale, duration).SetEase(Ease::BackOut);
        longest = std::max(longest, duration);
    }
    co_await Seconds(longest);
    // One frame more, so that the rebuild does not depend on whether the tweens or this sequence
    // run first when the time is up.
    co_await NextFrame();
    NavMeshRebuilder::Rebuild();
}

Sequence SecondZoneOpenAnimation::Opening() {
    co_await Seconds(kShrinkTime);
    co_await NextFrame();
    NavMeshRebuilder::Rebuild();
    if (!entrance) co_return;

    // The focus lasts 4 s, enough for both sights; the turn to the dispenser comes halfway, after
    // 2 s.
    FocusCamera(*this, *entrance, 2 * kStopSeconds, CameraType::Entrance);
    co_await Seconds(kStopSeconds);
    if (!zone->Dispensers().empty())
        CameraController::LookAt(zone->Dispensers().front()->GetObject(), CameraType::Dispenser);
}

}  // namespace wardsim
