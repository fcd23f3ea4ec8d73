/*
 * Drives the player through the simulated joystick and checks where he ends up, what he carries
 * and what he shows. The tests steer, step a number of frames and release, or warp his agent to a
 * chosen spot first, and then compare positions on the floor plan. The walking tests also ask the
 * navigation mesh and the blockers where he may be, so they depend on the level's layout and its
 * coordinates. Others cover the bike ride, the stack of carried items, interrupted drags and the
 * money particle.
 */
#include "core/ItemController.h"
#include "core/UpgradesController.h"
#include "interface/ambient/WheelRotation.h"
#include "operations/HoldToFill.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/navigation/NavBlocker.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/TileMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerGraphics.h"
#include "services/AdsHandler.h"
#include "support/HospitalTest.h"

namespace wardsim {
namespace {

class PlayerTest : public HospitalTest {
protected:
    void SetUp() override { BootAfterTutorial(); }

    // Returns the whole displacement of one drag. The ten frames after the release are part of it,
    // so movement that went on after letting go would show up in the result.
    Vec3 MovedBy(Vec2 deflection, int frames) {
        const Vec3 start = Player().Position();
        Steer(deflection);
        Step(frames);
        Release();
        Step(10);
        return Player().Position() - start;
    }
};

TEST_F(PlayerTest, SpeedFollowsTheDeflectionAtOnce) {
    // The distance covered in ten frames at full speed, against which the drags below are
    // measured.
    const float full = Player().MaxSpeed() * 10 * frameTime;
    EXPECT_NEAR(Player().MaxSpeed(), 16.8f, 0.01f);
    // A deflection of 0.3 lies within the dead zone and moves him not at all, 0.5 gives half the
    // speed, and 2 is held to full speed.
    EXPECT_EQ(MovedBy({0.3f, 0}, 10), Vec3(0));
    EXPECT_NEAR(MovedBy({0.5f, 0}, 10).x, full / 2, 0.01f);
    EXPECT_NEAR(MovedBy({0, 2}, 10).z, full, 0.01f);
}

TEST_F(PlayerTest, SlidesAlongWalls) {
    // He starts at z -113 and is pushed down and to the left. The wall must stop the z part before
    // -118, while the x part has to carry him on by more than 9.
    FlyTo({-118, 0.97f, -113});
    const Vec3 moved = MovedBy({-0.6f, -0.8f}, 60);
    EXPECT_GT(Player().Position().z, -118);
    EXPECT_LT(moved.x, -9);
}

// Each is a corner that the doctor used to stick in when steered as a player would, between two blockers or a blocker
// and a wall: along the wall with a little push into it, or on towards the door.
TEST_F(PlayerTest, SlidesOnOutOfTheCornersAtTheEntranceAndTheRoomsDoors) {
    // Boots again with zone 2 opened, as the corners at its door are among those tried below.
    BootAfterTutorial([] { ZoneAt(2).SetOpened(true), ZoneAt(2).SetUnlocked(true); });
    struct Corner {
        const char* what;
        Vec2 at;
        float heading;  // degrees anticlockwise from the east, as the joystick is pushed
    };
    std::vector<Corner> corners{{"behind the west door post, by its plant", {-104, -116.5}, 247.5},
                                {"behind the east door post, by its plant", {-88, -116.5}, 270},
                                {"between the wheelchair and the west plant", {-106.5, -113}, 225},
                                {"outside, between the west door post and its planter", {-101.5, -118.25}, 225},
                                {"outside, between the east door post and its planter", {-90.5, -118.25}, 315},
                                {"in the corridor, between the bench and the post", {-102.5, -50.9}, 250},
                                {"in the corridor, between the bench and the wall", {-102.5, -59.9}, 110},
                                {"in the corridor, between the plant and the post", {-89.5, -51.6}, 290},
                                {"in the corridor, between the plant and the wall", {-89.5, -55.2}, 70}};
    // Out from the corridor's wall into an east room, and north of its south wall; a west room is the mirror image.
    const Corner room[] = {{"between the plant and the door's post", {2, 22.25}, 90},
                           {"between the plant and the wall", {1.5, 25.75}, 270},
                           {"beside the door's north post, in the corridor", {-1.5, 23.5}, 290},
                           {"beside the door's south post", {1.5, 10.5}, 110}};
    for (const int id : {1, 2}) {
        const Vec3 origin = ZoneAt(id).GetObject().Position();
        // Odd ids are west rooms: x changes sign and the heading is mirrored about the north-south
        // axis. A heading of 290 becomes 180 - 290 = -110, which is 250: still southward, but
        // leaning west instead of east.
        const float side = id % 2 == 1 ? -1.0f : 1.0f;
        for (const Corner& corner : room) {
            corners.push_back({corner.what,
                               {origin.x + side * corner.at.x, origin.z + corner.at.y},
                               side > 0 ? corner.heading : 180 - corner.heading});
        }
    }
    for (const Corner& corner : corners) {
        Player().agent->Warp({corner.at.x, 0, corner.at.y});
        Step();
        // Read after a step, so that any correction the warp makes to his place is not counted as
        // movement.
        const Vec3 start = Player().Position();
        const float heading = glm::radians(corner.heading);
        Steer({std::cos(heading), std::sin(heading)});
        RunFor(1);
        Release();
        Step();
        // Full speed would take him more than 16 in this second, so 2 is a low bar that tells
        // sliding on from being stuck.
        EXPECT_GT(glm::length(Flat(Player().Position() - start)), 2)
            << corner.what << " at " << start.x << ", " << start.z;
    }
}

// From beside every edge of the floor, be it a wall or furniture, each drag towards open floor or along the edge moves
// him, and never into what he flew beside. A drag is left out only where neither it nor its neighbours an eighth of a
// turn either side has a straight way of 1.5 ahead, as in a corner. The pads that take the joystick away are put out.
TEST_F(PlayerTest, EveryDragFromBesideAWallOrBlockerMovesHimAndKeepsHimOut) {
    // Opens each zone, so that the rooms' floors and furniture are part of the search for edges.
    BootAfterTutorial([] {
        for (const Ref<Zone>& zone : TheLevel().zones) zone->SetOpened(true), zone->SetUnlocked(true);
    });
    for (HoldToFill* pad : Scenes::FindAll<HoldToFill>()) pad->GetObject().SetActive(false);
    // `kGrid` is both the spacing of the grid and how far from a grid point an edge is looked for;
    // `kOff` is how far inside the edge a drag starts; `kLeastMove` is what a drag of
    // `kDragFrames` frames must cover to count as movement.
    constexpr float kGrid = 2, kOff = 0.3f, kProbe = 1.5f, kLeastMove = 0.4f;
    constexpr float kBody = 0.5f;  // of his body that may overlap a blocker, which walkers keep 1 from
    constexpr int kDragFrames = 8;
    // The footprints are taken once, before the first drag, so the check relies on furniture
    // staying where it is during the test.
    std::vector<Footprint> blockers;
    for (const NavBlocker* blocker : Scenes::FindAll<NavBlocker>()) {
        if (blocker->IsLive())
            blockers.push_back(Footprint::OfBox(blocker->GetObject(), blocker->centre, blocker->size));
    }
    // Tests the point in the box's own axes, so that turned furniture is handled too. The box is
    // grown by `kBody` on each side, and an empty box never counts as entered.
    const auto inBlocker = [&](Vec3 at) {
        return std::ranges::any_of(blockers, [&](const Footprint& box) {
            const Vec2 local = glm::abs(box.ToLocal(OnPlan(at)));
            return !box.IsEmpty() && local.x < box.halfSize.x + kBody && local.y < box.halfSize.y + kBody;
        });
    };

    // Points 0.3 in from the floor's edge, each with the edge's outward normal, found by looking out from a grid.
    std::vector<std::pair<Vec3, Vec3>> starts;
    const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (float x = -210; x <= 20; x += kGrid) {
        for (float z = -180; z <= 240; z += kGrid) {
            const Vec3 at{x, 0, z};
            if (!NavMesh::Contains(at)) continue;
            for (const Vec3& axis : axes) {
                // A neighbour that is still on the floor means there is no edge to find this way;
                // one that is off it means that an edge lies between the two points.
                if (NavMesh::Contains(at + axis * kGrid)) continue;
                float in = 0, out = kGrid;
                // Bisection: `in` stays on the floor and `out` off it, and the midpoint replaces
                // whichever of them it agrees with. Twelve halvings narrow the gap from 2 to about
                // 0.0005.
                for (int i = 0; i < 12; i++)
                    (NavMesh::Contains(at + axis * ((in + out) / 2)) ? in : out) = (in + out) / 2;
                // The axis may meet the edge at a slant, so the true normal comes from going 0.2
                // past the edge and asking for the nearest point on the floor; the line between
                // the two is the way out.
                const Vec3 beyond = at + axis * (out + 0.2f), edge = *NavMesh::NearestPoint(beyond);
                const Vec3 outward = Normalised(Flat(beyond - edge)), start = edge - outward * kOff;
                // Where the floor is narrow, going 0.3 in can lead off it again on the other side,
                // and such a start is dropped.
                if (NavMesh::Contains(start, 0.01f)) starts.emplace_back(start, outward);
            }
        }
    }
    // Keeps the test from passing with hardly any points, should the floor lie elsewhere or the
    // grid miss it.
    ASSERT_GT(starts.size(), 500);

    int drags = 0, stuck = 0, entered = 0, interrupted = 0;
    std::vector<std::string> failures;
    for (const auto& [start, outward] : starts) {
        for (int octant = 0; octant < 8; octant++) {
            const auto compass = [](float turn) { return Vec3(std::cos(turn), 0, std::sin(turn)); };
            const float turn = glm::radians(45.0f * static_cast<float>(octant));
            const Vec3 way = compass(turn);
            // Skips drags that push into the edge. With the edge to the east, headings 0, 45 and
            // 315 go, while 90 and 270 along it and the three westward ones stay. The tolerance
            // keeps the two along the edge despite rounding in the cosine.
            if (glm::dot(way, outward) > 1e-3f) continue;
            const bool isOpen = std::ranges::any_of(std::initializer_list<float>{0, 45, -45}, [&](float aside) {
                return NavMesh::IsStraightWalk(start, start + compass(turn + glm::radians(aside)) * kProbe);
            });
            if (!isOpen) continue;
            Player().agent->Warp(start);
            // The warp needs a frame to settle, and the position after it is the one that the
            // movement is measured from.
            Step();
            const Vec3 from = Player().Position();
            if (glm::length(Flat(from - start)) > 0.05f) continue;  // a pocket, where nobody is put
            bool wentIn = false, isSteered = true;
            Steer({way.x, way.z});
            // Looked at on each frame and not just at the end, since he could cut through a
            // blocker's corner and come out again within one drag.
            for (int frame = 0; frame < kDragFrames; frame++) {
                Step();
                isSteered = isSteered && Player().IsRunning();
                wentIn = wentIn || inBlocker(Player().Position()) || !NavMesh::Contains(Player().Position());
            }
            Release();
            Step();
            // A pad that offers a video takes the joystick away: that drag is not his.
            if (!isSteered) {
                interrupted++;
                // The video card has to be gone before the next warp, or it would spoil the
                // following drags as well.
                ASSERT_TRUE(RunUntil([] { return !VideoCard::IsOpen(); }, VideoCard::kDuration + 1));
                RunFor(1);
                continue;
            }
            drags++;
            const float moved = glm::length(Flat(Player().Position() - from));
            // The two flags are added as 0 or 1, so both totals cover all counted drags even
            // though the report stops at 40 lines.
            stuck += moved < kLeastMove;
            entered += wentIn;
            if ((moved < kLeastMove || wentIn) && failures.size() < 40) {
                failures.push_back(fmt::format("{} at {:.2f}, {:.2f} dragged {} moved {:.2f}", wentIn ? "in" : "stuck",
                                               from.x, from.z, octant * 45, moved));
            }
        }
    }
    std::string report;
    for (const std::string& failure : failures) report += failure + "\n";
    EXPECT_EQ(stuck, 0) << "of " << drags << " drags from " << starts.size() << " points, " << interrupted
                        << " interrupted\n"
                        << report;
    EXPECT_EQ(entered, 0) << "of " << drags << " drags\n" << report;
    // Drags left out as interrupted must stay under one in twenty of those counted, so that
    // leaving them out cannot hollow out the test.
    EXPECT_LT(interrupted, drags / 20);
}

// Beside where it walks in, and then in the door of the room that it walks to.
TEST_F(PlayerTest, AWalkingVipShovesAsideAStandingPlayerAndIsNotHeldUp) {
    VisitorBehaviour& vip = *ZoneAt(0).Spawner()->SpawnVIP();
    Step(2);
    NavPath way;
    ASSERT_TRUE(NavMesh::CalculatePath(vip.Position(), vip.MovementTarget(), way));
    // The first corner north of z -117 is the one past the entrance. It must have a predecessor,
    // because the segment between the two is what crosses the door line.
    const auto crossing = std::ranges::find_if(way.corners, [](Vec3 corner) { return corner.z > -117; });
    ASSERT_TRUE(crossing != way.corners.begin() && crossing != way.corners.end());
    const Vec3 before = *(crossing - 1), after = *crossing;
    // Interpolates along that segment to z -117. From z -121 to -113, for example, the factor is 4
    // / 8, the middle of the segment.
    const Vec3 doorway = before + (after - before) * ((-117 - before.z) / (after.z - before.z));

    // 17 north of the room's origin is midway between the door's posts, at about 10.5 and 23.5,
    // and the target lies 8 further west, so the way leads through the player.
    const Vec3 room = ZoneAt(1).GetObject().Position() + Vec3(0, 0, 17);
    for (const auto& [stand, target] :
         {std::pair(doorway + Vec3(0.6f, 0, 0), vip.MovementTarget()), std::pair(room, room - Vec3(8, 0, 0))}) {
        Player().agent->Warp(stand);
        vip.WalkTo(target, 0, {});
        // Starts above any distance that could matter; the condition below lowers it while it
        // waits for the arrival.
        float closest = 100;
        const bool arrived = RunUntil(
            [&] {
                closest = std::min(closest, glm::length(Flat(vip.Position() - Player().Position())));
                return glm::length(Flat(vip.Position() - target)) < 0.5f;
            },
            15);
        EXPECT_TRUE(arrived) << "The VIP stopped at " << vip.Position().x << ", " << vip.Position().z;
        // He was put 0.6 beside the VIP's way or right on it, so a gap that never falls to 1.5
        // means that the two were kept apart while the VIP still arrived in time.
        EXPECT_GT(closest, 1.5f) << "by " << stand.x << ", " << stand.z;
    }
}

// Patients change there, but the booth's walls and curtains would hide him.
TEST_F(PlayerTest, KeepsOutOfAChangingBooth) {
    const Vec3 inside = ZoneAt(0).RoomZones()->roomBehaviours[0]->standPos->Position();
    // Starts 8 south of the spot where patients stand and pushes straight at it. The closest
    // approach is recorded on each frame, so a brief entry would be caught too.
    FlyTo(inside - Vec3(0, 0, 8));
    float nearest = 100;
    Steer({0, 1});
    for (int frame = 0; frame < 60; frame++) {
        Step();
        nearest = std::min(nearest, glm::length(Flat(Player().Position() - inside)));
    }
    Release();
    Step();
    EXPECT_GT(nearest, 5);
    EXPECT_LT(MovedBy({0, -1}, 20).z, -3);  // and he leaves as freely
}

TEST_F(PlayerTest, DisablingTheJoystickStopsADrag) {
    Steer({1, 0});
    Step(5);
    // There is no release here: the drag is still held when the joystick is disabled. Neither the
    // disabled frames nor the five after enabling it again may move him, so the old drag must not
    // resume, while a new one works at once.
    Page().DisableJoystick();
    const Vec3 stopped = Player().Position();
    Step(5);
    Page().EnableJoystick();
    Step(5);
    EXPECT_EQ(Player().Position(), stopped);
    EXPECT_GT(MovedBy({1, 0}, 5).x, 1);
}

TEST_F(PlayerTest, RideEndsWhereItBeganAndKeepsAnUpgrade) {
    // The graphics' height before the ride is the reference for the height after it.
    const Vec3 hover = Player().Graphics().GetObject().LocalPosition();
    auto& upgrade = *UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed);
    Player().SpeedBikeRewardedAdSuccess();
    // The upgrade is bought in the middle of the ride. Ending the ride by putting back a speed
    // remembered from its start would lose it.
    upgrade.UpgradeStage();
    Player().SpeedBikeEnded();
    // Ending twice must be harmless: a second undoing of the ride would shift the height or the
    // speed once more.
    Player().SpeedBikeEnded();

