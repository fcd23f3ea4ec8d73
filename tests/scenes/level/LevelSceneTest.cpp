// What the rules rely on in the real level, and no compiler can check.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "interface/tutorial/TutorialController.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/patients/QueueManager.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Score.h"
#include "platform/base/UnknownAssets.h"
#include "platform/navigation/NavBlocker.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ShadowCasting.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprites.h"
#include "scenes/level/PlanReading.h"
#include "support/GameTest.h"
#include "world/Area.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/MoneyStackBehaviour.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kIntroSeconds = 12;
constexpr float kCharacterRadius = 1;

// From a point of the floor to the edge of an object's trigger; 0 inside it.
float GapTo(const Object& object, Vec3 point) {
    // Height is left out. A box is measured along the world's axes by its plain size, so this
    // suits triggers that are neither turned nor scaled.
    const auto& trigger = object.Get<Collider>();
    const Vec3 offset = glm::abs(Flat(point - trigger.WorldCentre()));
    if (trigger.shape != Collider::Shape::Box) return std::max(glm::length(offset) - trigger.WorldRadius(), 0.0f);
    // Beyond a corner the gap is the diagonal: for a box of 4 by 4 and an offset of 5 and 6, what
    // sticks out is 3 and 4, so the gap is 5. Inside, both are cut to 0.
    return glm::length(glm::max(offset - Flat(trigger.size) / 2.0f, Vec3(0)));
}

// Boots the game and makes purchases in the order in which a player can get to them. The buying
// helpers check on the way that each pad can be reached, so a test that calls them also tests the
// path through the level.
class LevelSceneTest : public GameTest {
protected:
    void SetUp() override {
        // Set before anything runs, so the 12 seconds of the intro already pass in steps of 0.05,
        // about 240 of them.
        frameTime = 0.05f;
        Boot();
        RunFor(kIntroSeconds);
        level = LevelController::CurrentLevel();
        lobby = level->zones[0];
    }

    // The lobby comes first in the level's zones and the rooms follow it.
    std::span<const Ref<Zone>> Rooms() const { return std::span(level->zones).subspan(1); }

    static Vec3 PadPlace(const PurchaseObject& purchase) { return purchase.Position() + purchase.PadPlace(); }
    // A room is bought at a pad in the zone before it, and the lobby's purchase case linked to the
    // room says where. The case must exist, since the result of the search is used directly. The
    // lobby's cases begin with room 2, so room 1 must not be asked for.
    Vec3 PadPlace(const Zone& room) const {
        const auto found =
            std::ranges::find_if(lobby->ZonePurchaseCases(), [&](auto& c) { return c.linkedZone == &room; });
        return found->zonePurchaseTransform->Position();
    }

    static std::vector<Vec3> Route(Vec3 from, Vec3 to) {
        NavPath path;
        NavMesh::CalculatePath(from, to, path);
        return path.corners;
    }

    // Patients arrive by 3D distance, some within 0.1.
    bool CanReach(Vec3 target) const {
        // A route can end short of its target, so having corners is not enough: the last one must
        // lie within 0.05, half of the tightest arrival distance. Height counts too, so a target
        // that floats above the floor fails even if its x and z are right.
        const auto route = Route(level->spawnPointTutorial->Position(), target);
        return !route.empty() && glm::distance(route.back(), target) < 0.05f;
    }

    // A template, so that the type of the purchase picks the right PadPlace: rooms look theirs up
    // in the lobby, other purchases add an offset to their own position. No player walks and no
    // money is paid. A pad out of reach is reported and then bought all the same, which lets the
    // rest of the sequence be checked. The 1.5 seconds give the purchase time to take effect
    // before the next route is asked for.
    template <class Purchase>
    void WalkToAndBuy(Purchase& purchase) {
        EXPECT_TRUE(CanReach(PadPlace(purchase))) << "the pad of " << purchase.GetObject().name.Text();
        purchase.OnPurchaseCompleted();
        RunFor(1.5f);
    }

