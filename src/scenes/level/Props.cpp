/*
 * Small builders that hang points, models, blockers, triggers and walkable floor under a parent
 * object. Places are taken in the parent's own frame, so a caller with a place from another frame
 * must convert it first. AddProp is built on AddPoint, and AddProps and AddSeats go through both,
 * so a change to how a point is placed or turned moves the models too.
 */
#include "scenes/level/Props.h"

#include "platform/navigation/NavBlocker.h"
#include "platform/navigation/NavFloor.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "scenes/templates/Motion.h"

namespace wardsim {
namespace {

constexpr float kCharacterHeight = 6;
constexpr Vec2 kSeatFootprint{3.2f, 2.2f};
constexpr float kSeatApproach = 2.6f;

}  // namespace

Object& AddPoint(Object& parent, Name name, Vec3 at, float yaw) {
    Object& point = parent.AddChild(name, at);
    point.SetLocalEuler({0, yaw, 0});
    return point;
}

Model& AddProp(Object& parent, Name model, Vec3 at, float yaw) {
    return Model::Attach(AddPoint(parent, model, at, yaw), model);
}

// The result has one entry for each prop, in the order of the plan, so that a caller can show or
// hide the whole set later.
std::vector<Ref<Object>> AddProps(Object& parent, std::span<const FloorPlan::Prop> props) {
    std::vector<Ref<Object>> objects;
    for (const FloorPlan::Prop& prop : props) {
        Object& object = AddProp(parent, prop.model, prop.at, prop.yaw).GetObject();
        object.SetLocalScale(prop.scale);
        // A prop whose blocked width is zero is scenery that walkers pass through, and gets no
        // blocker.
        if (prop.blocks.x > 0) Block(object, prop.blocks);
        objects.emplace_back(object);
    }
    return objects;
}

// A fill lies to the right of its line. From (0, 0, 0) to (0, 0, 10) with depth 2, the way is +z
// and the right is +x, so the centre is (1, 0, 5). The two ends must differ, or the division by
// the length has no result. The blocker is drawn in by kClearance on all four sides, so both
// length and depth must exceed twice that.
void AddFills(Object& parent, std::span<const FloorPlan::Fill> fills) {
    constexpr float kClearance = NavMesh::kClearance;
    for (const FloorPlan::Fill& fill : fills) {
        const Vec3 along = fill.to - fill.from;
        const float length = glm::length(along);
        const Vec3 way = along / length, right{way.z, 0, -way.x};
        Object& object = parent.AddChild("Fill", fill.from + along / 2.0f + right * (fill.depth / 2));
        object.SetLocalRotation(LookRotation(-right));  // so that its x runs along the line
        Block(object, {length - 2 * kClearance, fill.depth - 2 * kClearance});
    }
}

Object& AddRising(Object& parent, Name name) {
    Object& object = parent.AddChild(name);
    PlayWhenShown(object, PlayTransformTween::TweenType::ScaleFrom, {1, 0.15f, 1}, 0.8f, Ease::BackOut);
    return object;
}

AudioSource& AddSound(Object& object, Name clip) {
    auto& sound = object.Add<AudioSource>();
    sound.clip = clip;
    sound.playOnEnable = false;
    return sound;
}

void Block(Object& object, Vec2 footprint, Vec3 centre) {
    NavBlocker::AddTo(object, {footprint.x, 1, footprint.y}, centre);
}

void AddTrigger(Object& object, Vec2 footprint, Vec3 centre) {
    // The box is lifted by half its height, 3, so that it stands on the floor and reaches up to 6.
    Collider::AddBox(object, {footprint.x, kCharacterHeight, footprint.y}, centre + kUp * (kCharacterHeight / 2));
}

void AddWalkableFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z) {
    NavFloor::AddTo(parent.AddChild("Walkable floor", Middle(x, z)), Extent(x, z));
}

// The three lists run in step: index i is the same seat in each. Props and characters count their
// yaw half a turn apart, so a sitter at yaw 0 needs a seat at -180.
Seats AddSeats(Object& owner, Object& scenery, std::span<const Vec3> places, float sitterYaw, Color color) {
    const Vec3 ahead = Euler(0, sitterYaw, 0) * kForward;
    Seats seats;
    for (const Vec3& place : places) {
        Model& seat = AddProp(scenery, "waitingSeat", place, sitterYaw - kFacingCamera);
        seat.SetSlot("seat", color);
        // The offset is in the seat's own frame, which is turned away from the sitter's, so the
        // blocker moves 0.3 backwards. Its front edge is then 0.8 ahead of the seat, well short of
        // the approach at 2.6.
        Block(seat.GetObject(), kSeatFootprint, {0, 0, 0.3f});
        seats.models.emplace_back(seat.GetObject());
        seats.approaches.emplace_back(AddPoint(owner, "Seat approach", place + ahead * kSeatApproach, sitterYaw));
        seats.sitPoints.emplace_back(AddPoint(owner, "Sit point", place, sitterYaw));
    }
    return seats;
}

}  // namespace wardsim
