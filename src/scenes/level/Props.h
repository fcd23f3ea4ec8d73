// The small moves that every builder of the level makes.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/render/Model.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

inline constexpr float kFacingCamera = 180;  // a character's yaw; props face the camera at 0

// An empty child that marks a place and a heading.
Object& AddPoint(Object& parent, Name name, Vec3 at, float yaw = 0);

// A child that shows a model.
Model& AddProp(Object& parent, Name model, Vec3 at = {}, float yaw = 0);
std::vector<Ref<Object>> AddProps(Object& parent, std::span<const FloorPlan::Prop> props);
void AddFills(Object& parent, std::span<const FloorPlan::Fill> fills);

// A child that springs up from the floor whenever it appears.
Object& AddRising(Object& parent, Name name);

// A sound at an object, silent until it is played.
AudioSource& AddSound(Object& object, Name clip);

// Footprints are [width, depth], about a place on the floor.
void Block(Object& object, Vec2 footprint, Vec3 centre = {});
void AddTrigger(Object& object, Vec2 footprint, Vec3 centre = {});

// The middle and the size of the rectangle that two spans make.
inline Vec3 Middle(FloorPlan::Span x, FloorPlan::Span z, float y = 0) { return {x.Middle(), y, z.Middle()}; }
inline Vec2 Extent(FloorPlan::Span x, FloorPlan::Span z) { return {x.Length(), z.Length()}; }
void AddWalkableFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z);

// Patients walk to a seat's approach, and step from there onto its sit point.
struct Seats {
    std::vector<Ref<Object>> models;
    std::vector<Ref<Object>> approaches;
    std::vector<Ref<Object>> sitPoints;
};

// The points go under `owner` and the models under `scenery`, which must be at the same place.
Seats AddSeats(Object& owner, Object& scenery, std::span<const Vec3> places, float sitterYaw, Color color);

}  // namespace wardsim
