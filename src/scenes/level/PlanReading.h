// What the readers of the economy and the floor plan share.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Data.h"
#include "scenes/characters/PatientTemplates.h"

namespace wardsim {

inline constexpr size_t kRoomCount = std::size(kTreatments);  // at most, one for each
static_assert(kRoomCount % 2 == 0, "rooms face each other in pairs");

inline constexpr size_t kChairsPerRoom = 3;
inline constexpr size_t kNursesPerRoom = 2;
inline constexpr size_t kChangingRoomCount = 3;

template <class Reader>
auto ReadList(const Data& list, Reader read) {
    std::vector<decltype(read(list))> values;
    for (const Data& item : list.Items()) values.push_back(read(item));
    return values;
}

template <class Reader>
auto ReadList(const Data& list, size_t count, Reader read) {
    list.Expect(list.Size() == count, "a list of " + std::to_string(count));
    return ReadList(list, read);
}

}  // namespace wardsim