    // The order matters. The counter cannot be reached before the entrance is bought, the tutorial
    // offers the next pads one by one, and the shop and the upgrade are left until it is finished.
    void BuyLobby() {
        WalkToAndBuy(*level->shopEntrance);
        WalkToAndBuy(*lobby->Counter());
        WalkToAndBuy(*lobby->AllDispensers());
        for (RoomBehaviour* room : lobby->RoomZones()->roomBehaviours) WalkToAndBuy(*room);
        TutorialController::FinishTutorial();
        WalkToAndBuy(*lobby->Shop());
        WalkToAndBuy(*lobby->Upgrade());
    }

    // Checks that the barrier really shuts the pad off, then takes it away by hand. Half a second
    // passes before the caller looks for a route through the opening.
    void PassBarrier(Object& barrier, Vec3 pad) {
        EXPECT_FALSE(CanReach(pad)) << "a pad behind its barrier";
        barrier.SetActive(false);
        RunFor(0.5f);
    }

    void BuyEverything() {
        BuyLobby();
        BuyRooms();
    }

    void BuyRooms() {
        for (Zone* room : Rooms()) {
            SCOPED_TRACE(room->ZoneName());
            // Rooms 3, 5, 7 and 9 each begin a new area: (3 - 3) / 2 gives area 0 and (9 - 3) / 2
            // gives area 3. Three steps follow one another here: the barrier hides the area's pad,
            // the area hides the room's pad, and the room hides its own inside.
            if (room->Id() >= 3 && room->Id() <= 9 && room->Id() % 2 == 1) {
                Area& area = *level->areas[(room->Id() - 3) / 2];
                PassBarrier(*area.levelUnlockZone, PadPlace(area));
                EXPECT_FALSE(CanReach(PadPlace(*room))) << "a room's pad before its area is bought";
                WalkToAndBuy(area);
            }
            if (room->LevelUnlockZone()) PassBarrier(*room->LevelUnlockZone(), PadPlace(*room));
            // A permanently opened room has nothing to buy at its door, so its chairs come next at
            // once.
            if (!room->IsPermanentOpened()) {
                EXPECT_FALSE(CanReach(room->VipWaitPosition()->Position())) << "the inside of a locked room";
                WalkToAndBuy(*room);
            }
            for (ServiceChairBehaviour* chair : room->ServiceArea()->serviceChairBehaviours) WalkToAndBuy(*chair);
            WalkToAndBuy(*room->Upgrade());
        }
    }

    // Collects the places in a zone that somebody may have to walk to. A new kind of place has to
    // be added here, or nothing checks that it can be reached.
    std::vector<Vec3> WalkTargets(const Zone& zone) const {
        std::vector<Vec3> targets;
        // Takes any number of pointers or references to things with a Position and appends them in
        // the order given.
        const auto add = [&targets](const auto&... things) { (targets.push_back(things->Position()), ...); };
        const auto addAll = [&add](const auto& things) { std::ranges::for_each(things, add); };
        add(zone.VipWaitPosition(), zone.DemoWalkPoint(), zone.Upgrade());
        addAll(zone.CashSpawnAreas());
        addAll(zone.MagnetSpawnArea());
        // The idle zone is a pair whose second value runs along z. For a zone of (2, 3) the two
        // targets are the idle point plus and minus (2, 0, 3), which are opposite corners.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 spread{zone.NurseIdleZone().x, 0, zone.NurseIdleZone().y};
            targets.push_back(zone.NurseIdlePoint()->Position() + spread * side);
        }
        targets.push_back(zone.NurseIdlePoint()->Position() - kForward * 3.0f);  // where a second one is put

