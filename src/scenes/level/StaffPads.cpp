// The pads that hire staff for a video. Each shows itself when its turn comes, with whoever it hires waving beside it.
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/NurseSettings.h"
#include "operations/staff/NurseZoneSettings.h"
#include "platform/ui/Image.h"
#include "scenes/characters/StaffTemplates.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/Pads.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kStandInAt{0, 0, 4};

// The figure hangs under the pad, so it appears and goes with it. A caller that gives no look gets
// look 0.
Object& AddStandIn(Object& pad, Item::Type role, int look = 0) {
    Object& standIn = AddPoint(pad, "Stand-in", kStandInAt, kFacingCamera);
    BuildStandInNurse(standIn, role, look);
    return standIn;
}

// Two objects, one in the other: the outer carries the purchaser and stays active, the inner holds
// the pad and the figure and starts hidden. The purchaser needs to be awake to show the pad. Its
// price, kind of staff and stars are not set here, so the caller must fill them in on the returned
// reference.
LobbyStaffPurchaser& AddLobbyPad(Zone& lobby, Vec3 at, Item::Type role, const PadCaption& caption) {
    Object& object = lobby.GetObject().AddChild("Hire pad", at);
    Object& padObject = object.AddChild("Pad");
    padObject.SetActive(false);
    const VideoPurchasePad pad = BuildVideoPurchasePad(padObject, caption);

    auto& purchaser = object.Add<LobbyStaffPurchaser>();
    purchaser.caption = caption;
    purchaser.purchaseAreaBehaviour = pad.pad;
    purchaser.fillImage = pad.fill;
    purchaser.fakeStaff = AddStandIn(padObject, role);
    lobby.Build().lobbyStaffPurchasers.emplace_back(purchaser);
    return purchaser;
}

}  // namespace

void BuildLobbyStaffPads(const LevelSite& site, Zone& lobby) {
    const FloorPlan::Lobby& plan = site.plan.lobby;
    // The lobby's list of purchasers grows in the order of these calls, the receptionist before
    // the washer.
    auto& receptionist = AddLobbyPad(lobby, plan.receptionistPad, Item::Type::Registration, {"icon/hire", "Reception"});
    receptionist.lobbyStaffType = LobbyStaffType::Receptionist;
    receptionist.priceAmount = site.economy.receptionist.price;

    auto& washer = AddLobbyPad(lobby, plan.washerPad, Item::Type::PickClothes, {"icon/hire", "Washer"});
    washer.lobbyStaffType = LobbyStaffType::ClothWasher;
    washer.priceAmount = site.economy.washer.price;

    receptionist.starsGrantedAmount = washer.starsGrantedAmount = site.economy.stars.lobbyHire;
}

// Call it only when the room's roster and service queue are filled in. Both are read here and not
// looked at again, so with an empty roster the pad would have no figures.
void BuildNursePad(Zone& room, Vec3 at) {
    Object& object = room.GetObject().AddChild("Nurse pad", at);
    const VideoPad pad = AddVideoPad(object, {}, {"icon/nurse", "Nurse"});

    auto& nursePad = object.Add<NursePurchaseOnGround>();
    nursePad.zone = room;
    nursePad.nurseUpgradeOnGround = pad.object;
    nursePad.fillImage = pad.fill;
    nursePad.interactableZoneBehaviour = pad.standPad;
    // One figure for each row of the roster, in the same order, so that index i is the same nurse
    // in both. All stand on one spot, and would overlap if shown together.
    for (const NurseSettings& row : room.Roster().nurseSettings) {
        nursePad.fakeNurses.emplace_back(AddStandIn(pad.object, room.ServiceQueue().serviceType, row.look));
    }

    // Both pictures are parts of a single badge model, one for hiring and one for speeding up.
    const Model& badge = AddProp(pad.object, "nursePadBadge");
    nursePad.unlockNurseImage = badge.Part("hire");
    nursePad.speedUpNurseImage = badge.Part("speed");
    // The room's builder finds the pad through this link when it moves it under the open room.
    room.Build().nursePurchaseOnGround = nursePad;
}

}  // namespace wardsim
