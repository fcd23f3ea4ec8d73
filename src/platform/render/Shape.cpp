/*
 * Turns colour text into paint and decides how finely a shape is divided. Settle measures the
 * shape's box under its whole transform, takes the shadow from markings and small things, and
 * picks a detail where none was given. Coarsen measures the same way and can only lower that
 * detail, so it belongs after Settle: a detail still at 0 would stay 0.
 */
#include "platform/render/Shape.h"

#include <charconv>

#include "platform/base/Assets.h"
#include "platform/base/Guarded.h"

namespace wardsim {
namespace {

constexpr float kLeastShadowSize = 0.7f;

// The sides of the box around a shape, before its transform.
Vec3 Sides(const Shape& shape) {
    const Vec3 size = shape.size;
    switch (shape.kind) {
        case Shape::Kind::Sphere: return size * 2.0f;
        case Shape::Kind::Capsule:
        case Shape::Kind::Cylinder: return {2 * std::max(size.x, size.z), size.y, 2 * std::max(size.x, size.z)};
        case Shape::Kind::Torus: return 2.0f * Vec3(size.x + size.y, size.y, size.x + size.y);
        case Shape::Kind::Disc: return {2 * size.x, 0, 2 * size.x};
        case Shape::Kind::Lathe:
        case Shape::Kind::Polygon: {
            Rect bounds = Rect::Empty();
            for (const Vec2& point : *shape.points) bounds = bounds.With(point);
            if (shape.kind == Shape::Kind::Polygon) return {bounds.Size(), size.z};
            // The widest point sets both level sides: (0.5, 0) and (0.3, 2) give 1 by 2 by 1.
            return {2 * bounds.max.x, bounds.Size().y, 2 * bounds.max.x};
        }
        default: return size;
    }
}

}  // namespace

Paint::Paint(const char* text) {
    const std::optional<Paint> parsed = Parse(text);
    if (!parsed) throw FatalError(std::string("not a colour: ") + text);
    *this = *parsed;
}

std::optional<Paint> Paint::Parse(std::string_view text) {
    Paint paint;
    if (const size_t star = text.find('*'); star != std::string_view::npos) {
        const char* end = text.data() + text.size();
        const auto read = std::from_chars(&text[star] + 1, end, paint.shade);
        // The number must reach the end of the text, so "teal*" and "teal*0.8x" both fail.
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
        text = text.substr(0, star);
    }
    if (text.starts_with('$')) {
        paint.slot = text.substr(1);
        // A slot keeps its shade until it is filled; a plain colour is shaded at once below, and
        // comes back with a shade of 1.
        return paint;
    }
    if (const Color* named = Assets::FindPaletteColor(text)) return Shade(*named, paint.shade);
    if (const std::optional<Color> hex = Color::Parse(text)) return Shade(*hex, paint.shade);
    return std::nullopt;
}

Color Paint::Shade(Color color, float shade) {
    // 1.25 goes a quarter of the way to white, and 2 or more is white; alpha stays as it was.
    return shade <= 1 ? color.Shaded(shade) : Lerp(color, kWhite.WithAlpha(color.a), std::min(shade - 1, 1.0f));
}

void Shape::Settle() {
    const Vec3 scale{glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])};
    const Vec3 sides = Sides(*this) * scale;
    const bool isMarking = kind == Kind::Checker || kind == Kind::Disc || kind == Kind::Text || kind == Kind::Icon;
    if (isMarking || std::max({sides.x, sides.y, sides.z}) < kLeastShadowSize) shadow = false;

    if (detail > 0) return;
    if (kind == Kind::Box) {
        detail = round * scale.x > 0.3f ? 2 : 1;
        return;
    }
    // The error of a polygon against its circle goes with the square root of the radius.
    const float radius = std::max({sides.x, sides.z, kind == Kind::Sphere ? sides.y : 0}) / 2;
    const float smoothness = kind == Kind::Disc ? 10 : 7;
    // Always even: a radius of 1 gives 14 sides, or 20 for a disc, and a radius of 4 is held to
    // 24.
    detail = std::clamp(2 * static_cast<int>(std::lround(smoothness * std::sqrt(radius))), 6, 24);
}

void Shape::Coarsen(float tolerance) {
    constexpr int kFewestSides = 4;
    if (kind != Kind::Sphere && kind != Kind::Capsule && kind != Kind::Cylinder && kind != Kind::Lathe &&
        kind != Kind::Disc) {
        return;
    }
    const Vec3 scale{glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])};
    const Vec3 sides = Sides(*this) * scale;
    const float radius = std::max({sides.x, sides.z, kind == Kind::Sphere ? sides.y : 0}) / 2;
    // So small a circle needs no lowering, and a radius under half the tolerance would take acos
    // out of its range.
    if (radius <= tolerance) return;
    // A chord of an n-gon strays r (1 - cos(pi / n)) from its circle.
    const float most = kPi / std::acos(1 - tolerance / radius);
    const int needed = 2 * static_cast<int>(std::ceil(most / 2));
    // Radius 1 and tolerance 0.05 give 9.9, so 10 sides. The lower bound yields to a detail
    // already under four, since clamp needs its bounds in order.
    detail = std::clamp(needed, std::min(kFewestSides, detail), detail);
}

}  // namespace wardsim