        // A zone with a service area is a room and returns from inside this block. What follows
        // asks for a counter, a shop and queues, which belong to the lobby.
        if (zone.ServiceArea()) {
            add(zone.NursePad());
            addAll(zone.NursePad()->fakeNurses);
            addAll(zone.ServiceArea()->waitChairsPos);
            for (const ServiceChairBehaviour* chair : zone.ServiceArea()->serviceChairBehaviours) {
                const ServiceProvider& provider = *chair->serviceProvider;
                add(chair->standPos, chair->moneyStackBehaviour, provider.standPos, provider.takeOffPos);
            }
            return targets;
        }
        add(level->spawnPoint, zone.Spawner()->spawnPoint, zone.Spawner()->initialVisitorsSpawnPoint);
        add(zone.Counter()->staffPosition, zone.Counter()->moneyStackBehaviour, zone.Counter()->receptionistSpeedUp);
        add(zone.Shop()->staffPosition, zone.Shop()->startPosition, zone.Shop()->moneyStackBehaviour);
        targets.push_back(zone.WashMachine()->PadPlace());
        addAll(zone.Shop()->visitorPos);
        addAll(zone.RoomZones()->waitChairsPos);
        for (const RoomBehaviour* room : zone.RoomZones()->roomBehaviours) add(room->standPos);
        for (const DispenserBuilding* dispenser : zone.Dispensers()) add(dispenser->interactableZoneBehaviour);
        for (const LobbyStaffPurchaser* pad : zone.LobbyStaffPurchasers()) add(pad, pad->fakeStaff);
        for (const QueueManager* queue : {zone.RegistrationQueue(), zone.HangerQueue()}) {
            // Goes through the full capacity, since a queue that is short now may fill up later.
            for (int slot = 0; slot < queue->maxQueueSize; ++slot) targets.push_back(queue->SlotPosition(slot));
        }
        return targets;
    }

    Ref<Level> level;
    Ref<Zone> lobby;
};

TEST_F(LevelSceneTest, ZonesAreLinkedAsTheProgressionExpects) {
    constexpr int kZoneCount = kRoomCount + 1;  // and the lobby
    ASSERT_EQ(std::ssize(level->zones), kZoneCount);
    // Room 1 is in use from the start, so neither it nor the lobby needs a purchase case here.
    ASSERT_EQ(std::ssize(lobby->ZonePurchaseCases()), kZoneCount - 2);
    std::set<Item::Type> services;
    for (int id = 0; id < kZoneCount; ++id) {
        SCOPED_TRACE(id);
        const Zone& zone = *level->zones[id];
        EXPECT_EQ(zone.Id(), id);
        EXPECT_EQ(zone.IsInUse(), id <= 1);
        // The insertion fails on a duplicate, so no two zones may serve the same service.
        EXPECT_TRUE(services.insert(zone.ServiceQueue().serviceType).second);
        EXPECT_EQ(zone.TotalNumberOfNurses(), std::ssize(zone.Roster().nurseSettings));
        // The two groups have different types, and the cast gives both branches their common base.
        const StationGroup& group = id == 0 ? static_cast<StationGroup&>(*zone.RoomZones()) : *zone.ServiceArea();
        EXPECT_TRUE(group.isPermanentOpened && !group.nextGroup);
        // Opposite rooms come in pairs, 1 with 2 and 3 with 4, so an odd id looks one up and an
        // even id one down.
        if (id >= 1) EXPECT_EQ(zone.OppositeZone()->Id(), id % 2 == 1 ? id + 1 : id - 1);
        // The lobby's cases start at room 2: case 0 leads to room 2 and case 1 to room 3.
        if (id >= 2) EXPECT_EQ(lobby->ZonePurchaseCases()[id - 2].linkedZone->Id(), id);
        if (id >= 1 && id + 1 < kZoneCount) EXPECT_EQ(zone.ZonePurchaseCases().at(0).linkedZone->Id(), id + 1);
    }
    // Room 3 is the first of area 0, so the case in room 2 that leads there has to name that area
    // as well.
    EXPECT_EQ(level->zones[2]->ZonePurchaseCases()[0].linkedArea->id, 0);
    EXPECT_EQ(lobby->ServiceQueue().serviceType, Item::Type::PickClothes);
    EXPECT_EQ(lobby->Roster().nurseSettings[0].role, Item::Type::Registration);
    EXPECT_GE(std::min(lobby->CashSpawnAreas().size(), lobby->MagnetSpawnArea().size()), 4u);
}

TEST_F(LevelSceneTest, TheTutorialOffersOnePadAtATimeAndThePlotStaysShutUntilBought) {
    EXPECT_TRUE(CanReach(level->shopEntrance->moneyStackBehaviour->Position()));
    // The counter stands inside the plot, which must stay closed until the entrance is bought. The
    // entrance's own money, checked above, has to be within reach before that.
    EXPECT_FALSE(CanReach(PadPlace(*lobby->Counter())));

    for (PurchaseObject* next : std::initializer_list<PurchaseObject*>{
             level->shopEntrance, lobby->Counter(), lobby->AllDispensers(), lobby->RoomZones()->roomBehaviours[0]}) {
        auto pads = Scenes::FindAll<PurchaseAreaBehaviour>();
        // The search also returns pads that are not on offer, and these have to go before the list
        // can be compared with the one expected pad.
        std::erase_if(pads, [](const PurchaseAreaBehaviour* pad) { return !pad->IsLive(); });
        EXPECT_THAT(pads, testing::ElementsAre(next->Pad())) << next->GetObject().name.Text();
        for (const Zone* room : Rooms()) EXPECT_FALSE(room->NursePad()->nurseUpgradeOnGround->IsActive());
        WalkToAndBuy(*next);
    }
}

