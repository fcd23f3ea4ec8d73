// The hospital's floors, and what lies flat on them.
//
// A floor is not drawn under what covers it wholly: a rug, a mat or a round emblem leaves a hole in it, a little
// inside its own edges, so that no crack opens between the two at any angle and each spot of floor is drawn once.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Model.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

struct FloorLook {
    Color light, dark;         // of the tiles
    Color border;              // of the band that runs along the walls
    bool isOpenEnded = false;  // a stretch of corridor has no band across it
};

// Rectangles of the parent's floor, in its x and z, that are covered wherever the floor shows.
using Covers = std::vector<Rect>;

// Each adds a child. A floor leaves out what `covered` holds.
Model& AddCheckedFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z, const FloorLook& look,
                       std::span<const Rect> covered = {});
void AddRugs(Object& parent, std::span<const FloorPlan::Rug> rugs);

// What a rectangle, each rug, or a model of assets/ lying where the prop says, covers: its plain rectangles and its
// round mats, less the margin that the floor keeps under them. What is too small to be worth a hole is left out.
void AddCover(Covers& covers, FloorPlan::Span x, FloorPlan::Span z);
void AddCovers(Covers& covers, std::span<const FloorPlan::Rug> rugs);
void AddCovers(Covers& covers, const FloorPlan::Prop& prop);

// Holes that leave of a floor only the patch under one cover, a little larger than the hole that the cover makes in
// it, so that the two overlap: for what shows until the cover does.
std::vector<Rect> Outside(const Rect& cover);

// The mat that lies across the lobby's entrance, half inside and half on the forecourt.
FloorPlan::Prop EntranceMat(const FloorPlan::Building& building);

}  // namespace wardsim
