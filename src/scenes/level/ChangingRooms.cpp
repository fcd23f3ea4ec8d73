// The lobby's changing rooms, and the seats of those who wait for a gown.
#include "core/WaitingIndicatorBehaviour.h"
#include "interface/ambient/ClothColliderManager.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/Assets.h"
#include "platform/physics/Cloth.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerFence.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/Indicators.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

// Places in a room are measured from its object's origin, which is neither the pad nor the middle
// of the cubicle.
constexpr Vec3 kPadAt{2, 0, 0};  // under the tutorial's marker
constexpr Vec3 kCubicleAt = kPadAt + Vec3(0, 0, 1.6f);
constexpr Vec2 kCubicleSize{8, 7.6f};
constexpr float kWallThickness = 0.5f;
// Patients stop 2 short of it, which is the middle.
constexpr Vec3 kStandAt = kCubicleAt + Vec3(0, 0, 1.7f);
constexpr Vec2 kCurtainSize{3.5f, 5.5f};
constexpr Vec3 kRailAt{0, 6, -3.5f};
// The player keeps out of the booth, whose walls and curtains would hide him, from its curtains back.
constexpr float kFenceFront = kCubicleAt.z + kRailAt.z;

// Hung from its outer end, towards which the clips gather it. `side` is -1 on the left and 1 on the right.
Object& AddCurtain(Object& cubicle, Name name, float side) {
    // On the left the outer end is at x = -3.5 and the sheet's middle 1.75 further in, so it
    // covers -3.5 to 0 and meets the right one at 0.
    Object& sheet = cubicle.AddChild(name, kRailAt + kRight * (side * kCurtainSize.x))
                        .AddChild("Sheet", kRight * (-side * kCurtainSize.x / 2));
    auto& cloth = sheet.Add<Cloth>();
    cloth.size = kCurtainSize;
    cloth.color = Assets::PaletteColor("yellow");

    // Hung on the cubicle and not on the sheet, so the trigger stays put while the curtain is
    // gathered. Each curtain has its own across the full width, since a manager is given one
    // cloth.
    Object& reach = cubicle.AddChild("Curtain reach", {0, 0, kRailAt.z});
    AddTrigger(reach, {kCubicleSize.x, 2});
    reach.Add<ClothColliderManager>().cloth = cloth;
    return sheet;
}

RoomBehaviour& AddRoom(Object& group, Zone& lobby, Vec3 at) {
    // `at` is where the cubicle's middle goes. For {10, 0, 20} the object lands at {8, 0, 18.4},
    // which puts the pad at {10, 0, 18.4} and the cubicle at {10, 0, 20}.
    Object& object = group.AddChild("Changing room", at - kCubicleAt);
    object.SetActive(false);
    auto& room = object.Add<RoomBehaviour>();
    room.SetCaption({"icon/gown", "Changing"});
    room.SetPadPlace(kPadAt);
    room.standPos = AddPoint(object, "Stand point", kStandAt, kFacingCamera);
    room.fx = object.AddChild("Poof", kCubicleAt + kUp * 4.0f).Add<ParticleSystem>("changingPoof");
    room.waitingIndicatorBehaviour = AddFillBar(object, kCubicleAt + kUp * 9.0f);

    // Walls are placed by their middles, half a thickness in from the outline: 3.75 to each side
    // and 3.55 back, with outer faces at 4 and 3.8. The front gets none, as the curtains hang
    // there.
    const Vec2 inside = (kCubicleSize - kWallThickness) / 2.0f;
    for (const float x : {-inside.x, inside.x})
        Block(object, {kWallThickness, kCubicleSize.y}, kCubicleAt + kRight * x);
    Block(object, {kCubicleSize.x, kWallThickness}, kCubicleAt + kForward * inside.y);
    // The fence runs from z = -1.9 to 5.4, so it is 7.3 deep about 1.75.
    const float back = kCubicleAt.z + kCubicleSize.y / 2;
    PlayerFence::AddTo(object, {kCubicleSize.x, back - kFenceFront}, {kCubicleAt.x, 0, (back + kFenceFront) / 2});

    Object& cubicle = AddProp(object, "changingRoom", kCubicleAt).GetObject();
    lobby.Build().curtains.emplace_back(AddCurtain(cubicle, "curtainL", -1));
    lobby.Build().curtains.emplace_back(AddCurtain(cubicle, "curtainR", 1));
    room.graphicsObject = cubicle;
    room.curtainAnim = cubicle.Add<Animator>("changingRoom");
    room.curtainAnim->cullRadius = 9;
    AudioSource& swish = AddSound(cubicle, "curtainSwish");
    // Plays at each clip event, whatever its name. The capture refers to the component itself, so
    // it outlasts this function but not the component.
    room.curtainAnim->onClipEvent.Add(swish, [&swish](Name /*event*/) { swish.Play(); });
    return room;
}

}  // namespace

void BuildChangingRooms(const LevelSite& site, Zone& lobby, Object& scenery) {
    const FloorPlan::Lobby& plan = site.plan.lobby;
    Object& object = lobby.GetObject().AddChild("Changing rooms");
    auto& group = object.Add<RoomZoneBehaviour>();
    group.isPermanentOpened = true;
    group.isAllowedAdOpening = false;
    // The index ties a room's place, price and id together, so the plan and the economy must list
    // the rooms in the same order.
    for (size_t i = 0; i < plan.changingRooms.size(); ++i) {
        RoomBehaviour& room = AddRoom(object, lobby, plan.changingRooms[i]);
        room.id = static_cast<int>(i);
        room.SetPrice(site.economy.changingRooms[i]);
        group.roomBehaviours.emplace_back(room);
    }

    Seats seats = AddSeats(object, scenery, plan.seats, kFacingCamera, Assets::PaletteColor("orange"));
    group.waitChairsPos = std::move(seats.approaches);
    group.sitPos = std::move(seats.sitPoints);
    lobby.Build().roomZones = group;
}

}  // namespace wardsim
