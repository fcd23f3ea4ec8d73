#pragma once

#include "platform/base/Function.h"
#include "platform/base/Name.h"

namespace wardsim {

class Object;

// A recipe for an object. `build` runs on an inactive object, so every field is set before any callback.
struct Template {
    Name name;
    Function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    Object& Instantiate(Object* parent = nullptr) const;
    Object& InstantiateInactive(Object* parent = nullptr) const;
};

}  // namespace wardsim
