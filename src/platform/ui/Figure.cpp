/*
 * Builds a drawable figure out of one layer of shape data. ReadShapes looks up each key of the
 * table of kinds, gathers its numbers and hands them to that kind's maker, which returns a piece
 * in the layer's own coordinates. Read then adds the cuts, the mirror image and the repeats, in
 * that order, so that each step copies what the earlier ones made. Place comes last and moves the
 * whole.
 */
#include "platform/ui/Figure.h"

#include "platform/base/Data.h"
#include "platform/render/Outline.h"

namespace wardsim {
namespace {

using Path = std::vector<Vec2>;
using Numbers = std::vector<float>;

constexpr float kGlyphSize = 112;  // the icon font leaves a margin in its square
constexpr float kArcStep = 6;      // degrees

// Angles run clockwise from straight up: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 Bearing(float clockwise) { return {std::sin(glm::radians(clockwise)), std::cos(glm::radians(clockwise))}; }

Path Points(const Numbers& n, size_t first) {
    Path path;
    // A number left over without a partner is dropped.
    for (size_t i = first; i + 1 < n.size(); i += 2) path.emplace_back(n[i], n[i + 1]);
    return path;
}

Path Arc(Vec2 centre, Vec2 radius, float from, float to) {
    Path path;
    // At least one step, so that equal angles do not divide by zero. A full turn takes 360 / 6 =
    // 60 steps and 61 points, the last falling on the first.
    const float steps = std::max(1.0f, std::ceil(std::abs(to - from) / kArcStep));
    for (int i = 0; i <= static_cast<int>(steps); i++) {
        path.push_back(centre + radius * Bearing(Lerp(from, to, static_cast<float>(i) / steps)));
    }
    return path;
}

// Cuts the corners three times over. An open path keeps its ends.
Path Smoothed(Path path, bool closed) {
    // Each pass swaps an edge for its points at a quarter and three quarters, so a closed triangle
    // grows to 6, 12 and then 24 points. The path must not be empty; the least counts in the table
    // give it three points.
    for (int pass = 0; pass < 3; pass++) {
        Path finer;
        if (!closed) finer.push_back(path.front());
        for (size_t i = 0; i < path.size() - (closed ? 0 : 1); i++) {
            for (const float t : {0.25f, 0.75f}) finer.push_back(Lerp(path[i], path[(i + 1) % path.size()], t));
        }
        if (!closed) finer.push_back(path.back());
        path = std::move(finer);
    }
    return path;
}

Figure::Piece Stroke(Path path, float width) { return {{std::move(path)}, width / 2, /*filled=*/false}; }
Figure::Piece Area(Path path, float rounding = 0) { return {{std::move(path)}, rounding}; }

// The corners are drawn in by the rounding, which the piece's radius adds again: a width of 100
// with a rounding of 10 gives a half width of 40, grown back to 50.
Figure::Piece Box(const Numbers& n) {
    const Vec2 centre(n[0], n[1]);
    const Vec2 half = Vec2(n[2], n[3]) / 2.0f - n[4];
    const Vec2 across(half.x, -half.y);
    return Area({centre - half, centre + across, centre + half, centre - across}, n[4]);
}

Figure::Piece Star(const Numbers& n) {
    Path path;
    // Two points to each tip, with n[2] as the radius of the even ones and n[3] of the odd ones.
    // Five tips give ten points 36 degrees apart, the first pointing up.
    for (int i = 0; i < 2 * static_cast<int>(n[4]); i++) {
        path.push_back(Vec2(n[0], n[1]) + n[2 + i % 2] * Bearing(180 * static_cast<float>(i) / n[4]));
    }
    return Area(path, n[5]);
}

struct Kind {
    const char* key;
    size_t leastNumbers;
    Figure::Piece (*make)(const Numbers&);
};

// The makers index their numbers unchecked and rely on ReadShapes to have tested the least count.
// A line needs 5: its width and two points.
constexpr Kind kKinds[] = {
    {"circle", 3, [](const Numbers& n) { return Stroke({{n[0], n[1]}}, 2 * n[2]); }},
    {"ellipse", 4, [](const Numbers& n) { return Area(Arc({n[0], n[1]}, {n[2], n[3]}, 0, 360)); }},
    {"box", 5, Box},
    {"arc", 6, [](const Numbers& n) { return Stroke(Arc({n[0], n[1]}, Vec2(n[2]), n[4], n[5]), n[3]); }},
    {"star", 6, Star},
    {"line", 5, [](const Numbers& n) { return Stroke(Points(n, 1), n[0]); }},
    {"curve", 7, [](const Numbers& n) { return Stroke(Smoothed(Points(n, 1), false), n[0]); }},
    {"polygon", 7, [](const Numbers& n) { return Area(Points(n, 1), n[0]); }},
    {"blob", 6, [](const Numbers& n) { return Area(Smoothed(Points(n, 0), true)); }},
};

std::vector<Figure::Piece> ReadShapes(const Data& data) {
    std::vector<Figure::Piece> pieces;
    // Pieces come out in the order of the table, not in that of the data.
    for (const Kind& kind : kKinds) {
        if (!data.Has(kind.key)) continue;
        const Data shapes = data[kind.key];
        // A key holds one list of numbers or a list of such lists, told apart by its first
        // element.
        for (const Data& shape : shapes[0].IsList() ? shapes.Items() : std::vector{shapes}) {
            Numbers numbers;
            for (const Data& number : shape.Items()) numbers.push_back(number.AsFloat());
            shape.Expect(numbers.size() >= kind.leastNumbers,
                         "at least " + std::to_string(kind.leastNumbers) + " numbers");
            pieces.push_back(kind.make(numbers));
        }
    }
    if (data.Has("glyph"))
        pieces.push_back({Outline::OfIcon(data["glyph"].AsName(), kGlyphSize, Outline::kFine).contours});
    return pieces;
}

template <class Move>
void MovePoints(Figure& figure, const Move& move) {
    for (Figure::Piece& piece : figure.pieces) {
        for (Path& path : piece.contours) std::ranges::transform(path, path.begin(), move);
    }
}

}  // namespace

Figure Figure::Read(const Data& layer) {
    layer.AllowOnly({"color", "shade", "glow", "circle", "ellipse", "box", "arc", "star", "line", "curve", "polygon",
                     "blob", "glyph", "cut", "mirror", "repeat", "scale", "turn", "at"});
    Figure figure{ReadShapes(layer)};
    layer.Expect(!figure.pieces.empty(), "at least one shape");
    const auto add = [&figure](const Figure& more) {
        figure.pieces.insert(figure.pieces.end(), more.pieces.begin(), more.pieces.end());
    };

    if (layer.Has("cut")) {
        Figure cut{ReadShapes(layer["cut"])};
        for (Piece& piece : cut.pieces) piece.cuts = true;
        add(cut);
    }
    // Taken after the cuts have joined, so they are mirrored and repeated too.
    Figure copy = figure;
    if (layer.Get("mirror", false)) {
        MovePoints(copy, [](Vec2 p) { return Vec2(-p.x, p.y); });
        add(copy);
        // The repeats start from both halves, not from the mirrored one alone.
        copy = figure;
    }
    const int repeats = layer.Get("repeat", 1);
    for (int i = 1; i < repeats; i++) {
        // The copy keeps its earlier turns: with 3 repeats it is added at 120 and then at 240
        // degrees. A count of 1 or less adds nothing.
        copy.Place(1, 360 / static_cast<float>(repeats), {});
        add(copy);
    }
    figure.Place(layer.Get("scale", 1.0f), layer.Get("turn", 0.0f), layer.Get("at", Vec2(0)));
    return figure;
}

void Figure::Place(float scale, float clockwise, Vec2 offset) {
    const Vec2 up = Bearing(clockwise) * scale;
    // The sideways axis is `up` turned a quarter clockwise. At 90 degrees `up` is (1, 0), so the
    // point (1, 0) goes to (0, -1).
    MovePoints(*this, [=](Vec2 p) { return offset + p.x * Vec2(up.y, -up.x) + p.y * up; });
    // MovePoints leaves the radius alone, so line widths and rounding are scaled here.
    for (Piece& piece : pieces) piece.radius *= scale;
}

}  // namespace wardsim
