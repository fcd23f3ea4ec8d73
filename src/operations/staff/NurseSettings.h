#pragma once

#include <string>

#include "core/Item.h"

namespace wardsim {

// One member of staff who can be hired.
struct NurseSettings {
    int price = 0;
    std::string title;
    Name preview;
    Item::Type role = Item::Type::None;
    int roomNo = 0;  // for the names of analytics events
    int look = 0;    // the nurse's face and hair, by number, which the preview shows

    bool EnoughMoney() const;
};

}  // namespace wardsim
