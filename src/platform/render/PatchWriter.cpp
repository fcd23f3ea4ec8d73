/*
 * Appends a patch's points and triangles to the end of a surface, and the patch itself when the
 * writer is destroyed. Each patch is one unbroken run of both, so only one writer at a time may
 * fill a surface. Corner numbers count from the patch's first point, as AddPoint returns them.
 */
#include "platform/render/PatchWriter.h"

namespace wardsim {

PatchWriter::PatchWriter(Surface& surface, const Mat4& transform, const Surface::Patch& style)
    : surface(surface), transform(transform), normalTransform(NormalTransform(transform)), patch(style) {
    patch.firstPoint = surface.points.size();
    patch.firstTriangle = surface.triangles.size();
}

PatchWriter::~PatchWriter() {
    // Without a triangle the points are taken back and no patch is listed.
    if (patch.triangleCount == 0) {
        surface.points.resize(patch.firstPoint);
        return;
    }
    Vec3 min = surface.points.back().position;
    Vec3 max = min;
    for (const Surface::Point& point : surface.Points(patch)) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    patch.bounds = Bounds::Between(min, max);
    surface.patches.push_back(patch);
}

int PatchWriter::AddPoint(Vec3 position, Vec3 normal) {
    surface.points.push_back(
        Surface::Point::At(transform * Vec4(position, 1), glm::normalize(normalTransform * normal)));
    return static_cast<int>(patch.pointCount++);
}

void PatchWriter::AddTriangle(int a, int b, int c) {
    const Surface::Point* points = &surface.points[patch.firstPoint];
    const Vec3 side1 = points[b].position - points[a].position;
    const Vec3 side2 = points[c].position - points[a].position;
    Vec3 normal = glm::cross(side1, side2);
    const float longest = std::max(LengthSquared(side1), LengthSquared(side2));
    // The limit grows with the square of the sides, as the area does, so slivers are dropped at
    // any scale and small triangles are kept.
    if (glm::length(normal) <= 2e-5f * longest) return;

    normal = glm::normalize(normal);
    // The corners' normals decide which side is the front, so the corners may be given in either
    // order.
    if (glm::dot(normal, points[a].Normal() + points[b].Normal() + points[c].Normal()) < 0) normal = -normal;
    surface.triangles.push_back(Surface::Triangle::Of(
        normal, points[a].position, {static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c)}));
    patch.triangleCount++;
}

void PatchWriter::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void PatchWriter::AddFace(const std::array<Vec3, 4>& corners, Vec3 normal) {
    const auto first = static_cast<int>(patch.pointCount);
    for (const Vec3& corner : corners) AddPoint(corner, normal);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void PatchWriter::AddGrid(int first, int rows, int columns, bool wrapColumns) {
    for (int row = 0; row + 1 < rows; row++) {
        const int start = first + row * columns;
        for (int column = 0; column < (wrapColumns ? columns : columns - 1); column++) {
            // Wrapped, the last column joins the first: 4 columns give 4 quads between two rows,
            // otherwise 3.
            const int next = (column + 1) % columns;
            AddQuad(start + column, start + next, start + columns + next, start + columns + column);
        }
    }
}

}  // namespace wardsim
