/*
 * Sorts the pieces of all live models into the layers of the draw list. AddLiveModels first tracks
 * how long each piece has been still, then AddPiece sends it one of three ways: long-still pieces
 * are lit once into the static buffer, models in motion go to a palette of MovingModels, and the
 * rest is lit on the CPU and streamed anew. See-through patches are streamed in any case. AddLoose
 * streams a model that has no object, without tracking it.
 */
#include "platform/render/ModelBatcher.h"

#include <algorithm>
#include <vector>

#include <glm/matrix.hpp>

#include "platform/render/Lighting.h"
#include "platform/render/ShadowCasting.h"
#include "platform/render/ShowsThroughWalls.h"
#include "platform/render/StaticBuffer.h"

namespace wardsim {
namespace {

// Counted in calls of AddLiveModels without a change.
constexpr int kStillFramesToMerge = 20;

void Light(Refill<Vertex>& out, std::span<const Surface::Point> points, const Mat4& world, Color color, bool glow) {
    Vertex* vertex = out.Room(points.size());
    const glm::mat3 turn = NormalTransform(world);
    const uint32_t unlit = color.Packed();
    for (const Surface::Point& point : points) {
        // NormalTransform does not keep lengths, so the normal is normalised before lighting. The
        // world height goes along because surfaces near the floor are darkened.
        const Vec3 position = world * Vec4(point.position, 1);
        *vertex++ = {position, glow ? unlit : Lighting::Lit(color, glm::normalize(turn * point.Normal()), position.y)};
    }
    out.Keep(vertex);
}

// Such a transform cannot be inverted, and the eye could not be brought into the space of the
// piece. An even scale of 0.001 gives 1e-9 and still passes.
bool IsFlattened(const Mat4& world) { return std::abs(glm::determinant(glm::mat3(world))) < 1e-15f; }

// The models at and under the objects that show through walls. Found from those few down: a walk up from each of the
// thousands of models misses the cache at each of its parents.
void CollectShownThrough(const Object& object, std::vector<const Model*>& found) {
    for (const auto& component : object.Components()) {
        if (const auto* model = dynamic_cast<const Model*>(component.get())) found.push_back(model);
    }
    for (const Object* child : object.Children()) CollectShownThrough(*child, found);
}

bool IsShown(const Model::Piece& piece) {
    return !piece.part->shapes.empty() && piece.object && piece.object->IsActive();
}

}  // namespace

void ModelBatcher::AddLiveModels() {
    ground.Clear();
    groundRuns.Clear();
    shownThrough.clear();
    for (const ShowsThroughWalls* marker : ShowsThroughWalls::AllLive()) {
        CollectShownThrough(marker->GetObject(), shownThrough);
    }
    // Sorted for the binary search below. A model under two markers is listed twice, which does
    // not matter to the search.
    std::ranges::sort(shownThrough);
    for (Model* model : Model::AllLive()) {
        const bool foreground = !shownThrough.empty() && std::ranges::binary_search(shownThrough, model);
        // All pieces are tracked before any is added, because one moving piece in view decides
        // whether the whole model gets a palette. Foreground models get none, as they are streamed
        // to a layer of their own.
        bool moves = false;
        for (Model::Piece& piece : model->Pieces()) {
            if (!IsShown(piece)) continue;
            Track(*model, piece);
            moves = moves || Moves(piece);
        }
        MovingModels::Palette palette;
        if (moves && !foreground) palette = moving.Add(model->SharedData());
        for (Model::Piece& piece : model->Pieces()) {
            if (IsShown(piece)) AddPiece(*model, piece, foreground, palette);
        }
    }

    // Top layer first, so that the depth test spares the lawn under a floor its shading.
    std::ranges::sort(groundRuns.Items(), std::greater(), &GroundRun::height);
    for (const GroundRun& run : groundRuns.Items())
        list.layers[run.layer].Add(ground.Items().subspan(run.first, run.count));
}

// A new piece has look version 0 while a model starts at 1, so its bounds are worked out the first
// time it is seen. A change clears mergedIsCurrent but keeps the place in the static buffer. The
// count stops at the limit, which lets AddPiece test for equality.
void ModelBatcher::Track(const Model& model, Model::Piece& piece) {
    const Object& object = *piece.object;
    if (piece.poseVersion != object.PoseVersion() || piece.lookVersion != model.LookVersion()) {
        const Bounds moved = piece.part->GetMesh().bounds.Moved(object.WorldMatrix());
        piece.poseVersion = object.PoseVersion();
        piece.lookVersion = model.LookVersion();
        piece.centre = moved.centre;
        piece.extent = moved.extent;
        piece.stillFrames = 0;
        piece.mergedIsCurrent = false;
    } else if (piece.stillFrames < kStillFramesToMerge) {
        piece.stillFrames++;
    }
}

bool ModelBatcher::Moves(const Model::Piece& piece) const {
    return piece.stillFrames < kStillFramesToMerge && view.frustum.Touches({piece.centre, piece.extent});
}

void ModelBatcher::AddPiece(const Model& model, Model::Piece& piece, bool foreground, MovingModels::Palette& palette) {
    const Mesh& mesh = piece.part->GetMesh();
    const Mat4& world = piece.object->WorldMatrix();
    const Bounds bounds{piece.centre, piece.extent};
    // A piece out of view may still throw its shadow into it, so the bounds are widened by the
    // shadow's reach here, and the piece's own bounds are tested only once the shadow is added.
    if (!view.frustum.Touches(bounds.With(ShadowCasting::Reach(bounds))) || IsFlattened(world)) return;

    const Mat4 toLocal = glm::inverse(world);
    if (view.shadows && model.castsShadow) ShadowCasting::Add(list, view, mesh.shadow, world, toLocal);
    if (!view.frustum.Touches(bounds)) return;

    // Merge fails when the buffer has no room, and the piece is then drawn through the palette or
    // streamed.
    const bool merged = !foreground && piece.stillFrames == kStillFramesToMerge && Merge(model, piece, world);
    // A limb turned inside out would be wound the wrong way round for the GPU's culling.
    const bool placed = !palette.Empty() && !merged && glm::determinant(glm::mat3(world)) > 0;
    // With the eye in the space of the piece, triangles are tested against their stored planes
    // without being transformed.
    const Vec4 eye = toLocal * Vec4(view.eye, 1);
    if (placed) {
        Paint(model, piece, world, bounds, eye, palette);
        return;
    }
    for (const Surface::Patch& patch : mesh.body.patches) {
        const Bounds patchBounds = patch.bounds.Moved(world);
        if (!view.frustum.Touches(patchBounds)) continue;
        const Color color = model.Resolve(patch.paint);
        const bool glow = patch.glow || model.Glows();
        if (color.a < 1) {
            const uint32_t base = Stream(mesh.body, patch, world, color, glow);
            ListFacing(list.layers[DrawList::kBlended], mesh.body.Triangles(patch), eye, base);
        } else if (foreground) {
            const uint32_t base = Stream(mesh.body, patch, world, color, glow);
            ListFacing(list.layers[DrawList::kForeground], mesh.body.Triangles(patch), eye, base);
        } else {
            const uint32_t base =
                merged ? piece.mergedAt + patch.firstPoint : Stream(mesh.body, patch, world, color, glow);
            ListOpaque(mesh.body.Triangles(patch), patchBounds.Max().y, eye, base, merged);
        }
    }
}

// The GPU clips what is out of view, so only the see-through, which is streamed, needs each patch's bounds; and a limb
// that reaches across the floor's own height needs each patch's top.
void ModelBatcher::Paint(const Model& model, const Model::Piece& piece, const Mat4& world, const Bounds& bounds,
                         Vec4 eye, MovingModels::Palette& palette) {
    // The index comes from the part's address, so the part must lie in this model's own data, as
    // Attach sees to.
    const auto part = static_cast<size_t>(piece.part - model.GetData().parts.data());
    palette.Place(part, world);
    const bool allGround = bounds.Max().y <= ShadowCasting::kGroundTop;
    const bool someGround = bounds.Min().y <= ShadowCasting::kGroundTop;
    // The row of the matrix that yields world height: its dot product with a point gives that
    // point's y.
    const Vec4 height{world[0][1], world[1][1], world[2][1], world[3][1]};
    const Surface& body = piece.part->GetMesh().body;
    for (size_t index = 0; index < body.patches.size(); index++) {
        const Surface::Patch& patch = body.patches[index];
        const Color color = model.Resolve(patch.paint);
        const bool glow = patch.glow || model.Glows();
        if (color.a < 1) {
            if (!view.frustum.Touches(patch.bounds.Moved(world))) continue;
            const uint32_t base = Stream(body, patch, world, color, glow);
            ListFacing(list.layers[DrawList::kBlended], body.Triangles(patch), eye, base);
            continue;
        }
        // The highest point of the patch's box in the world. It is worked out only for a piece
        // that straddles the ground's height, as the other tests settle the rest.
        const auto top = [&] {
            const Vec3 reach = glm::abs(Vec3(height)) * patch.bounds.extent;
            return glm::dot(height, Vec4(patch.bounds.centre, 1)) + reach.x + reach.y + reach.z;
        };
        const bool shaded = view.shadows && (allGround || (someGround && top() <= ShadowCasting::kGroundTop));
        palette.Paint(part, index, color, (glow ? MovingModels::kGlows : 0) | (shaded ? MovingModels::kShaded : 0));
    }
}

bool ModelBatcher::Merge(const Model& model, Model::Piece& piece, const Mat4& world) {
    const Surface& body = piece.part->GetMesh().body;
    // A new generation makes earlier places void, so the piece needs a new one and has to be
    // written again.
    if (piece.mergedGeneration != staticBuffer.Generation()) {
        const std::optional<uint32_t> place = staticBuffer.Allocate(body.points.size());
        if (!place) return false;
        piece.mergedAt = *place;
        piece.mergedGeneration = staticBuffer.Generation();
        piece.mergedIsCurrent = false;
    }
    // A piece that stays still is not lit again; Track clears this flag when its pose or look
    // changes.
    if (!piece.mergedIsCurrent) {
        merging.Clear();
        for (const Surface::Patch& patch : body.patches) {
            Light(merging, body.Points(patch), world, model.Resolve(patch.paint), patch.glow || model.Glows());
        }
        staticBuffer.Write(piece.mergedAt, merging.Items());
        piece.mergedIsCurrent = true;
    }
    return true;
}

uint32_t ModelBatcher::Stream(const Surface& surface, const Surface::Patch& patch, const Mat4& world, Color color,
                              bool glow) {
    // Taken before Light appends, so it is the index of the patch's first vertex, from which the
    // triangles' corners count.
    const uint32_t base = list.vertices.Size();
    Light(list.vertices, surface.Points(patch), world, color, glow);
    return base;
}

void ModelBatcher::ListOpaque(std::span<const Surface::Triangle> triangles, float top, Vec4 eye, uint32_t base,
                              bool merged) {
    if (top > ShadowCasting::kGroundTop) {
        ListFacing(list.layers[merged ? DrawList::kMergedSolid : DrawList::kSolid], triangles, eye, base);
        return;
    }
    // Low patches are gathered apart, each run with its height and layer, because AddLiveModels
    // can only order them once all models have been added.
    const uint32_t first = ground.Size();
    ListFacing(ground, triangles, eye, base);
    groundRuns.Add({top, first, ground.Size() - first, merged ? DrawList::kMergedGround : DrawList::kGround});
}

// The colours are the data's own times the tint, since there is no Model to hold slots or a
// material. It casts no shadow and is not tested against the view.
void ModelBatcher::AddLoose(const ModelData& data, const Mat4& placement, Color tint) {
    data.ForEachVisiblePart([&](const ModelPart& part, const Mat4& place) {
        const Mat4 world = placement * place;
        if (IsFlattened(world)) return;
        const Surface& body = part.GetMesh().body;
        const Vec4 eye = glm::inverse(world) * Vec4(view.eye, 1);
        for (const Surface::Patch& patch : body.patches) {
            const Color color = data.OwnColor(patch.paint);
            const uint32_t base = Stream(body, patch, world, color * tint, patch.glow);
            ListFacing(list.layers[DrawList::kSolid], body.Triangles(patch), eye, base);
        }
    });
}

}  // namespace wardsim
