// Draws what moves. Each kind of model has its mesh in GL buffers of its own, made once, in the model's own space;
// each model in view gives a palette: where each of its limbs is, and each patch's colour. The vertex shader places
// and lights every point from its limb's and its patch's rows, so a crowd of one kind is one call, and nothing of it
// is sent again while it walks.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Gl.h"
#include "platform/render/ModelData.h"
#include "platform/render/Renderer.h"
#include "platform/render/StreamRing.h"

namespace wardsim {

class MovingModels {
public:
    // What a patch's row says besides its colour, in its fourth number. A row left as it starts hides its patch.
    enum Look { kLit = 0, kGlows = 1, kShaded = 2 };  // shaded by the shadow mask; the two may be added
    static constexpr float kHidden = -1;

    // An instance's rows: three for each part, the rows of its 3 x 4 placement, which start as nothing, and so hide
    // its points; then one for each patch of each part, in order, which starts hidden.
    class Palette {
    public:
        Palette() = default;
        void Place(size_t part, const Mat4& world);
        void Paint(size_t part, size_t patch, Color color, int look);
        bool Empty() const { return rows.empty(); }

    private:
        friend class MovingModels;
        Palette(std::span<Vec4> rows, std::span<const uint32_t> firstPatch) : rows(rows), firstPatch(firstPatch) {}

        std::span<Vec4> rows;
        std::span<const uint32_t> firstPatch;
    };

    MovingModels();
    ~MovingModels();
    MovingModels(const MovingModels&) = delete;
    MovingModels& operator=(const MovingModels&) = delete;

    void BeginFrame();
    // An instance of the model, to be filled in before the next is added; an empty one when its kind cannot be drawn
    // here. Its kind's mesh is made on first sight.
    Palette Add(const std::shared_ptr<const ModelData>& data);
    // Between the gathering and the first draw.
    void Upload();
    // Into the bound framebuffer, with the depth test on; with the shadow mask bound, when it is given.
    DrawStats Draw(const Mat4& viewProjection, const Vec4* worldToMask);
    void EndFrame();

private:
    struct Kind;
    struct Call {
        const Kind* kind;
        size_t offset;  // in bytes, into the stream
        int instances;
    };

    Kind& KindOf(const std::shared_ptr<const ModelData>& data);
    void PadTo(size_t rows);  // with rows of nothing

    int rowsPerCall;
    size_t alignment;  // of a call's rows, in rows
    Gl::Program program;
    StreamRing stream{GL_UNIFORM_BUFFER};
    std::unordered_map<const ModelData*, std::unique_ptr<Kind>> kinds;
    uint64_t kindsMade = 0;
    Refill<Kind*> shown;  // this frame's, in the order they were made
    Refill<Vec4> staging;
    Refill<Call> calls;
};

}  // namespace wardsim
