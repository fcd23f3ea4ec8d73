#pragma once

#include "platform/base/Math.h"

namespace wardsim {

class MoneyStackBehaviour;
class Object;

// Bills lie `columns` across and `rows` deep, in layers. The usual pile covers about 4.2 x 3.8 of floor.
struct PileLayout {
    int columns = 2;
    int rows = 3;
    int layers = 6;
};

// A new child of `parent`, on the floor, with the trigger that collects it. Walkers go round it where they can.
MoneyStackBehaviour& AddMoneyPile(Object& parent, Vec3 localPosition, PileLayout layout = {});

}  // namespace wardsim
