/*
 * Walks agents over floors cut by walls and obstacles, and checks arrival, avoidance, partial
 * paths and objects moved by hand. A test first places floors and blockers, then calls Rebuild,
 * which runs frames until the rebuilder is idle; after that it sends agents off and runs frames
 * until they arrive or time is up. Walls placed after that are picked up without another call to
 * Rebuild. The last test needs no scene and compares tiles cut together with the same tiles cut
 * singly.
 */
#include "platform/base/Random.h"
#include "platform/navigation/NavBlocker.h"
#include "platform/navigation/NavFloor.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/TileCutter.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

constexpr float kFloor = 0.97f;

// Gives plan coordinates the floor's height, so that distances to agents and exact comparisons of
// positions are not thrown off by y.
Vec3 At(float x, float z) { return {x, kFloor, z}; }

class NavigationTest : public AppTest {
protected:
    static Object& Floor(float x, float z, Vec2 size) {
        return NavFloor::AddTo(Object::Create("floor"), size, At(x, z)).GetObject();
    }
    static Object& Wall(float x, float z, float width, float depth) {
        Object& wall = Object::Create("wall");
        wall.SetPosition(At(x, z));
        return NavBlocker::AddTo(wall, {width, 4, depth}).GetObject();
    }
    static NavMeshAgent& Agent(Vec3 position) {
        Object& object = Object::Create("walker");
        object.SetPosition(position);
        auto& agent = object.Add<NavMeshAgent>();
        agent.stoppingDistance = 0.1f;
        return agent;
    }
    static NavMeshAgent& Walk(Vec3 from, Vec3 to) {
        NavMeshAgent& agent = Agent(from);
        agent.SetDestination(to);
        return agent;
    }
    // Measures straight to the destination, not along the path, so an agent waiting at the end of
    // a partial path has not arrived unless that end is close enough.
    static bool HasArrived(const NavMeshAgent* agent) {
        return glm::distance(agent->Position(), agent->Destination()) <= agent->stoppingDistance;
    }

    void Rebuild() {
        NavMeshRebuilder::Rebuild();
        ASSERT_TRUE(RunUntil([] { return !NavMeshRebuilder::IsBusy(); }, 5));
    }

    // Two rooms, with a door 6 wide at the origin.
    void BuildRooms() {
        // The floor spans x from -30 to 30. Each wall is 27 long, from -30 to -3 and from 3 to 30,
        // which leaves the door between them. Agents keep 1 clear of walls, so the mesh ends at z
        // = -1.5 and 1.5 along them.
        Floor(0, 0, {60, 80});
        Wall(-16.5f, 0, 27, 1);
        Wall(16.5f, 0, 27, 1);
        Rebuild();
    }

    // True only if everybody is within stopping distance in the same frame; an agent pushed off
    // its spot again counts as missing.
    bool AllArrive(const std::vector<NavMeshAgent*>& agents, float seconds) {
        return RunUntil([&] { return std::ranges::all_of(agents, HasArrived); }, seconds);
    }

    std::vector<NavMeshAgent*> SendCrowdsThroughTheDoor() {
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 40; i++) {
            const auto spot = [](float side) {
                return At(Random::Rules().Range(-12, 12), side * Random::Rules().Range(8, 20));
            };
            // Odd walkers start on the positive side and even ones on the negative, each bound for
            // the other, so two crowds of 20 meet in the door.
            const Vec3 from = spot(i % 2 ? 1 : -1);
            agents.push_back(&Walk(from, spot(i % 2 ? -1 : 1)));
        }
        return agents;
    }
};

TEST_F(NavigationTest, ArrivesWithoutOvershootAtAnySpeedAndFrameRate) {
    BuildRooms();
    for (const float framesPerSecond : {10.0f, 144.0f}) {
        for (const float speed : {4.8f, 30.0f}) {
            for (const float stoppingDistance : {0.0f, 0.1f, 2.0f}) {
                SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, " << speed << ", " << stoppingDistance);
                frameTime = 1 / framesPerSecond;
                const Vec3 target = At(-20, 10);
                NavMeshAgent& agent = Walk(At(-20, -10), target);
                agent.speed = speed;
                agent.stoppingDistance = stoppingDistance;
                // The way through the door is about 43 long: 19.9 to its near edge, 3 through it
                // and 19.9 on. The limit allows 46 plus 1.5 s, about 11 s at speed 4.8 and 3 s at
                // 30, so a detour or a long slowdown fails.
                EXPECT_TRUE(RunUntil(
                    [&] {
                        EXPECT_TRUE(NavMesh::Contains(agent.Position()));
                        // The last leg heads towards negative x, so an x below the target's means
                        // that the agent ran past it.
                        EXPECT_GE(agent.Position().x, target.x - 0.01f);
                        return agent.RemainingDistance() <= stoppingDistance && agent.Velocity() == Vec3(0);
                    },
                    46 / speed + 1.5f));
                EXPECT_LE(glm::distance(agent.Position(), target), std::max(stoppingDistance, 0.02f));
                EXPECT_LT(agent.GetObject().Forward().x, -0.5f);
                // The next agent walks the same route to the same target and must not have to
                // avoid this one.
                agent.SetActive(false);
            }
        }
    }
}

