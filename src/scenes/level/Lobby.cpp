// Zone 0. Patients come in at the front, queue at the reception, fetch a gown at the back on the right, change at the
// back on the left, and go on up the corridor between the two.
#include "interface/tutorial/ClothChangerTutorial.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/patients/QueueManager.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "platform/base/Assets.h"
#include "scenes/level/Doors.h"
#include "scenes/level/Floors.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/level/Walls.h"
#include "scenes/templates/Pickups.h"
#include "world/Level.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kSpawnScatter = 1.5f;
constexpr float kEntrancePostsApart = 13.6f;  // as the model has them
constexpr float kEntrancePostWidth = 1.6f;
constexpr Vec2 kIdleSpread{0.4f, 0.4f};  // the receptionist's too, who has a desk just in front of her

// Gathers the covers of rugs, props and mat before the floor is made, since the floor is cut once.
// The rugs and props themselves are added later by BuildLobby from the same lists of the plan, and
// have to match, or a hole would stay open.
void BuildShell(Object& scenery, const FloorPlan& floorPlan) {
    const FloorPlan::Building& plan = floorPlan.building;
    const float front = plan.lobby.from;
    const float back = plan.lobby.to;
    const Color trim = Assets::PaletteColor("teal");
    Covers covers;
    AddCovers(covers, floorPlan.lobby.rugs);
    for (const FloorPlan::Prop& prop : floorPlan.lobby.props) AddCovers(covers, prop);
    AddCovers(covers, EntranceMat(plan));
    AddCheckedFloor(scenery, plan.width, plan.lobby,
                    {Assets::PaletteColor("lobbyFloor"), Assets::PaletteColor("lobbyFloorDark"),
                     Assets::PaletteColor("lobbyFloorBorder")},
                    covers);
    AddWalkableFloor(scenery, plan.width, plan.lobby);

    // The front wall stops 1 short of the entrance on either side: with an entrance from -4 to 4
    // it leaves -5 to 5 open. The back wall leaves the corridor's width free, and what hangs on it
    // is measured from the corridor's edges, so it moves with them.
    Walls(scenery, trim)
        .Across({plan.width.from, plan.entrance.from - 1}, front, Walls::kLow)
        .Across({plan.entrance.to + 1, plan.width.to}, front, Walls::kLow)
        .Along(plan.width.from, plan.lobby, Walls::kOuter)
        .Along(plan.width.to, plan.lobby, Walls::kOuter)
        .Across({plan.width.from, plan.corridor.from}, back, Walls::kTall)
        .Across({plan.corridor.to, plan.width.to}, back, Walls::kTall)
        .Hang("window", plan.corridor.from - 4.6f, back)
        .Hang("landscapePicture", plan.corridor.from - 12.6f, back)
        .Hang("window", plan.corridor.from - 20.6f, back)
        .Hang("wallClock", plan.corridor.to + 9.6f, back)
        .Hang("window", plan.corridor.to + 4.6f, back)
        .Hang("window", plan.corridor.to + 19, back)
        .Build();

    const Vec3 entrance{plan.entrance.Middle(), 0, front};
    Object& posts = AddProp(scenery, "entrancePosts", entrance).GetObject();
    // The blocks sit 6.8 either side of the middle, as the model's posts do. They take no account
    // of the entrance's width in the plan, so a new model needs new constants.
    for (const float side : {-1.0f, 1.0f})
        Block(posts, Vec2(kEntrancePostWidth), kRight * (side * kEntrancePostsApart / 2));
    // The same mat that was counted as a cover above, so hole and model share one place.
    const FloorPlan::Prop mat = EntranceMat(plan);
    AddProp(scenery, mat.model, mat.at);
    AddSwingDoors(scenery.AddChild("Entrance", entrance), "entranceDoor", plan.entrance.Length(), 7);
}

// The step leads from one patient to the next, away from the head, so the queue faces the other
// way: with a step of (0, 0, -2) it looks along +z.
QueueManager& AddQueue(Object& lobby, Name name, const FloorPlan::Queue& plan) {
    Object& object = lobby.AddChild(name, plan.head);
    object.SetLocalRotation(LookRotation(-plan.step));
    auto& queue = object.Add<QueueManager>();
    queue.queueOffset = plan.step;
    queue.maxQueueSize = plan.slots;
    return queue;
}

