/*
 * Holds a colour as four floats that nothing here keeps within 0 to 1: sums and products may leave
 * that range, and Packed clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wardsim {

// An sRGB colour with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> Parse(std::string_view hex);  // "#rrggbb" or "#rrggbbaa"

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Leaves alpha alone, where multiplying by a number scales it too.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    uint32_t Packed() const;  // bytes in memory order r, g, b, a

    // The operators treat alpha like the other channels: two opaque colours add up to an alpha of
    // 2, and their difference has an alpha of 0.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace wardsim
