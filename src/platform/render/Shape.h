// The description of one solid of a model. Describing costs nothing: triangles are made only when something is drawn.
// docs/assets.md gives the meaning of every measure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim {

// A colour, or a slot that an instance or a material fills with one.
struct Paint {
    Color color;  // with a slot, what shows when nothing fills it
    Name slot;
    float shade = 1;  // of the slot's colour

    Paint(Color color = kWhite) : color(color) {}
    Paint(const char* text);  // "teal", "#2ec4b6", "$trim", "teal*0.8"; anything else is a FatalError
    static std::optional<Paint> Parse(std::string_view text);

    // Below 1 darkens; above 1 goes towards white.
    static Color Shade(Color color, float shade);
    friend bool operator==(const Paint&, const Paint&) = default;
};

struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Torus, Lathe, Polygon, Checker, Disc, Text, Icon };

    Kind kind = Kind::Box;
    // Box and checker: its sides. Sphere: its radii. Capsule and cylinder: radius, height, top radius. Torus: radius,
    // tube radius. Disc: radius, hole. Polygon: depth in z. Text and icon: size in y, depth in z.
    Vec3 size{1};
    Mat4 transform{1};
    Paint paint;
    Paint paint2;  // a checker's other squares
    float round = 0;
    float arc = 360;
    float tile = 0;
    Vec2 taper{1};
    Vec2 cut{-1, 1};
    int detail = 0;  // 0 chooses by size
    bool glow = false;
    bool shadow = true;
    Name text;
    std::shared_ptr<const std::vector<Vec2>> points;
    // A checker's: what is left out of it, in its own x and z from its middle. Whatever lies on it there never has
    // the checker drawn under it.
    std::shared_ptr<const std::vector<Rect>> holes;

    // Chooses the detail, and drops a shadow too small to see, by its size as it is now.
    void Settle();
    // Lowers a round shape's detail to the fewest sides whose outline keeps within `tolerance` of its curve, in the
    // units of its model's space; never above the detail it has, nor below four.
    void Coarsen(float tolerance);

    static float DefaultRound(Vec3 boxSize) { return std::min(0.2f, std::min({boxSize.x, boxSize.y, boxSize.z}) / 5); }
};

}  // namespace wardsim
