#include "platform/ui/UiMesh.h"

#include <array>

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

}  // namespace

UiMesh::Quad UiMesh::Quad::Cropped(const Rect& part) const {
    const Vec2 from = (part.min - area.min) / area.Size();
    const Vec2 to = (part.max - area.min) / area.Size();
    return {part,
            {uv.min + uv.Size() * from, uv.min + uv.Size() * to},
            shape,
            Lerp(bottom, top, from.y),
            Lerp(bottom, top, to.y),
            model};
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    endedBatches = 0;
}

size_t UiMesh::EndPass() { return endedBatches = batches.size(); }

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
    const Polygon whole{{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, 4};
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
        JoinLastVertices(3, {});
    }
}

void UiMesh::AddPolygon(const Quad& quad, std::span<const Vec2> corners) {
    for (const Vec2& corner : corners) {
        const Vec2 t = (corner - quad.area.min) / quad.area.Size();
        AddVertex(corner, quad.uv.min + quad.uv.Size() * t, quad.shape, Lerp(quad.bottom, quad.top, t.y));
    }
    JoinLastVertices(corners.size(), quad.model);
}

void UiMesh::AddVertex(Vec2 point, Vec2 uv, const Shape& shape, Color color) {
    vertices.push_back({matrix[0] * point.x + matrix[1] * point.y + matrix[3], uv, shape, color.Packed()});
}

void UiMesh::JoinLastVertices(size_t count, Name model) {
    if (batches.size() == endedBatches || batches.back().model != model) batches.push_back({indices.size(), 0, model});
    const auto first = static_cast<uint32_t>(vertices.size() - count);
    for (uint32_t i = 2; i < count; i++) indices.insert(indices.end(), {first, first + i - 1, first + i});
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

}  // namespace wardsim
