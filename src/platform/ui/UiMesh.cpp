#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace wardsim {
namespace {

struct Polygon {
    std::array<Vec2, 8> corners;
    size_t count = 0;

    Polygon Clipped(Vec3 plane) const {
        Polygon kept;
        for (size_t i = 0; i < count; i++) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float a = glm::dot(Vec3(from, 1), plane);
            const float b = glm::dot(Vec3(to, 1), plane);
            if (a >= 0) kept.corners[kept.count++] = from;
            if ((a >= 0) != (b >= 0)) kept.corners[kept.count++] = Lerp(from, to, a / (a - b));
        }
        return kept;
    }
};

Vec3 Plane(Vec2 normal, Vec2 point) { return {normal, -glm::dot(normal, point)}; }

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }
Rect Union(const Rect& a, const Rect& b) { return a.With(b.min).With(b.max); }

// Merging two pieces that stand this far apart would make a piece that is in the way of much that they are not.
constexpr float kMergedSpareArea = 0.25f;

}  // namespace

UiMesh::Quad UiMesh::Quad::Cropped(const Rect& part) const {
    const Vec2 from = (part.min - area.min) / area.Size();
    const Vec2 to = (part.max - area.min) / area.Size();
    return {part,
            {uv.min + uv.Size() * from, uv.min + uv.Size() * to},
            shape,
            Lerp(bottom, top, from.y),
            Lerp(bottom, top, to.y),
            model,
            flat};
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    pieces.clear();
    passStart = 0;
}

// A piece must come after each earlier one that it overlaps; if their programs differ, in a later batch. So each piece
// goes to the first level after all that it must follow, and each level is drawn one program at a time.
size_t UiMesh::EndPass() {
    const size_t count = pieces.size();
    for (size_t j = 0; j < count; j++) {
        for (size_t i = 0; i < j; i++) {
            if (!pieces[i].bounds.Overlaps(pieces[j].bounds)) continue;  // pieces that only touch share no pixel
            const bool same = pieces[i].program == pieces[j].program && pieces[i].model == pieces[j].model;
            pieces[j].level = std::max(pieces[j].level, pieces[i].level + (same ? 0 : 1));
        }
    }

    // Within a level the programs' order is free: the one that ended the level before goes first, so that its
    // batch goes on.
    order.resize(count);
    for (size_t i = 0; i < count; i++) order[i] = i;
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(pieces[i].level, i); });
    const auto programOf = [&](size_t i) { return std::pair(pieces[i].program, pieces[i].model); };
    for (auto from = order.begin(); from != order.end();) {
        const auto to =
            std::ranges::find_if(from, order.end(), [&](size_t i) { return pieces[i].level != pieces[*from].level; });
        const auto last = programOf(from == order.begin() ? *from : *(from - 1));
        std::sort(from, to, [&](size_t a, size_t b) {
            return std::tuple(programOf(a) != last, programOf(a), a) <
                   std::tuple(programOf(b) != last, programOf(b), b);
        });
        from = to;
    }

    passIndices.assign(indices.begin() + static_cast<ptrdiff_t>(passStart), indices.end());
    indices.resize(passStart);
    const size_t passBatches = batches.size();
    for (const size_t i : order) {
        const Piece& piece = pieces[i];
        if (batches.size() == passBatches || batches.back().program != piece.program ||
            batches.back().model != piece.model) {
            batches.push_back({indices.size(), 0, piece.program, piece.model});
        }
        const auto from = passIndices.begin() + static_cast<ptrdiff_t>(piece.firstIndex - passStart);
        indices.insert(indices.end(), from, from + static_cast<ptrdiff_t>(piece.indexCount));
        batches.back().indexCount += piece.indexCount;
    }
    pieces.clear();
    passStart = indices.size();
    return batches.size();
}

void UiMesh::SetMatrix(const Mat4& toClip) {
    matrix = toClip;
    wedgeCount = 0;
}

void UiMesh::SetFill(Image::Fill method, float amount, const Rect& whole) {
    if (amount >= 1) return;
    wedgeCount = 1;
    if (method != Image::Fill::Radial) {
        const Vec2 normal = method == Image::Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
        wedges[0] = {{Plane(normal, Lerp(whole.min, whole.max, amount)), Vec3(0)}};
        return;
    }
    // A convex wedge spans half a turn at most, so the right and left halves are cut apart.
    const float angle = 2 * kPi * amount;
    const Vec3 hand = Plane({-std::cos(angle), std::sin(angle)}, whole.Centre());
    const Vec3 rightHalf = Plane({1, 0}, whole.Centre());
    wedges[0] = {{rightHalf, amount > 0.5f ? Vec3(0) : hand}};
    if (amount > 0.5f) wedges[wedgeCount++] = {{-rightHalf, hand}};
}

