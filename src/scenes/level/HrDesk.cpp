/*
 * Builds the counter where a zone's secretary sits, as a holder with the desk object below it,
 * which starts switched off. The holder carries SecretaryBehaviour, and the desk its interaction
 * zone, collider and looks. The two are linked through the zone at the end.
 */
#include "operations/staff/SecretaryBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "platform/physics/Collider.h"
#include "scenes/characters/StaffTemplates.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

// From the ring. The ring is the station's own place, since the pad, the markers and the path line all go there.
constexpr Vec3 kDeskAt{0, 0, 5};
constexpr Vec3 kSeatAt{0, 0, 3};  // from the desk
constexpr float kRingRadius = 1.8f;

}  // namespace

SecretaryInteractionZone& BuildHrDesk(Zone& zone, Vec3 at, bool secretaryWalksIn) {
    // Backs off by kDeskAt so that the desk's model, not the ring, lands on the given place: for z
    // 10 the ring is at 5 and the desk at 10.
    Object& holder = zone.GetObject().AddChild("HR desk", at - kDeskAt);
    Object& object = holder.AddChild("Desk");
    object.SetActive(false);
    auto& desk = object.Add<SecretaryInteractionZone>();
    desk.SetCaption({"icon/hire", "HR Counter"});
    Collider::AddSphere(object, kRingRadius, kUp);
    Block(object, {7, 6}, kDeskAt + kForward * 1.4f);

    const Model& ring = AddProp(object, "hrRing");
    desk.fillTransform = ring.Part("fill");
    desk.upgradeText = ring.Part("ready");
    desk.lockObject = ring.Part("lock");

    desk.graphicsObject = AddProp(object, "hrDesk", kDeskAt).GetObject();
    desk.sittingSecretary = AddPoint(*desk.graphicsObject, "Secretary", kSeatAt, kFacingCamera);
    const Slots look = SecretaryLook(zone.Id());
    BuildSeatedSecretary(*desk.sittingSecretary, look);
    if (secretaryWalksIn) {
        desk.isFakeNurse = true;
        // Hangs from the holder, not the desk, so switching the desk on or off does not touch it.
        // It has the seated secretary's place, z 8 from the holder.
        desk.fakeNurse = AddPoint(holder, "Arriving secretary", kDeskAt + kSeatAt, kFacingCamera);
        desk.fakeNurse->SetActive(false);
        desk.fakeNurseChild = BuildWalkInNurse(*desk.fakeNurse, look);
    }

    zone.Build().secretaryBehaviour = holder.Add<SecretaryBehaviour>();
    zone.Secretary()->secretaryInteractionZone = desk;
    return desk;
}

}  // namespace wardsim
