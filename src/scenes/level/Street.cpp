// Everything outside the plot: lawn, pavements, two roads and what stands along them.
#include "platform/audio/AudioSource.h"
#include "platform/render/ModelBuilder.h"
#include "scenes/level/Floors.h"
#include "scenes/level/Grove.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/Props.h"
#include "world/Level.h"

namespace wardsim {
namespace {

using Span = FloorPlan::Span;

// Beyond what the widest window sees from anywhere that the camera goes.
constexpr Span kWorldX{-340, 150};
constexpr Span kWorldZ{-230, 310};

constexpr float kMainPavement = 9;
constexpr float kSidePavement = 4;
constexpr float kForecourtMargin = 6.5f;  // on each side of the entrance
// Three levels keep flat surfaces apart: lawns and roads at -0.04, road markings at -0.01 and
// paving at 0. At one height they would flicker through each other.
constexpr float kGroundLevel = -0.04f;    // under the floors and the paving
constexpr float kMarkingLevel = -0.01f;

// Holes are in the street's x and z.
void AddSurface(Object& parent, Span x, Span z, float y, float tile, Paint paint, Paint paint2,
                std::span<const Rect> holes = {}) {
    Model::Attach(parent.AddChild("Surface"),
                  ModelBuilder().Checker(Middle(x, z, y), Extent(x, z), tile, paint, paint2, holes).Build());
}

// Paving before the entrance, from the pavement to the lobby.
std::pair<Span, Span> Forecourt(const FloorPlan& plan) {
    // The lawn's hole and the paving itself both take their rectangle from here, so they cannot
    // drift apart.
    const Span entrance = plan.building.entrance;
    return {{entrance.from - kForecourtMargin, entrance.to + kForecourtMargin},
            {plan.street.road.to + kMainPavement, plan.building.lobby.from}};
}

// In pieces round the plot and the roads, and with a hole under the forecourt, so that no pixel is painted twice.
void AddLawns(Object& street, const FloorPlan& plan) {
    const FloorPlan::Building& building = plan.building;
    // The main road's pavement ends where this begins. The side road runs only to this side of the
    // main road, so the lawns here are cut round it.
    const Span north{plan.street.road.to + kMainPavement, kWorldZ.to};
    const auto lawn = [&](Span x, Span z, std::span<const Rect> holes = {}) {
        AddSurface(street, x, z, kGroundLevel, 16, "grass", "grass*0.975", holes);
    };
    lawn({kWorldX.from, building.width.from}, north);
    Covers paved;
    const auto [forecourtX, forecourtZ] = Forecourt(plan);
    AddCover(paved, forecourtX, forecourtZ);
    // The strip between the pavement and the lobby, with the forecourt cut out.
    lawn(building.width, {north.from, building.lobby.from}, paved);
    lawn(building.width, {building.Back(), north.to});
    lawn({building.width.to, plan.street.sideRoad.from - kSidePavement}, north);
    lawn({plan.street.sideRoad.to + kSidePavement, kWorldX.to}, north);
    // South of the main road there is neither plot nor side road, so one piece spans the whole
    // width.
    lawn(kWorldX, {kWorldZ.from, plan.street.road.from - kSidePavement});
}

// Pavements are split so that they do not overlap: the main one breaks off at the side road, and
// those of the side road start at its far edge. The one on the south runs through.
void AddPavements(Object& street, const FloorPlan& plan) {
    const Span road = plan.street.road;
    const Span side = plan.street.sideRoad;
    const Span main{road.to, road.to + kMainPavement};
    const auto paving = [&](Span x, Span z, float tile) {
        AddSurface(street, x, z, 0, tile, "pavement*1.2", "pavement");
    };
    // Tiles of 4.5 make two whole rows over a width of 9. The narrower pavements use one row of 4.
    paving({kWorldX.from, side.from}, main, kMainPavement / 2);
    paving({side.to, kWorldX.to}, main, kMainPavement / 2);
    paving(kWorldX, {road.from - kSidePavement, road.from}, kSidePavement);
    paving({side.from - kSidePavement, side.from}, {main.to, kWorldZ.to}, kSidePavement);
    paving({side.to, side.to + kSidePavement}, {main.to, kWorldZ.to}, kSidePavement);
    ModelBuilder forecourt;
    AddForecourt(forecourt, plan, false);
    Model::Attach(street.AddChild("Forecourt"), forecourt.Build());

    ModelBuilder kerbs;
    // A kerb is passed as a line, with one span of no length. The 0.7 gives it its width, and also
    // carries it 0.35 past each end, so that kerbs meeting at a corner close it.
    const auto kerb = [&](Span x, Span z) {
        kerbs.Box(Middle(x, z, 0.05f), {x.Length() + 0.7f, 0.4f, z.Length() + 0.7f}, "white", 0.15f).WithoutShadow();
    };
    const Span crossing = plan.street.crossing;
    // The gaps are the crossing and the mouth of the side road. This takes the crossing to lie
    // west of the side road; otherwise the middle piece would have a negative length.
    for (const Span x : {Span{kWorldX.from, crossing.from}, Span{crossing.to, side.from}, Span{side.to, kWorldX.to}}) {
        kerb(x, {road.to, road.to});
    }
    kerb(kWorldX, {road.from, road.from});
    for (const float x : {side.from, side.to}) kerb({x, x}, {road.to, kWorldZ.to});
    Model::Attach(street.AddChild("Kerbs"), kerbs.Build());
}

void AddRoads(Object& street, const FloorPlan::Street& plan) {
    constexpr float kDash = 5;
    constexpr float kStripe = 1.4f;
    // The side road begins at the main road's edge, so the two surfaces do not overlap.
    const Span sideLength{plan.road.to, kWorldZ.to};
    const Span ambulanceLane = plan.AmbulanceLane();
    ModelBuilder roads;
    roads.Plane(Middle(kWorldX, plan.trafficLanes, kGroundLevel), Extent(kWorldX, plan.trafficLanes), "road");
    roads.Plane(Middle(kWorldX, ambulanceLane, kGroundLevel), Extent(kWorldX, ambulanceLane), "road*1.12");
    roads.Plane({kWorldX.Middle(), kMarkingLevel, ambulanceLane.from}, {kWorldX.Length(), 0.6f}, "yellow");
    roads.Plane(Middle(plan.sideRoad, sideLength, kGroundLevel), Extent(plan.sideRoad, sideLength), "road*1.12");

    // Spaces as many whole steps as fit, centred in the span. The world is 490 wide, so a step of
    // 10 gives 49 dashes with centres from -335 to 145. A span shorter than one step gets none.
    const auto times = [](Span span, float step, auto place) {
        const int count = static_cast<int>(span.Length() / step);
        const float first = span.Middle() - step * static_cast<float>(count - 1) / 2;
        for (int i = 0; i < count; ++i) place(first + step * static_cast<float>(i));
    };
    times(kWorldX, 2 * kDash,
          [&](float x) { roads.Plane({x, kMarkingLevel, plan.trafficLanes.Middle()}, {kDash, 0.5f}, "white"); });
    times(sideLength, 2 * kDash,
          [&](float z) { roads.Plane({plan.sideRoad.Middle(), kMarkingLevel, z}, {0.5f, kDash}, "white"); });
    // The stripes cross the ambulance lane only, and stop 1 short of the crossing's edge at both
    // ends.
    times(ambulanceLane, 1.85f * kStripe, [&](float z) {
        roads.Plane({plan.crossing.Middle(), kMarkingLevel, z}, {plan.crossing.Length() - 2, kStripe}, "white");
    });
    Model::Attach(street.AddChild("Roads"), roads.Build());
}

}  // namespace

// Draws either the paving round the entrance mat or just the piece beneath it. Both take the same
// rectangle and tile, so the checks of the two line up at the mat's edge.
void AddForecourt(ModelBuilder& shapes, const FloorPlan& plan, bool underMat) {
    const auto [x, z] = Forecourt(plan);
    Covers holes;
    AddCovers(holes, EntranceMat(plan.building));
    // Turns the hole inside out: all but the mat is cut away. Only the first cover is used, so the
    // mat must be a single rectangle. The check keeps front() off an empty list.
    if (underMat && !holes.empty()) holes = Outside(holes.front());
    shapes.Checker(Middle(x, z), Extent(x, z), kMainPavement / 2, "pavement*1.2", "pavement", holes);
}

void BuildStreet(const LevelSite& site) {
    const FloorPlan::Street& plan = site.plan.street;
    Object& street = site.ground.AddChild("Street");
    AddLawns(street, site.plan);
    AddPavements(street, site.plan);
    AddRoads(street, plan);
    AddProps(street, plan.props);
    PlantGroves(street, plan.groves);

    // Walkers get two areas of the street: the strip before the plot, as wide as the building, and
    // the crossing over the ambulance lane. The surfaces drawn above are only for show.
    AddWalkableFloor(street, site.plan.building.width, {plan.road.to, site.plan.building.lobby.from});
    AddWalkableFloor(street, plan.crossing, plan.AmbulanceLane());

    site.level.spawnPoint = AddPoint(street, "Player start", plan.playerStart);
    site.level.spawnPointTutorial = AddPoint(street, "Tutorial start", plan.tutorialStart);

    // Set up directly and not with AddSound, which would turn off playOnEnable. It is not
    // positional, so it sounds the same wherever the listener is.
    auto& ambience = street.Add<AudioSource>();
    ambience.clip = "ambiance";
    ambience.loop = true;
    ambience.positional = false;
}

}  // namespace wardsim