TEST_F(NavigationTest, ANewDestinationIsPendingAndDisablingForgetsEverything) {
    BuildRooms();
    NavMeshAgent& agent = Walk(At(0, -20), At(0, 20));
    EXPECT_TRUE(agent.IsPathPending());
    // Until the path is found, the remaining distance reads as huge, so a caller that compares it
    // with a stopping distance does not take the agent for arrived.
    EXPECT_GT(agent.RemainingDistance(), 1000);
    RunFor(1);
    // Setting the same destination again must keep the present path, not make it pending.
    agent.SetDestination(At(0, 20));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.RemainingDistance(), 20 - agent.Position().z, 0.01f);

    agent.isStopped = true;
    const Vec3 stoppedAt = agent.Position();
    RunFor(1);
    EXPECT_EQ(agent.Position(), stoppedAt);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath() || agent.isStopped || agent.IsOnNavMesh() || agent.SetDestination({}));
    // A seat inside the wall and above the floor. While disabled the agent stays exactly there;
    // enabled again, it goes to the nearest mesh, at z = -1.5, which is 1.1 away against 1.9 on
    // the other side.
    const Vec3 seat{10, 3, -0.4f};
    agent.GetObject().SetPosition(seat);
    Step();
    EXPECT_EQ(agent.Position(), seat);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(glm::distance(agent.Position(), At(10, -1.5f)), 0.05f);
}

TEST_F(NavigationTest, TheStoppingDistanceCountsFromATargetThatIsOffTheMesh) {
    BuildRooms();
    // The target lies in the wall and above the floor. The nearest mesh, at z = -1.5, is 1.3 away
    // on the plan and about 1.6 with the height, within the stopping distance of 2, though the
    // path itself stays partial.
    NavMeshAgent& agent = Walk(At(10, -20), At(10, -0.2f) + kUp);
    agent.stoppingDistance = 2;
    EXPECT_TRUE(AllArrive({&agent}, 4));
    EXPECT_TRUE(agent.IsPathPartial());
}

TEST_F(NavigationTest, PassesAStandingQueueWithoutTouchingOrMovingIt) {
    BuildRooms();
    std::vector<NavMeshAgent*> queue;
    for (int i = 0; i < 6; i++) {
        queue.push_back(&Agent(At(0, 12 + 3.0f * static_cast<float>(i))));
        // Every other one is disabled, so the passer has to go round both agents that are at work
        // and ones that are switched off.
        queue.back()->SetEnabled(i % 2 == 0);
    }
    NavMeshAgent& passer = Walk(At(0, 4), At(0, 36));
    float closest = 100;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto* other : queue)
                closest = std::min(closest, glm::distance(other->Position(), passer.Position()));
            return HasArrived(&passer);
        },
        5));
    EXPECT_GT(closest, 1.7f);
    for (size_t i = 0; i < queue.size(); i++) EXPECT_EQ(queue[i]->Position(), At(0, 12 + 3.0f * static_cast<float>(i)));

    passer.SetDestination(queue[3]->Position());
    EXPECT_TRUE(AllArrive({&passer}, 4)) << "even a taken spot is reached";
}

