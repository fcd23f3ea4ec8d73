// A treatment bay is never mirrored: equipment on the left, the chair facing the camera, the doctor on the right.
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/Indicators.h"
#include "scenes/templates/MoneyPile.h"
#include "scenes/templates/Pads.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim {
namespace {

constexpr Vec3 kChairInBay{-0.8f, 0, 0};

// All from the sit point.
constexpr Vec2 kFootprint{6, 10.2f};  // back to the wall, so that no floor is cut off behind
constexpr Vec3 kFootprintAt{-1.3f, 0, 1.9f};
constexpr Vec3 kDoctorAt{3.8f, 0, 0};
constexpr float kRingRadius = 2.1f;
// Beside the seat, as near as the floor goes, and a little in front of it, outside the doctor's ring: a patient who
// stands there is clear of the nurse at work. It steps across from there to sit, and back to stand up.
constexpr Vec3 kApproachAt{2.8f, 0, -2.0f};
constexpr Vec3 kTakeOffAt = kApproachAt;
constexpr Vec3 kPileAt{-0.8f, 0, -7};
// Clear of the ring: a player who finds himself standing in it before the first patient would have to step off and on.
constexpr Vec3 kPadAt{-1, 0, -4.2f};
constexpr Vec3 kEffectAt{0, 4.4f, 1.6f};               // just behind the face, which is left in view
constexpr Vec3 kBarAt = kDoctorAt + Vec3(0, 8.5f, 1);  // over the patient it would hide the machinery
constexpr Vec3 kOverhead{0, 6.6f, 0.4f};

}  // namespace

ServiceChairBehaviour& BuildTreatmentChair(Object& area, Vec3 bay, Item::Type treatment, int fee,
                                           std::span<const FloorPlan::ChairBlock> blocks) {
    const std::string type(Item::TypeName(treatment));
    Object& object = area.AddChild("Treatment chair", bay + kChairInBay);
    object.SetActive(false);
    auto& chair = object.Add<ServiceChairBehaviour>();
    chair.SetCaption({"icon/" + type, "Bed"});
    chair.SetPadPlace(kPadAt);
    chair.graphicsObject = AddProp(object, "chair" + type).GetObject();
    Block(object, kFootprint, kFootprintAt);
    for (const FloorPlan::ChairBlock& block : blocks) Block(object, block.size, block.at);
    chair.standPos = AddPoint(object, "Approach", kApproachAt);
    chair.sitPos = AddPoint(object, "Sit point", {}, kFacingCamera);
    chair.itemIndicator = AddRequestBubble(object, kOverhead, "icon/" + type);
    chair.moneyStackBehaviour = AddMoneyPile(object, kPileAt);

    auto& provider = object.Add<ServiceProvider>();
    provider.amount = fee;
    provider.interactableZoneBehaviour = AddStandPad(object, kDoctorAt, kRingRadius);
    provider.standPos = AddPoint(object, "Doctor's place", kDoctorAt, -90);
    provider.takeOffPos = AddPoint(object, "Take-off point", kTakeOffAt, kFacingCamera);
    provider.waitingIndicatorBehaviour = AddFillBar(object, kBarAt);
    provider.fx = object.AddChild("Effect", kEffectAt);
    provider.fx->SetActive(false);
    provider.fx->Add<ParticleSystem>("treatment" + type, /*playOnEnable=*/true);
    chair.serviceProvider = provider;
    return chair;
}

}  // namespace wardsim
