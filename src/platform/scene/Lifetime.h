#pragma once

#include "platform/scene/Ref.h"

namespace wardsim {

class Component;
class Object;

// True until its object is destroyed or handed out again by a pool. Tweens and delayed calls each hold one; capture
// one beside a pooled character to tell whether it is still on the same visit.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Object& object);
    Lifetime(const Component& component);

    explicit operator bool() const { return life.IsLive(); }

private:
    Handle life;
};

}  // namespace wardsim