TEST_F(NavigationTest, AHeadOnPairMakesWay) {
    BuildRooms();
    NavMeshAgent &a = Walk(At(-15, 20), At(15, 20)), &b = Walk(At(15, 20), At(-15, 20));
    // Stops in the frame in which they draw level, when the gap between them is almost wholly
    // sideways and at its smallest.
    ASSERT_TRUE(RunUntil([&] { return a.Position().x >= b.Position().x; }, 3));
    EXPECT_GT(glm::distance(a.Position(), b.Position()), 1.7f);
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneDoorTheSameWayInEveryRun) {
    std::vector<Vec3> ends[2];
    for (auto& end : ends) {
        Restart();
        BuildRooms();
        const auto agents = SendCrowdsThroughTheDoor();
        // Positions are taken while the crowds are still under way and compared exactly, so any
        // difference in random draws or in the order of avoidance between the two runs shows up.
        RunFor(2.5f);
        for (const auto* agent : agents) end.push_back(agent->Position());
        EXPECT_TRUE(AllArrive(agents, 6));
    }
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(NavigationTest, WaitsAtAShutDoorAndGoesOnWhenItOpens) {
    BuildRooms();
    NavMeshAgent& agent = Walk(At(20, -30), At(10, 20));
    RunFor(1);
    // Fills the door exactly, from x = -3 to 3. The agent is already walking and gets no new
    // destination, either now or when the door opens.
    Object& door = Wall(0, 0, 6, 1);
    RunFor(6);
    EXPECT_TRUE(agent.IsPathPartial());
    EXPECT_LT(glm::distance(agent.Position(), At(10, -1.5f)), 0.1f);
    // Counts to the end of the partial path, not to the destination, which is still more than 20
    // away.
    EXPECT_EQ(agent.RemainingDistance(), 0);
    NavPath path;
    // A partial path also returns true, so only the status tells whether the target can be
    // reached.
    EXPECT_TRUE(NavMesh::CalculatePath(At(20, -30), At(10, 20), path));
    EXPECT_EQ(path.status, NavPath::Status::Partial);

    door.SetActive(false);
    EXPECT_TRUE(AllArrive({&agent}, 6));
    NavMesh::CalculatePath(At(20, -30), At(10, 20), path);
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_LE(path.corners.size(), 4);
}

TEST_F(NavigationTest, AGrowingBlockerIsCutAtRestAndPutsItsOccupantOnOpenFloor) {
    BuildRooms();
    NavMeshAgent& agent = Agent(At(26, 35));
    // Full-grown, the desk covers x from 17 to 27 and z from 27 to 37, with the agent inside. The
    // nearest floor is the strip behind it, which the two short walls close off, so the agent
    // reaches the origin only if it is put out on the room's side.
    Object& desk = Wall(22, 32, 10, 10);  // it shuts off the corner of the room
    Wall(28.5f, 28, 3, 1);
    Wall(18, 38.5f, 1, 3);
    for (int frame = 1; frame <= 24; frame++, Step()) {
        desk.SetLocalScale(static_cast<float>(frame) / 24);
        // While the desk changes size each frame, its place stays in the mesh; it is cut only
        // after it has been still for a while.
        EXPECT_TRUE(NavMesh::Contains(At(22, 32)));
    }
    RunFor(0.4f);
    EXPECT_FALSE(NavMesh::Contains(At(22, 32)));
    agent.SetDestination(At(0, 0));
    EXPECT_TRUE(AllArrive({&agent}, 8));
}

// A pile of money in front of a desk, too near it for anyone to pass between.
TEST_F(NavigationTest, WalkersGoRoundAnObstacleButReachEveryPlaceAndAnObjectMovedDirectlyGoesIn) {
    Floor(0, 0, {60, 60});
    Wall(0, 5, 6, 4);
    Object& pile = Object::Create("pile");
    pile.SetPosition(At(0, 0));
    NavObstacle::AddTo(pile, {4.2f, 3.8f});
    Wall(-10, 20, 1, 10);  // the way through a gap as wide as the pile is walled off on both sides
    Wall(10, 20, 1, 10);
    // The plug is 18 wide in an opening of 19, so it stands in the direct way to At(0, 28), which
    // must be reached all the same.
    Object& plug = Object::Create("plug");
    plug.SetPosition(At(0, 20));
    NavObstacle::AddTo(plug, {18, 4});
    Rebuild();
    // Distance on the plan to the pile's rectangle, zero anywhere inside. For example, (5.1, 5.9)
    // exceeds the half size by 3 and 4, which gives 5.
    const auto gapToPile = [](Vec3 point) {
        return glm::length(glm::max(glm::abs(OnPlan(point)) - Vec2(2.1f, 1.9f), Vec2(0)));
    };

    std::vector<NavMeshAgent*> passers;
    for (int i = 0; i < 7; i++) {
        const float x = -12 + 4.0f * static_cast<float>(i);
        passers.push_back(&Walk(At(x, -14), At(i % 2 ? 6 : -6, 6)));
        passers.push_back(&Walk(At(i % 2 ? 7 : -7, 3), At(-x, -14)));
    }
    float closest = 100;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto* agent : passers) closest = std::min(closest, gapToPile(agent->Position()));
            return std::ranges::all_of(passers, HasArrived);
        },
        8));
    EXPECT_GT(closest, 0.9f);

    // The first two places are 0.5 and 0.4 from the pile, nearer than the 0.9 that passers keep,
    // so an obstacle may bend a route but not forbid a destination.
    for (const Vec3& target : {At(2.6f, 0), At(0, -2.3f), At(0, 28)}) {
        EXPECT_TRUE(AllArrive({&Walk(At(-5, -12), target)}, 8)) << "at " << target.x << ", " << target.z;
    }
    Object& player = Agent(At(0, -6)).GetObject();
    // Ten moves of 0.6 take the player from z = -6 to the middle of the pile; avoidance does not
    // hold back an object that is moved directly.
    for (int i = 0; i < 10; i++, Step()) player.SetPosition(player.Position() + Vec3(0, 0, 0.6f));
    EXPECT_EQ(gapToPile(player.Position()), 0);
}

