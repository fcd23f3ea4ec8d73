// Flattens things onto the floor, for the ShadowMask: along the sun's rays into red, and straight down into green, for
// the soft darkness where something stands.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace wardsim::ShadowCasting {

// What stays below this receives shadows, and casts none.
inline constexpr float kGroundTop = Renderer::kFloorHeight + 0.45f;
inline constexpr uint32_t kSunShade = 0xff;  // full red, packed

Bounds Reach(const Bounds& caster);  // the floor that it may darken
Vec3 OnFloor(Vec3 point);

void Add(DrawList& list, const WorldView& view, const Surface& caster, const Mat4& world, const Mat4& toLocal);

}  // namespace wardsim::ShadowCasting