void UiMesh::Add(const Quad& quad) {
    const auto& [min, max] = quad.area;
    if (!(min.x < max.x && min.y < max.y)) return;
    const Vec2 corners[] = {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
    Add(quad, corners);
}

void UiMesh::Add(const Quad& quad, std::span<const Vec2> corners) {
    const Vec2 size = quad.area.Size();
    if (!(size.x > 0 && size.y > 0) || corners.size() < 3) return;
    Polygon whole;
    whole.count = std::min(corners.size(), whole.corners.size() - 2);  // room for the cuts of a wedge
    std::copy_n(corners.begin(), whole.count, whole.corners.begin());
    if (wedgeCount == 0) AddPolygon(quad, {whole.corners.data(), whole.count});
    for (int i = 0; i < wedgeCount; i++) {
        const Polygon part = whole.Clipped(wedges[i].planes[0]).Clipped(wedges[i].planes[1]);
        if (part.count >= 3) AddPolygon(quad, {part.corners.data(), part.count});
    }
}

void UiMesh::AddRays(Vec2 centre, float radius, int count, Color color) {
    // Each ray is the inside of a quadrant of a large box, whose smoothed sides it borrows.
    constexpr float kReach = 1000;
    const Shape shape{Vec2(kReach)};
    const float width = kPi / static_cast<float>(count);
    for (int ray = 0; ray < count; ray++) {
        const auto rim = [&](int side) {
            const float angle = width * static_cast<float>(2 * ray + side);
            return centre + radius * Vec2(std::sin(angle), std::cos(angle));
        };
        AddVertex(centre, {kReach, kReach}, shape, color);
        AddVertex(rim(0), {0, kReach}, shape, color.WithAlpha(0));
        AddVertex(rim(1), {kReach, 0}, shape, color.WithAlpha(0));
        JoinLastVertices(3, Program::kBox, {});
    }
}

void UiMesh::AddPolygon(const Quad& quad, std::span<const Vec2> corners) {
    // Deep inside a box that is too large to reach, with nothing cut from its middle: the box's program does little
    // more for it than give its colour, and it joins that program's batch.
    if (quad.flat) {
        Quad whole = quad;
        whole.flat = false;
        whole.shape = {Vec2(1e6f), 0, 1e9f, 1e6f};
        AddPolygon(whole, corners);
        return;
    }
    for (const Vec2& corner : corners) {
        const Vec2 t = (corner - quad.area.min) / quad.area.Size();
        AddVertex(corner, quad.uv.min + quad.uv.Size() * t, quad.shape, Lerp(quad.bottom, quad.top, t.y));
    }
    const Program program = quad.model                          ? Program::kPicture
                            : oneShapeProgram                   ? Program::kShape
                            : quad.shape.straightHalfSize.x < 0 ? Program::kField
                                                                : Program::kBox;
    JoinLastVertices(corners.size(), program, quad.model);
}

void UiMesh::AddVertex(Vec2 point, Vec2 uv, const Shape& shape, Color color) {
    vertices.push_back({matrix[0] * point.x + matrix[1] * point.y + matrix[3], uv, shape, color.Packed()});
}

void UiMesh::JoinLastVertices(size_t count, Program program, Name model) {
    const auto first = static_cast<uint32_t>(vertices.size() - count);
    Rect bounds = Rect::Empty();
    for (size_t i = first; i < vertices.size(); i++) {
        const Vec4& position = vertices[i].position;
        if (!(position.w > 0)) {
            bounds = {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
            break;
        }
        bounds = bounds.With(Vec2(position) / position.w);
    }

    const size_t firstIndex = indices.size();
    for (uint32_t i = 2; i < count; i++) indices.insert(indices.end(), {first, first + i - 1, first + i});
    const size_t indexCount = indices.size() - firstIndex;

    if (!pieces.empty()) {
        Piece& last = pieces.back();
        const Rect both = Union(last.bounds, bounds);
        if (last.program == program && last.model == model &&
            Area(both) <= (Area(last.bounds) + Area(bounds)) * (1 + kMergedSpareArea)) {
            last.bounds = both;
            last.indexCount += indexCount;
            return;
        }
    }
    pieces.push_back({firstIndex, indexCount, program, model, bounds, 0});
}

}  // namespace wardsim