TEST_F(NavigationTest, RebuildsCallBackOnALaterFrameWithTheMeshUpToDate) {
    Floor(0, 0, {20, 20});
    Object &owner = Object::Create("owner"), &gone = Object::Create("gone");
    // Sent off before there is any mesh, the agent must keep its destination and set out once the
    // first build is done.
    NavMeshAgent& early = Walk({0, 0, 0}, At(5, 5));
    std::string calls;
    NavMeshRebuilder::WhenBuilt(owner, [&] { calls += "first "; });
    Step(3);
    EXPECT_FALSE(NavMeshRebuilder::IsBuilt() || early.IsOnNavMesh());
    Rebuild();
    EXPECT_TRUE(AllArrive({&early}, 2));

    // Starts at x = 10, where the first floor ends, so a straight walk to x = 100 is possible only
    // on the new mesh. That is how the callback shows which mesh it sees.
    Floor(60, 0, {100, 100});
    NavMeshRebuilder::Rebuild(gone, [&] { calls += "gone "; });
    NavMeshRebuilder::Rebuild(owner, [&] { calls += NavMesh::IsStraightWalk({}, At(100, 0)) ? "joined " : "apart "; });
    gone.Destroy();
    Step();
    // The old mesh still counts as built during a rebuild, so this callback does not wait for the
    // new one and comes before "joined". The callback whose owner was destroyed never runs.
    NavMeshRebuilder::WhenBuilt(owner, [&] { calls += "still "; });
    RunFor(1);
    EXPECT_EQ(calls, "first still joined ");
}

TEST_F(NavigationTest, AnObjectMovedDirectlySlidesAlongWallsUnlessItIsPutFarAway) {
    BuildRooms();
    frameTime = 0.1f;
    Object& player = Agent(At(6, -3)).GetObject();
    // Each move is 3 long and slants into the wall. Only the part across it is lost: x still gains
    // 8 times 1.8, while z stays at -1.5.
    for (int i = 0; i < 8; i++, Step()) player.SetPosition(player.Position() + Vec3(1.8f, 0, 2.4f));
    EXPECT_LT(glm::distance(player.Position(), At(6 + 8 * 1.8f, -1.5f)), 0.1f);
    player.SetPosition({20, 0, 30});
    Step();
    EXPECT_EQ(player.Position(), At(20, 30));
}

// Straight lines between the corners of tiles run along the seams of the mesh, where rounding does its worst.
TEST_F(NavigationTest, NobodySticksOnTheSeamsOfTheMesh) {
    Floor(-96, 0, {60, 60});
    Wall(-96, 0, 4, 4);
    Rebuild();
    const auto corner = [] {
        const int x = Random::Rules().Between(-10, -6), z = Random::Rules().Between(-2, 2);
        // Tile x = -8, z = 0 gives the middle of the wall, so that draw is moved one tile along.
        return At(12.0f * static_cast<float>(x), 12.0f * static_cast<float>(x == -8 && z == 0 ? 1 : z));
    };
    std::vector<NavMeshAgent*> agents(200);
    for (auto& agent : agents) agent = &Agent(corner());
    for (const float radius : {0.0f, 1.0f}) {
        for (auto* agent : agents) {
            agent->radius = radius;
            agent->stoppingDistance = 0.01f;
            agent->SetDestination(corner());
        }
        EXPECT_TRUE(AllArrive(agents, 15));
    }
}

