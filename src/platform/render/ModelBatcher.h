// Puts the models in view into the draw list.
//
// Thirty characters are some three hundred limbs of a hundred kinds, so instancing would still take a hundred calls.
// Instead what moves is placed and lit here, into one stream, and what has stood still for a while is done once, into
// the static buffer. Either way only patches in view, and only their faces turned to the camera, are listed.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Model.h"

namespace wardsim {

class StaticBuffer;

class ModelBatcher {
public:
    ModelBatcher(DrawList& list, const WorldView& view, StaticBuffer& staticBuffer)
        : list(list), view(view), staticBuffer(staticBuffer) {}

    void AddLiveModels();
    void AddLoose(const ModelData& data, const Mat4& placement, Color tint);  // with no object: a particle

private:
    struct GroundRun {
        float height;
        uint32_t first;
        uint32_t count;
        DrawList::Layer layer;
    };

    void AddPiece(const Model& model, Model::Piece& piece, bool foreground);
    bool Merge(const Model& model, Model::Piece& piece, const Mat4& world);
    uint32_t Stream(const Surface& surface, const Surface::Patch& patch, const Mat4& world, Color color, bool glow);
    void ListOpaque(std::span<const Surface::Triangle> triangles, float top, Vec4 eye, uint32_t base, bool merged);

    DrawList& list;
    const WorldView& view;
    StaticBuffer& staticBuffer;
    Refill<Vertex> merging;
    Indices ground;
    Refill<GroundRun> groundRuns;
};

}  // namespace wardsim
