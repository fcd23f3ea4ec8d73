// Reads the shape lists of assets/models, unrolling groups, repeats, mirrors and included models into plain shapes.
#pragma once

#include <vector>

#include "platform/base/Data.h"
#include "platform/base/Function.h"
#include "platform/render/ModelData.h"

namespace wardsim {

using ModelFinder = Function<const ModelData&(const Data& name)>;

std::vector<Shape> ReadShapes(const Data& list, const ModelFinder& findModel);

Color ReadShadedColor(const Data& text);
Vec3 ReadScale(const Data& value);  // a number or three
Mat4 ReadPlacement(const Data& record);

}  // namespace wardsim
