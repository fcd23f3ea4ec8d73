// Flattens things onto the floor, for the ShadowMask: along the sun's rays into red, and straight down into green, for
// the soft darkness where something stands.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace wardsim::ShadowCasting {

// What stays below this receives shadows, and casts none.
inline constexpr float kGroundTop = Renderer::kFloorHeight + 0.45f;

Bounds Reach(const Bounds& caster);  // the floor that it may darken
Vec3 OnFloor(Vec3 point);
uint32_t SunShade(float opacity);

void Add(DrawList& list, const WorldView& view, const Surface& caster, const Mat4& world, const Mat4& toLocal,
         float opacity);

}  // namespace wardsim::ShadowCasting
