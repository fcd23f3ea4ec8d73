// Puts the models in view into the draw list.
//
// A model with a limb in view that moves is an instance of its kind for MovingModels, which places and lights it on
// the GPU: one call for each kind, with a palette of its limbs for each instance. What has stood still for a while is
// lit once, into the static buffer, and listed from there. What is see-through, what shows through walls and a limb
// turned inside out are placed and lit here, into one stream. Whatever is listed here is only patches in view, and
// only their faces turned to the camera.
#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Model.h"
#include "platform/render/MovingModels.h"

namespace wardsim {

class StaticBuffer;

class ModelBatcher {
public:
    ModelBatcher(DrawList& list, const WorldView& view, StaticBuffer& staticBuffer, MovingModels& moving)
        : list(list), view(view), staticBuffer(staticBuffer), moving(moving) {}

    void AddLiveModels();
    void AddLoose(const ModelData& data, const Mat4& placement, Color tint);  // with no object: a particle

private:
    struct GroundRun {
        float height;
        uint32_t first;
        uint32_t count;
        DrawList::Layer layer;
    };

    static void Track(const Model& model, Model::Piece& piece);
    bool Moves(const Model::Piece& piece) const;  // and is in view
    void AddPiece(const Model& model, Model::Piece& piece, bool foreground, MovingModels::Palette& palette);
    void Paint(const Model& model, const Model::Piece& piece, const Mat4& world, const Bounds& bounds, Vec4 eye,
               MovingModels::Palette& palette);
    bool Merge(const Model& model, Model::Piece& piece, const Mat4& world);
    uint32_t Stream(const Surface& surface, const Surface::Patch& patch, const Mat4& world, Color color, bool glow);
    void ListOpaque(std::span<const Surface::Triangle> triangles, float top, Vec4 eye, uint32_t base, bool merged);

    DrawList& list;
    const WorldView& view;
    StaticBuffer& staticBuffer;
    MovingModels& moving;
    Refill<Vertex> merging;
    Indices ground;
    Refill<GroundRun> groundRuns;
    std::vector<const Model*> shownThrough;  // in address order
};

}  // namespace wardsim
