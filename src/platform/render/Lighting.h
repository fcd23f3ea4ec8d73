// The one lighting of the game: a cool sky and a warm sun from the front left. It is worked out for each vertex: on the
// CPU for what stands still, which is lit once, and in a vertex shader for what moves. What faces straight up shows its
// own colour.
#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace wardsim::Lighting {

inline constexpr Vec3 kToSun{-0.385f, 0.868f, -0.314f};

inline uint32_t Pack(Vec3 rgb, float alpha) {
    const auto byte = [](float value) { return static_cast<uint32_t>(std::min(value * 255 + 0.5f, 255.0f)); };
    return byte(rgb.r) | byte(rgb.g) << 8 | byte(rgb.b) << 16 | byte(alpha) << 24;
}

inline constexpr Vec3 kHorizon{0.695f, 0.705f, 0.77f};
inline constexpr Vec3 kSkyGain{0.02f, 0.035f, 0.045f};
inline constexpr Vec3 kSun{0.318f, 0.288f, 0.205f};
inline constexpr Vec3 kHalfway{-0.218f, 0.832f, -0.51f};
inline constexpr float kWrap = 0.5f;  // how far sunlight creeps round a form
inline constexpr float kOcclusionHeight = 2.2f;
inline constexpr float kGloss = 0.13f;
inline constexpr float kGlossFloor = 0.06f;

// The highlight is that seen from the game's usual angle, so that lit colours can be kept while the camera moves.
// The vertex shader of what moves does the same sums with the same numbers (MovingModels.cpp).
inline uint32_t Lit(Color color, Vec3 normal, float height) {
    const float sun = std::max(0.0f, (glm::dot(normal, kToSun) + kWrap) / (1 + kWrap));
    const float nearFloor = 1 - Clamp01((height - Renderer::kFloorHeight) / kOcclusionHeight);
    const float occlusion = 1 - 0.1f * nearFloor * std::min(1.0f, 1 - normal.y);
    const Vec3 light = (kHorizon + kSkyGain * normal.y + kSun * sun) * occlusion;

    float gloss = std::max(0.0f, glm::dot(normal, kHalfway));
    for (int i = 0; i < 4; i++) gloss *= gloss;
    return Pack(Vec3(color.r, color.g, color.b) * light + kGloss * std::max(0.0f, gloss - kGlossFloor), color.a);
}

}  // namespace wardsim::Lighting