TEST_F(LevelSceneTest, EveryPadIsReachedInItsTurnAndEveryWalkTargetOnceAllIsBought) {
    BuyEverything();
    for (const Zone* zone : level->zones) {
        for (const Vec3& target : WalkTargets(*zone)) {
            EXPECT_TRUE(CanReach(target)) << zone->ZoneName() << " at " << target.x << ", " << target.z;
        }
    }
    for (const Area* area : level->areas) EXPECT_FALSE(area->newAreaPurchaseAreaBehaviour->IsLive());

    // Whoever stands where a station appears, or gets up from a seat, is put on the nearest floor: never on an island.
    const Vec3 southWest = level->spawnPointTutorial->Position() - Vec3(50, 0, 20);
    // Samples the floor every 2 units, up to 108 along x and 308 along z from the corner.
    for (int x = 0; x < 55; ++x) {
        for (int z = 0; z < 155; ++z) {
            const auto floor = NavMesh::NearestPoint(southWest + Vec3(x, 0, z) * 2.0f, 1);
            // Points with no floor close by are passed over. The first island ends the test, as
            // one island would otherwise be reported at many points.
            if (floor) ASSERT_TRUE(CanReach(*floor)) << "an island at " << floor->x << ", " << floor->z;
        }
    }
}

// The upward faces of what is drawn as ground, in the world's x and z, in buckets of a few units.
class GroundFaces {
public:
    // Takes a snapshot of what is drawn at this moment. A purchase that shows or hides something
    // does not change it, so a new one has to be built after each stage.
    GroundFaces() {
        for (Model* model : Model::AllLive()) {
            for (const Model::Piece& piece : model->Pieces()) {
                // A cover that is hidden must not count as ground, or the hole beneath it would go
                // unnoticed.
                if (!piece.object || !piece.object->IsActive()) continue;
                const Mat4& world = piece.object->WorldMatrix();
                const Surface& body = piece.part->GetMesh().body;
                for (const Surface::Patch& patch : body.patches) Add(body, patch, world);
            }
        }
    }

    // Looking in the point's own bucket is enough, because Add files a face under each bucket that
    // its bounding rectangle touches.
    bool Covers(Vec2 point) const {
        const auto found = buckets.find(Bucket(point));
        if (found == buckets.end()) return false;
        return std::ranges::any_of(found->second, [&](const std::array<Vec2, 3>& face) {
            // Twice the signed area of the triangle a, b and the point, so the sign tells on which
            // side of the edge the point lies. For the face (0,0), (4,0), (0,4) and the point
            // (1,1) the three values are 4, 8 and 4: one sign throughout, so it is inside.
            const auto side = [&](Vec2 a, Vec2 b) {
                return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            };
            const float ab = side(face[0], face[1]), bc = side(face[1], face[2]), ca = side(face[2], face[0]);
            // Both signs are accepted because faces may wind either way. The small tolerance keeps
            // a point on the seam between two faces from falling outside both.
            constexpr float kOnEdge = 1e-4f;
            return (ab >= -kOnEdge && bc >= -kOnEdge && ca >= -kOnEdge) ||
                   (ab <= kOnEdge && bc <= kOnEdge && ca <= kOnEdge);
        });
    }

private:
    static constexpr float kBucket = 4;
    static std::pair<int, int> Bucket(Vec2 point) {
        // Rounds down, not towards zero: x = -1 belongs to bucket -1, where a bare cast would put
        // it in bucket 0 together with x = 1.
        return {static_cast<int>(std::floor(point.x / kBucket)), static_cast<int>(std::floor(point.y / kBucket))};
    }