void AddPatients(Zone& lobby, const FloorPlan& plan) {
    Object& object = lobby.GetObject();
    Zone::Parts& parts = lobby.Build();
    parts.registrationQueue = AddQueue(object, "Registration queue", plan.lobby.registrationQueue);
    parts.hangerQueue = AddQueue(object, "Gown queue", plan.lobby.gownQueue);
    // Reads back the gown queue through the zone, so it must follow the line that sets it.
    parts.serviceQueue = {Item::Type::PickClothes, lobby.HangerQueue()};
    parts.vipWaitPosition = AddPoint(object, "VIP point", plan.lobby.vipPoint, kFacingCamera);
    parts.specialVipWaitPosition = lobby.VipWaitPosition();

    auto& spawner = object.Add<AnimalSpawner>();
    spawner.spawnPoint = AddPoint(object, "Patients' start", plan.street.patientStart, 90);
    spawner.initialVisitorsSpawnPoint = AddPoint(object, "First patients' start", plan.street.firstPatientsStart);
    spawner.spawnRadius = kSpawnScatter;
    parts.animalSpawner = spawner;
}

void AddStaff(Zone& lobby, const LevelSite& site) {
    const Economy& economy = site.economy;
    // The roster comes first, as the number of nurses is counted from it, 2 here.
    lobby.Roster().nurseSettings = {
        {economy.receptionist.price, economy.receptionist.name, "model/receptionistPortrait", Item::Type::Registration},
        {economy.washer.price, economy.washer.name, "model/washerPortrait", Item::Type::PickClothes}};
    Zone::Parts& parts = lobby.Build();
    parts.totalNumberOfNurses = static_cast<int>(lobby.Roster().nurseSettings.size());
    parts.nurseIdlePoint = AddPoint(lobby.GetObject(), "Idle point", site.plan.lobby.washerIdle, kFacingCamera);
    parts.nurseIdleZone = kIdleSpread;
    // Borrows the VIP point, so AddPatients has to run before this.
    parts.demoWalkPoint = lobby.VipWaitPosition();

    SecretaryInteractionZone& desk = BuildHrDesk(lobby, site.plan.lobby.desk, /*secretaryWalksIn=*/false);
    // BuildHrDesk leaves price and stars to its caller, so they are set here.
    desk.SetPrice(economy.lobbyDesk);
    desk.starsGrantedAmount = economy.stars.desk;
    BuildLobbyStaffPads(site, lobby);
    lobby.GetObject().Add<ClothChangerTutorial>();
}

}  // namespace

// The lobby's object keeps the ground's origin, so places from the plan serve as they are for its
// children. The rules hang under this object and the looks of the shell under the scenery.
void BuildLobby(const LevelSite& site, Object& scenery) {
    Object& object = site.ground.AddChild("Lobby");
    auto& lobby = object.Add<Zone>();
    Zone::Parts& parts = lobby.Build();
    parts.zoneName = "Lobby";
    parts.isPermanentOpened = true;
    parts.purchaseZoneColor = kWhite;
    parts.cashSpawnAreas = {AddCashPickup(object, site.plan.lobby.cash)};
    parts.magnetSpawnArea = {AddMagnetPickup(object, site.plan.lobby.magnet)};
    // Sets the list anew with the lobby at index 0, where the tutorial looks for it, so it must
    // come before any other zone is added.
    site.level.zones = {lobby};

    BuildShell(scenery, site.plan);
    AddRugs(scenery, site.plan.lobby.rugs);
    AddProps(scenery, site.plan.lobby.props);
    AddFills(scenery, site.plan.lobby.fills);
    AddPatients(lobby, site.plan);
    BuildReceptionDesk(site, lobby);
    BuildLaundry(site, lobby);
    BuildChangingRooms(site, lobby, scenery);
    BuildShop(site, lobby, scenery);
    AddStaff(lobby, site);
}

}  // namespace wardsim
