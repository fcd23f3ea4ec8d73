// The washing machine and the robe hanger, which are bought together.
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/stations/DispenserBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/Indicators.h"
#include "scenes/templates/Pads.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/OpenDispensers.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

// The tutorial's marker hangs only 2 above the laundry, which is therefore held up to keep it off the pad's price.
constexpr float kLift = 3;
// The drop of 3 cancels the laundry's lift, which brings the pad back to floor height.
constexpr Vec3 kPurchasePadAt{-1.2f, -kLift, -3.1f};  // under the marker

constexpr Vec3 kTableAt{-5, 0, 0};  // from the machine
constexpr float kTableHeight = 1.4f;
constexpr float kGownHeight = 0.5f;

constexpr float kRackYaw = 56;  // shows both the length of the rail and the fronts of the robes
constexpr Vec3 kFirstRobeAt{0, 5, -2};
constexpr float kRobeSpacing = 0.8f;
constexpr float kHintScale = 0.033f;  // that the hanger resets its hint to

// Both places come in the lobby's space. Taking away the laundry's position also takes away its
// lift: with the laundry at (10, 3, 20) and a machine meant for (14, 0, 20), the child goes to (4,
// -3, 0). The name serves for both the child and its model.
DispenserBuilding& AddDispenser(Object& laundry, Name name, Item::Type type, Vec3 at, Vec3 padAt) {
    Object& object = laundry.AddChild(name, at - laundry.LocalPosition());
    // Starts switched off; BuildLaundry hands both dispensers to the purchase as its
    // graphicsObjects.
    object.SetActive(false);
    auto& dispenser = object.Add<DispenserBuilding>();
    dispenser.itemType = type;
    dispenser.graphicsObject = AddProp(object, name).GetObject();
    dispenser.interactableZoneBehaviour = AddStandPad(object, padAt - at);
    return dispenser;
}

DispenserBuilding& AddMachine(Object& laundry, const FloorPlan::Lobby& plan) {
    auto& machine = AddDispenser(laundry, "washingMachine", Item::Type::PickClothes, plan.machine, plan.machinePad);
    Object& object = machine.GetObject();
    AddProp(object, "gownTable", kTableAt);
    // One block for machine and table together: 9.6 wide about -2.2, it runs from -7 to 2.6, and
    // the table stands at -5.
    Block(object, {9.6f, 4.6f}, {-2.2f, 0, 0});
    machine.itemSpawnPosition = AddPoint(object, "Gowns", kTableAt + kUp * kTableHeight);
    machine.itemHeight = kGownHeight;

    const Vec3 barAt = kTableAt + kUp * 9.5f;  // clear of the tallest pile
    machine.waitingIndicatorBehaviour = AddFillBar(object, barAt);
    machine.waitingIndicatorBehaviourStaff = AddFillBar(object, barAt);

    machine.machine = machine.graphicsObject->Add<Animator>("washingMachine");
    machine.machine->cullRadius = 7;
    auto& hum = machine.graphicsObject->Add<AudioSource>();
    hum.clip = "machineHum";
    hum.loop = true;
    hum.mute = true;  // until it makes its first gown
    return machine;
}

DispenserBehaviour& AddUpgrades(Object& machine, const LevelSite& site) {
    auto& upgrades = machine.Add<DispenserBehaviour>();
    for (const Economy::MachineStage& stage : site.economy.machine) {
        upgrades.machineUpgrades.push_back({stage.price, stage.capacity, stage.period});
    }
    upgrades.washingMachine = true;
    upgrades.SetCaption({"icon/washer", "Upgrade"});
    // The plan's place is in the ground's space, whereas the machine hangs under the laundry, so
    // it is turned into a world position before it is handed over.
    upgrades.SetPadPlace(site.ground.ToWorld(site.plan.lobby.machineUpgradePad));
    upgrades.openFx = machine.AddChild("Upgrade effect", kUp * 4.0f).Add<ParticleSystem>("machineUpgrade");
    return upgrades;
}

DispenserBuilding& AddHanger(Object& laundry, const FloorPlan::Lobby& plan) {
    auto& hanger = AddDispenser(laundry, "robeHanger", Item::Type::HangedRobe, plan.hanger, plan.hangerPad);
    Object& object = hanger.GetObject();
    // Turns only the model, so block, trigger and pad stay square to the lobby. The robes' spawn
    // point is a child of the model and turns with the rack.
    hanger.graphicsObject->SetLocalEuler({0, kRackYaw, 0});
    Block(object, {6.4f, 6}, kForward);
    // Puts the trigger at the head of the gown queue. Both places are in the lobby's space, so
    // their difference is an offset from the hanger, which is itself unturned.
    AddTrigger(object, {1, 1}, plan.gownQueue.head - plan.hanger);
    hanger.itemSpawnPosition = AddPoint(*hanger.graphicsObject, "Robes", kFirstRobeAt);
    hanger.itemHeight = kRobeSpacing;

    Object& hint = object.AddChild("Empty hint", kUp * 6.0f);
    hint.SetLocalScale(kHintScale);
    hint.SetActive(false);
    // Undoes the hint's own scale: 0.033 times 1 / 0.033 is 1, so the bubble keeps the size it was
    // built with.
    AddRequestBubble(hint, {}, "icon/gown").SetLocalScale(1 / kHintScale);
    hanger.hangerIndicator = hint;
    return hanger;
}

}  // namespace

void BuildLaundry(const LevelSite& site, Zone& lobby) {
    Object& object = lobby.GetObject().AddChild("Laundry", site.plan.lobby.laundry + kUp * kLift);
    DispenserBuilding& machine = AddMachine(object, site.plan.lobby);
    DispenserBuilding& hanger = AddHanger(object, site.plan.lobby);

    auto& purchase = object.Add<OpenDispensers>();
    purchase.SetPrice(site.economy.laundry);
    purchase.SetCaption({"icon/washer", "Washing Machine"});
    purchase.SetPadPlace(kPurchasePadAt);
    purchase.graphicsObjects = {machine.GetObject(), hanger.GetObject()};

    Zone::Parts& parts = lobby.Build();
    parts.allDispensers = purchase;
    // The tutorial later asks the lobby for these two by item type, so both must be listed by the
    // time it is made.
    parts.dispensers = {machine, hanger};
    parts.washMachine = AddUpgrades(machine.GetObject(), site);
}

}  // namespace wardsim