    void Add(const Surface& body, const Surface::Patch& patch, const Mat4& world) {
        const auto points = body.Points(patch);
        for (const Surface::Triangle& triangle : body.Triangles(patch)) {
            std::array<Vec3, 3> corners;
            for (int i = 0; i < 3; i++) corners[i] = world * Vec4(points[triangle.corners[i]].position, 1);
            const float top = std::max({corners[0].y, corners[1].y, corners[2].y});
            // A face with a corner above the ground's top is not ground. One whose normal has no
            // upward part stands upright and would shrink to a line when seen from above, covering
            // nothing.
            if (top > ShadowCasting::kGroundTop ||
                glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y == 0) {
                continue;
            }
            const std::array<Vec2, 3> face{Flat2(corners[0]), Flat2(corners[1]), Flat2(corners[2])};
            const auto [low, high] =
                std::pair(glm::min(glm::min(face[0], face[1]), face[2]), glm::max(glm::max(face[0], face[1]), face[2]));
            // A face that reaches from x = 3 to x = 9 is filed under buckets 0, 1 and 2. Filing it
            // by its corners alone would lose it in the middle one.
            for (int x = Bucket(low).first; x <= Bucket(high).first; x++) {
                for (int z = Bucket(low).second; z <= Bucket(high).second; z++) buckets[{x, z}].push_back(face);
            }
        }
    }
    static Vec2 Flat2(Vec3 point) { return {point.x, point.z}; }

    std::map<std::pair<int, int>, std::vector<std::array<Vec2, 3>>> buckets;
};

// Floors leave holes under what covers them, so a purchase that shows or hides a cover must fill or open its hole
// in the same frame: wherever the player can look, from the street to the back of the plot, the ground is whole.
TEST_F(LevelSceneTest, TheGroundHasNoHoleWhateverHasBeenBought) {
    const Vec3 start = level->spawnPointTutorial->Position();
    const auto expectWhole = [&](const char* when) {
        // Built anew at each stage, because the faces are read once, on construction.
        const GroundFaces ground;
        int holes = 0;
        // With steps of 1.37 the samples fall at changing places within tiles of a whole unit, and
        // so do not keep to their edges or their middles.
        for (float x = -60; x < 70; x += 1.37f) {
            for (float z = -25; z < 300; z += 1.37f) {
                const Vec2 point{start.x + x, start.z + z};
                // A hole is counted only if the point is not covered. The first three are reported
                // and later ones just passed over, so a missing floor does not flood the output.
                if (ground.Covers(point) || ++holes > 3) continue;
                ADD_FAILURE() << when << ": no ground at " << point.x << ", " << point.y;
            }
        }
    };
    expectWhole("at the start");
    BuyLobby();
    expectWhole("with the lobby bought");
    BuyRooms();
    expectWhole("with everything bought");
}

