#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"
#include "platform/ui/Image.h"

namespace wardsim {

// A frame's triangles for the whole interface, already in clip space, in the order they are drawn.
class UiMesh {
public:
    // The shader covers what lies between two depths inside a shape: a field of the atlas, or a box with corners of
    // radius 1 about the origin. Depths are in the units of `uv`.
    struct Shape {
        Vec2 straightHalfSize{-1};  // of the box, less its corners; negative for a field
        float outerDepth = 0;
        float innerDepth = 1e6f;
        float sharpness = 1e6f;  // one over the depth across which the edge fades, if that is more than a pixel
    };

    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Shape shape;
        uint32_t color;
    };

    struct Quad {
        Rect area;
        Rect uv;
        Shape shape;
        Color bottom;
        Color top;
        Name model;  // whose picture it shows, in place of a shape

        Quad Cropped(const Rect& part) const;
    };

    struct Batch {
        size_t firstIndex = 0;
        size_t indexCount = 0;
        Name model;
    };

    void Clear();
    size_t EndPass();  // gives the number of batches so far

    // What follows is placed by this matrix, and is whole until SetFill says otherwise.
    void SetMatrix(const Mat4& toClip);
    void SetFill(Image::Fill method, float amount, const Rect& whole);
    void Add(const Quad& quad);
    void AddRays(Vec2 centre, float radius, int count, Color color);  // fading to nothing at the rim

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

private:
    // Keeps the points p with dot((p, 1), plane) >= 0 for both planes.
    struct Wedge {
        Vec3 planes[2];
    };

    void AddPolygon(const Quad& quad, std::span<const Vec2> corners);
    void AddVertex(Vec2 point, Vec2 uv, const Shape& shape, Color color);
    void JoinLastVertices(size_t count, Name model);  // as a fan

    Mat4 matrix{1};
    Wedge wedges[2]{};
    int wedgeCount = 0;
    size_t endedBatches = 0;
};

}  // namespace wardsim
