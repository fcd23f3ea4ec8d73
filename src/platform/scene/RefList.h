/*
 * Finds an object in a list of Refs by address; destroyed entries read as null and don't match.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/scene/Ref.h"

namespace wardsim {

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const std::type_identity_t<T>& item) {
    return std::ranges::find(list, &item, &Ref<T>::Get) != list.end();
}

}  // namespace wardsim