TEST_F(LevelSceneTest, TriggersCatchWhomTheyShouldAndNobodyElse) {
    BuyLobby();
    const Object& desk = lobby->Counter()->GetObject();
    const QueueManager& queue = *lobby->RegistrationQueue();
    EXPECT_EQ(GapTo(desk, queue.SlotPosition(0)), 0);
    // The first in the queue stands in the desk's trigger. The second must be clear of it by more
    // than two character radii, or the desk would catch two patients at once.
    EXPECT_GT(GapTo(desk, queue.SlotPosition(1)), 2 * kCharacterRadius);

    const Object& shop = lobby->Shop()->GetObject();
    for (const Object* slot : lobby->Shop()->visitorPos) {
        for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
            // A customer 2 units off the slot in any of the four directions must still be inside
            // the shop's trigger.
            EXPECT_EQ(GapTo(shop, slot->Position() + way * 2.0f), 0);
        }
    }
    EXPECT_GT(GapTo(shop, lobby->VipWaitPosition()->Position()), kCharacterRadius);

    for (const Zone* room : Rooms()) {
        const auto& chairs = room->ServiceArea()->serviceChairBehaviours;
        for (const ServiceChairBehaviour* chair : chairs) {
            const Object& pad = chair->serviceProvider->interactableZoneBehaviour->GetObject();
            for (const ServiceChairBehaviour* other : chairs) {
                const float gap = GapTo(pad, other->serviceProvider->standPos->Position());
                // A provider's trigger must hold its own standing place and lie more than 5 units
                // from those of the room's other chairs, so that a nurse at one chair does not set
                // off another.
                EXPECT_TRUE(other == chair ? gap == 0 : gap > 5) << room->ZoneName();
            }
            // A patient who steps down beside the chair stands clear of the nurse who treated it.
            const ServiceProvider& provider = *chair->serviceProvider;
            for (const Object* beside : {&*chair->standPos, &*provider.takeOffPos}) {
                EXPECT_GT(glm::distance(Flat(beside->Position()), Flat(provider.standPos->Position())),
                          2 * kCharacterRadius)
                    << room->ZoneName();
            }
        }
    }

    // A pad that played a video whenever the player came by on his rounds would be a trap.
    const Vec3 hanger = lobby->GetDispenser(Item::Type::HangedRobe)->interactableZoneBehaviour->Position();
    const std::vector rounds{lobby->Counter()->staffPosition->Position(),
                             lobby->GetDispenser(Item::Type::PickClothes)->interactableZoneBehaviour->Position(),
                             hanger,
                             lobby->RoomZones()->roomBehaviours[2]->standPos->Position(),
                             level->zones[1]->VipWaitPosition()->Position(),
                             lobby->Counter()->moneyStackBehaviour->Position()};
    std::vector videoPads{lobby->Counter()->receptionistSpeedUp->Position(), lobby->WashMachine()->PadPlace(),
                          lobby->MagnetSpawnArea()[0]->Position(), level->zones[1]->NursePad()->Position()};
    for (const LobbyStaffPurchaser* pad : lobby->LobbyStaffPurchasers()) videoPads.push_back(pad->Position());
    for (size_t leg = 0; leg < rounds.size(); ++leg) {
        // The remainder leads the last stop back to the first, so the rounds are a closed loop.
        const auto route = Route(rounds[leg], rounds[(leg + 1) % rounds.size()]);
        for (size_t i = 1; i < route.size(); ++i) {
            const Vec3 step = route[i] - route[i - 1];
            for (const Vec3& pad : videoPads) {
                // How far along this stretch the point nearest to the pad lies. With a step of
                // (10, 0, 0) and a pad at (3, 0, 5) from its start this is 30 / 100 = 0.3, and the
                // distance is 5, which passes. The clamp keeps the point on the stretch when the
                // pad lies beyond either end.
                const float along = Clamp01(glm::dot(pad - route[i - 1], step) / LengthSquared(step));
                EXPECT_GT(glm::distance(pad, route[i - 1] + step * along), 4) << "at " << pad.x << ", " << pad.z;
            }
        }
    }
}

// Secretaries differ from desk to desk, but the one who walks in to a desk is the one who then sits at it.
TEST_F(LevelSceneTest, EachDeskHasASecretaryOfItsOwn) {
    // Two figures look alike here if the four paints resolve to the same colours; their shapes are
    // not compared.
    const auto look = [](const Object& figure) {
        std::vector<uint32_t> colors;
        for (const Paint slot : {"$skin", "$hair", "$top", "$legs"}) {
            colors.push_back(figure.Get<Model>().Resolve(slot).Packed());
        }
        return colors;
    };
    std::set<std::vector<uint32_t>> looks;
    for (const Zone* zone : level->zones) {
        const SecretaryInteractionZone& desk = *zone->Upgrade();
        looks.insert(look(*desk.sittingSecretary));
        if (desk.fakeNurseChild) EXPECT_EQ(look(*desk.fakeNurseChild), look(*desk.sittingSecretary));
    }
    // Some desks may share a look: half as many looks as zones, rounded down, is enough.
    EXPECT_GE(looks.size(), level->zones.size() / 2);
}

// A blocker gives its centre and full size in the station's own space, while Bounds takes half the
// size and is moved into the world. A station may carry several blockers, so each gets a box of
// its own.
std::vector<Bounds> BlockedBy(const Object& station) {
    std::vector<Bounds> blocked;
    for (const auto& component : station.Components()) {
        if (const auto* blocker = dynamic_cast<const NavBlocker*>(component.get())) {
            blocked.push_back(Bounds{blocker->centre, blocker->size / 2.0f}.Moved(station.WorldMatrix()));
        }
    }
    return blocked;
}

