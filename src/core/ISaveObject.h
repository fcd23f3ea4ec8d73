#pragma once

#include "core/JsonFields.h"

namespace wardsim {

// What one slot of the save file holds.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    virtual void Fields(JsonFields& field) = 0;
    virtual void Flush() {}  // on the main thread, just before every write
};

template <class T>
struct SimpleSave : ISaveObject {
    T value{};
    void Fields(JsonFields& field) override { field("value", value); }
};

using SimpleIntSave = SimpleSave<int>;
using SimpleFloatSave = SimpleSave<float>;

}  // namespace wardsim
