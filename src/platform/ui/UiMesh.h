#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"
#include "platform/ui/Image.h"

namespace wardsim {

// A frame's triangles for the whole interface, already in clip space. Each pass is drawn as if in the order its quads
// were added, but quads that need the same program are gathered into one batch wherever nothing between them overlaps.
class UiMesh {
public:
    enum class Program : uint8_t {
        kBox,      // a rounded box worked out for each pixel, or a quad wholly inside its shape
        kField,    // a field of the atlas
        kShape,    // either, each pixel working out both: one batch where the pixels are few
        kPicture,  // a model's picture
    };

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
        Name model;         // whose picture it shows, in place of a shape
        bool flat = false;  // wholly inside its shape, where only its colour counts

        Quad Cropped(const Rect& part) const;
    };

    struct Batch {
        size_t firstIndex = 0;
        size_t indexCount = 0;
        Program program = Program::kBox;
        Name model;
    };

    void Clear();
    size_t EndPass();  // gathers the pass's batches; gives the number of batches so far

    // What follows is placed by this matrix, and is whole until SetFill says otherwise.
    void SetMatrix(const Mat4& toClip);
    void SetFill(Image::Fill method, float amount, const Rect& whole);
    void Add(const Quad& quad);
    void Add(const Quad& quad,
             std::span<const Vec2> corners);  // the quad's part inside a convex polygon of <= 6 corners
    bool oneShapeProgram = false;             // see kShape
    void AddRays(Vec2 centre, float radius, int count, Color color);  // fading to nothing at the rim

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

private:
    // Keeps the points p with dot((p, 1), plane) >= 0 for both planes.
    struct Wedge {
        Vec3 planes[2];
    };

    // Some of a pass's triangles, all drawn by one program, and the part of the screen they can touch.
    struct Piece {
        size_t firstIndex;
        size_t indexCount;
        Program program;
        Name model;
        Rect bounds;  // in normalised device coordinates
        int level;    // see EndPass
    };

    void AddPolygon(const Quad& quad, std::span<const Vec2> corners);
    void AddVertex(Vec2 point, Vec2 uv, const Shape& shape, Color color);
    void JoinLastVertices(size_t count, Program program, Name model);  // as a fan

    Mat4 matrix{1};
    Wedge wedges[2]{};
    int wedgeCount = 0;
    size_t passStart = 0;  // the first index of the pass
    std::vector<Piece> pieces;
    std::vector<size_t> order;  // of the pieces, as they are drawn
    std::vector<uint32_t> passIndices;
};

}  // namespace wardsim