// Along the floor, how far the shapes of a station's model reach out of the nearest of its blockers.
float Overhang(const Model& model, const std::vector<Bounds>& blocked) {
    // The result is the worst shape, each measured against the box that suits it best. With no
    // blockers at all, any shape yields the largest float, so a station that blocks nothing cannot
    // pass as well covered.
    float most = 0;
    const auto& parts = model.GetData().parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The first part is the model's own object, and the others are found by name.
        const Object& part = i == 0 ? model.GetObject() : model.Part(parts[i].name);
        for (const Shape& shape : parts[i].shapes) {
            const Bounds drawn = Mesh(std::span(&shape, 1)).bounds.Moved(part.WorldMatrix());
            float least = std::numeric_limits<float>::max();
            for (const Bounds& box : blocked) {
                // The reach beyond the box on either side: a shape from x = 0 to 5 over a box from
                // 0 to 4 reaches out by 1. Height is ignored. A shape laid across two boxes is
                // compared with one at a time, so it must fit a single box to give 0.
                const Vec3 out = glm::max(drawn.Max() - box.Max(), box.Min() - drawn.Min());
                least = std::min(least, std::max({out.x, out.z, 0.0f}));
            }
            most = std::max(most, least);
        }
    }
    return most;
}

// Nobody's middle passes under a chair's equipment, and no stand ring lies on blocked floor.
TEST_F(LevelSceneTest, TreatmentChairsKeepWithinWhatWalkersGoRound) {
    for (const Zone* room : Rooms()) {
        for (const ServiceChairBehaviour* chair : room->ServiceArea()->serviceChairBehaviours) {
            SCOPED_TRACE(room->ZoneName() + " " + std::to_string(chair->id));
            const std::vector<Bounds> blocked = BlockedBy(chair->GetObject());
            EXPECT_LT(Overhang(chair->graphicsObject->Get<Model>(), blocked), NavMesh::kClearance);
            const auto& ring = chair->serviceProvider->interactableZoneBehaviour->GetObject().Get<Collider>();
            for (const Bounds& box : blocked) {
                // From the nearest point of the box to the ring's centre, along the floor. Staying
                // a radius away keeps the whole ring off the box, with 0.01 to spare for rounding.
                // A centre over the box gives 0 and fails.
                const Vec3 out = glm::max(glm::abs(Flat(ring.WorldCentre() - box.centre)) - Flat(box.extent), Vec3(0));
                EXPECT_GE(glm::length(out), ring.WorldRadius() - 0.01f);
            }
        }
    }
}

TEST_F(LevelSceneTest, NoNameDangles) {
    BuyEverything();
    // Lets the finished level run for a while, so that names used only in play have a chance to
    // come up too.
    RunFor(30);

    std::vector<Name> sprites;
    for (const Image* image : Scenes::FindAll<Image>()) sprites.push_back(image->sprite);
    for (const PurchaseObject* purchase : Scenes::FindAll<PurchaseObject>())
        sprites.push_back(purchase->Caption().icon);
    for (const LevelInfos& row : level->levelUpManager->levelInfos) {
        sprites.insert(sprites.end(), row.newUnlockSprites.begin(), row.newUnlockSprites.end());
    }
    for (const Zone* zone : level->zones) {
        for (const NurseSettings& row : zone->Roster().nurseSettings) sprites.push_back(row.preview);
    }
    constexpr std::string_view kPicture = "model/";
    for (const Name sprite : sprites) {
        const std::string& text = sprite.Text();
        // A sprite name has two forms. After the prefix stands the name of a model, so "model/bed"
        // is looked up as "bed" among the models; other names must be sprites. A name that is not
        // set is passed over.
        if (text.starts_with(kPicture)) {
            EXPECT_TRUE(ModelLibrary::Get().FindModel(text.substr(kPicture.size()))) << text;
        } else if (sprite) {
            EXPECT_TRUE(Sprites::Exists(sprite)) << text;
        }
    }
    // Sounds and glyphs are looked up only when first needed.
    for (const Model* model : Scenes::FindAll<Model>()) {
        // The result is not needed. The call makes the lookup happen now, so that anything it
        // cannot find is on the list checked at the end.
        for (const ModelPart& part : model->GetData().parts) part.GetMesh();
    }
    for (const AudioSource* source : Scenes::FindAll<AudioSource>()) Score::Find(source->clip);
    EXPECT_THAT(UnknownAssets::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace wardsim
