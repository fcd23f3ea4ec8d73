// Writes one patch of a surface, from points in a shape's own space. The patch is complete when the writer ends.
#pragma once

#include "platform/render/Mesh.h"

namespace wardsim {

class PatchWriter {
public:
    PatchWriter(Surface& surface, const Mat4& transform, const Surface::Patch& style);
    ~PatchWriter();
    PatchWriter(const PatchWriter&) = delete;
    PatchWriter& operator=(const PatchWriter&) = delete;

    int AddPoint(Vec3 position, Vec3 normal);
    void AddTriangle(int a, int b, int c);  // one with no area is dropped
    void AddQuad(int a, int b, int c, int d);
    void AddFace(const std::array<Vec3, 4>& corners, Vec3 normal);

    // Joins the points from `first` on, which were added row by row.
    void AddGrid(int first, int rows, int columns, bool wrapColumns);

private:
    Surface& surface;
    Mat4 transform;
    glm::mat3 normalTransform;
    Surface::Patch patch;
};

}  // namespace wardsim
