/*
 * Builds double doors from two hinges set at the ends of a doorway, each with a leaf that reaches
 * the middle. Swing doors get one trigger and hand their hinges to a DoorBehaviour. Room doors get
 * solid, hinged leaves to be pushed, with the trigger and sound under the zone but the leaves and
 * music under the scenery.
 */
#include "scenes/level/Doors.h"

#include "interface/ambient/SceneHooks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingedDoor.h"
#include "scenes/level/Props.h"
#include "world/DoorBehaviour.h"
#include "world/PhysicsDoorBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kLeft = -1;
constexpr float kRightSide = 1;

// The leaf is the hinge's only child, turned to reach the middle.
Object& AddHinge(Object& doorway, Name leafModel, float side, float width) {
    // For a width of 6 the hinges stand at x = -3 and 3.
    Object& hinge = doorway.AddChild("Hinge", kRight * (side * width / 2));
    AddProp(hinge, leafModel, {}, side == kLeft ? 0 : 180);
    return hinge;
}

HingedDoor& AddPushedLeaf(Object& doorway, float side, float width, Color trim) {
    Object& hinge = AddHinge(doorway, "roomDoor", side, width);
    hinge.Child(0).Get<Model>().SetSlot("trim", trim);
    auto& door = hinge.Add<HingedDoor>();
    // Signed, as it points from the hinge to the middle: 3 for the left leaf of a doorway 6 wide,
    // -3 for the right. The box is centred on half of it.
    door.width = -side * width / 2;
    Collider::AddBox(hinge, {width / 2, 3, 0.4f}, {door.width / 2, 1.5f, 0}).isTrigger = false;
    return door;
}

// It reaches the room's own walls, so that neighbours are seldom heard together.
AudioSource& AddRoomMusic(Object& scenery, Vec3 at) {
    auto& music = scenery.AddChild("Room music", at).Add<AudioSource>();
    music.clip = "wardMonitor";
    music.loop = true;
    music.maxDistance = 30;
    return music;
}

}  // namespace

DoorBehaviour& AddSwingDoors(Object& doorway, Name leafModel, float width, float reach) {
    auto& doors = doorway.Add<DoorBehaviour>();
    doors.leftDoorTransform = AddHinge(doorway, leafModel, kLeft, width);
    doors.rightDoorTransform = AddHinge(doorway, leafModel, kRightSide, width);
    doors.openSound = AddSound(doorway, "doorSwing");
    // With a reach of 4 it is 8 deep about z = -2, so from -6 to 2.
    AddTrigger(doorway, {width, 2 * reach}, {0, 0, -reach / 2});
    return doors;
}

void AddRoomDoors(Zone& room, Object& scenery, Vec3 at, float width, Color trim, Vec3 middle) {
    Object& object = room.GetObject().AddChild("Doors", at);
    // Long along z, since this object is not turned as the doorway below is.
    AddTrigger(object, {1, width});
    auto& doors = object.Add<PhysicsDoorBehaviour>();
    const Ref<AudioSource> swing = AddSound(object, "doorSwing");
    object.Add<PlayerTrigger>().onTriggerEnter = [swing] { swing->Play(); };
    (middle.x < at.x ? doors.leftRoomMusic : doors.rightRoomMusic) = AddRoomMusic(scenery, middle);

    Object& doorway = AddPoint(scenery, "Doorway", at, 90);
    doors.leftDoorRigidbody = AddPushedLeaf(doorway, kLeft, width, trim);
    doors.rightDoorRigidbody = AddPushedLeaf(doorway, kRightSide, width, trim);
    // Found through the leaves, so those must be set first.
    doors.leftDoorCollider = doors.leftDoorRigidbody->GetObject().Get<Collider>();
    doors.rightDoorCollider = doors.rightDoorRigidbody->GetObject().Get<Collider>();
    room.Build().physicsDoorBehaviour = doors;
}

}  // namespace wardsim