    EXPECT_NEAR(Player().Graphics().GetObject().LocalPosition().y, hover.y, 1e-4f);
    EXPECT_FALSE(Player().Graphics().walkTrail->IsActive());
    // The speed is to be the upgraded stage's alone, with nothing of the ride left in it. By the
    // same factor, the 16.8 before any upgrade stands for a stage speed of 6.
    EXPECT_FLOAT_EQ(Player().MaxSpeed(), upgrade.GetCurrentStage().playerMovementSpeed * 2.8f);
}

TEST_F(PlayerTest, StackClosesItsGapsAndEmptiesCompletely) {
    constexpr Item::Type kGown = Item::Type::PickClothes;
    // The height of one gown, the unit in which the gaps are measured below.
    const float step = ItemController::GetItem(kGown)->modelHeight;
    // The robe goes in first, at the bottom, and three items fill the stack.
    for (const Item::Type type : {Item::Type::HangedRobe, kGown, kGown}) Player().PickItem(type, {});
    EXPECT_FALSE(Player().HasFreeSpace());
    EXPECT_TRUE(Page().DropButtonObject()->IsActive());

    Player().RemoveItem(Item::Type::HangedRobe);
    // With the robe gone, the second gown has to sit one gown's height up, and the whole stack is
    // two high. A gap left by the robe would show in both figures.
    EXPECT_FLOAT_EQ(Player().Carried().Items()[1].storageObject->LocalPosition().y, step);
    EXPECT_FLOAT_EQ(Player().Carried().Height(), 2 * step);

    // Kept so that the gown itself can still be examined after it has left the stack.
    const Ref<Object> gown = Player().Carried().Items()[0].itemObject;
    Player().RemoveItems(true);
    EXPECT_FALSE(gown->IsActiveSelf());
    RunFor(0.5f);
    EXPECT_EQ(Player().Carried().Count(), 0);
    EXPECT_FALSE(Player().Carried().hands.IsEnabled());
}

TEST_F(PlayerTest, TheBikesWheelsTurnOnlyWhileItIsSteered) {
    Page().GetPowerUpWithoutAd();
    const Object& wheel = *Player().GetObject().FindInChildren<WheelRotation>()->lWheel;
    // A push of 0.2 is within the joystick's dead zone, so the bike stands still and its wheels
    // must too.
    for (const auto& [push, turns] : {std::pair(1.0f, true), {0.2f, false}}) {
        Steer({push, 0});
        // Two frames let the new push take effect, and then the rotation is compared across a
        // single frame.
        Step(2);
        const Quat before = wheel.LocalRotation();
        Step();
        EXPECT_EQ(wheel.LocalRotation() != before, turns);
    }
}

TEST_F(PlayerTest, NoDragOutlastsTheFocusOrAVideo) {
    const Action interruptions[] = {[&] { app->SetFocused(false); },
                                    [&] {
                                        AdsHandler::ShowRewardedVideo(Player(), {});
                                        WatchVideo();
                                    }};
    for (const Action& interrupt : interruptions) {
        // Each interruption gets a drag of its own, and the assertion shows that he was running,
        // so a standstill left over from the round before cannot pass for a stop.
        Steer({1, 0});
        Step(3);
        ASSERT_TRUE(Player().IsRunning());
        interrupt();
        Step();
        EXPECT_FALSE(Player().IsRunning());
    }
}

// A VIP's bill of 40 replays the money particle 400 times: throughout the second after it, never before 0.4 s.
TEST_F(PlayerTest, AMoneyShowerReplaysTheParticleFromNearlyHalfASecondToASecondOn) {
    const ParticleSystem& particle = *Player().moneyPickUpParticleSystem;
    const double start = Time::Now();
    Player().PlayMoneyShower(400);
    std::vector<double> replays;
    double lastPlayed = particle.PlayedAt();
    for (int frame = 0; frame < 90; frame++) {
        Step();
        // `std::exchange` stores the latest time of play and hands back the previous one, so a
        // replay is recorded on the frame where the two differ. Several replays within a frame
        // count as one.
        if (particle.PlayedAt() != std::exchange(lastPlayed, particle.PlayedAt()))
            replays.push_back(lastPlayed - start);
    }
    ASSERT_FALSE(replays.empty());
    EXPECT_GE(replays.front(), 0.4);
    EXPECT_LE(replays.back(), 1.0 + frameTime);
    // The particle is seen at most once a frame, so the bound comes from the frames and not from
    // the 400. At 60 frames a second it is 36 - 2 = 34, the 2 allowing for rounding at both ends.
    EXPECT_GE(std::ssize(replays), 0.6 / frameTime - 2);  // on every frame of those 0.6 s
}

}  // namespace
}  // namespace wardsim
