// Flattens things onto the floor, for the ShadowMask: along the sun's rays into red, and straight down into green, for
// the soft darkness where something stands.
//
// The mask is seen from above, so a shadow's vertices need no height: theirs says how dark they are, the sun's shade
// where it is below zero and the soft darkness's where it is above. Their colour gives, in four bytes, how far each
// lies from the four sides of the soft darkness's rectangle, so that it fades out over the rim with no triangles of
// its own; and for the sun's shade of what is convex, in red, how far inside its outline, so that it fades out over a
// penumbra.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace wardsim::ShadowCasting {

// What stays below this receives shadows, and casts none.
inline constexpr float kGroundTop = Renderer::kFloorHeight + 0.45f;

// A point of the sun's shade, on the floor below `onFloor`, with no penumbra.
inline Vertex SunVertex(Vec3 onFloor) { return {{onFloor.x, -1, onFloor.z}, 0xffffffff}; }

Bounds Reach(const Bounds& caster);  // the floor that it may darken
Vec3 OnFloor(Vec3 point);

void Add(DrawList& list, const WorldView& view, const Surface& caster, const Mat4& world, const Mat4& toLocal);

}  // namespace wardsim::ShadowCasting
