// The pool service. An object is free while its own active flag is off, so deactivating it gives it back.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace wardsim {

class Pool {
public:
    struct Variant {
        Template source;
        int weight = 1;
    };

    struct Settings {
        Name name;  // the template's when empty
        Template source;
        int initialSize = 0;
        bool grows = true;
        Ref<Object> container;
        std::vector<Variant> variants;  // in place of `source`: each take draws one by weight
    };

    Pool() = default;
    explicit Pool(Settings settings);

    Name GetName() const { return settings.name; }
    const Settings& GetSettings() const { return settings; }

    // A free object at the start of a new life, with the pose it was left in. Both throw when there is none and the
    // pool cannot grow. After TakeInactive, place the object and activate it before taking another.
    Object& Take();
    Object& TakeInactive();
    bool CanTake() const;

    void ReturnAll(bool resetParents = false);
    void ForgetDestroyed();
    size_t Size() const;

    static int SpawnedCount();  // objects made for pools in this run
    static Object& Spawn(const Template& source, Object* parent);

private:
    Object& Grow(size_t variant);

    Settings settings;
    std::vector<std::vector<Ref<Object>>> objects;  // for each variant
};

}  // namespace wardsim