TEST_F(NavigationTest, GetsRoundACornerThatItMissesByAHair) {
    Floor(0, 0, {60, 80});
    Wall(-10, -10, 20, 20);
    Wall(-10, -30, 30, 4);
    Rebuild();
    frameTime = 1.0f / 144;
    for (const float miss : {0.0005f, 0.001f, 0.002f, 0.004f, 0.009f, 0.02f}) {
        for (const Vec3& target : {At(1, -18), At(10, -36), At(-25, -25)}) {
            // With 1 kept clear of the wall, the mesh has its corner at (1, 1). The start is short
            // of it by the miss alone, so the first leg is tiny and easily lost to rounding.
            NavMeshAgent& agent = Walk(At(1 - miss, 1), target);
            EXPECT_TRUE(AllArrive({&agent}, 15)) << miss << " on the way to " << target.x;
            agent.SetEnabled(false);
        }
    }
}

TEST_F(NavigationTest, EverybodyArrivesAmongScatteredFurniture) {
    // A generator of its own with a fixed seed gives the same furniture and walkers in every run.
    Random random(7);
    Floor(-96, 0, {100, 200});
    const auto spot = [&] { return Vec3{random.Range(-145, -47), kFloor, random.Range(-99, 99)}; };
    for (int i = 0; i < 150; i++) {
        // The y of the size is no height but the turn in degrees, used for odd pieces only.
        const Vec3 place = spot(), size{random.Range(1, 14), random.Range(0, 360), random.Range(1, 4)};
        Wall(place.x, place.z, size.x, size.z).SetLocalEuler({0, i % 2 ? size.y : 0, 0});
    }
    Rebuild();
    std::vector<NavMeshAgent*> agents(100);
    for (auto& agent : agents) agent = &Agent(spot());
    NavPath path;
    for (const float framesPerSecond : {10.0f, 60.0f, 144.0f}) {
        frameTime = 1 / framesPerSecond;
        for (auto* agent : agents) {
            // A random spot may lie in furniture or in a closed pocket. The path's last corner is
            // a place that can be reached, so that becomes the destination.
            ASSERT_TRUE(NavMesh::CalculatePath(agent->Position(), spot(), path));
            agent->speed = random.Range(8, 30);
            agent->SetDestination(path.corners.back());
        }
        EXPECT_TRUE(AllArrive(agents, 45)) << framesPerSecond;
    }
}

// A level's first mesh is cut on every core at once: each tile must come out as it does alone, in its own place.
TEST(TileCutterTest, ManyTilesCutTogetherComeOutAsEachAlone) {
    // Four tiles to each side of the origin, so the floor fills all 64 tiles from -4 to 3 on both
    // axes.
    const Footprint floor{.halfSize = Vec2(4 * TileMask::kTileSize)};
    std::vector<std::pair<TileCoord, TileMask>> tiles;
    for (int z = -4; z < 4; z++) {
        for (int x = -4; x < 4; x++) {
            const TileCoord tile{x, z};
            TileMask mask;
            mask.AddFloor(tile, floor);
            mask.KeepClearOfEdges();
            // A turned blocker of its own in each, so that no two tiles are alike.
            const float turn = 0.1f * static_cast<float>(tiles.size());
            const Vec2 middle = TileMask::Bounds(tile).Centre();
            mask.CutBlocker(tile, {.centre = middle + Vec2(x, z) * 0.2f,
                                   .axis = {std::cos(turn), std::sin(turn)},
                                   .halfSize = {0.5f + 0.05f * static_cast<float>(x + 4), 0.4f}});
            tiles.emplace_back(tile, mask);
        }
    }

    const std::vector<std::vector<unsigned char>> together = CutTiles(tiles, kFloor);
    ASSERT_EQ(together.size(), tiles.size());
    for (size_t i = 0; i < tiles.size(); i++) {
        // Two empty results would also be equal, so each tile must first have produced something.
        EXPECT_FALSE(together[i].empty());
        EXPECT_EQ(together[i], CutTile(tiles[i].second, tiles[i].first, kFloor)) << "tile " << i;
    }
}

}  // namespace
}  // namespace wardsim
