/*
 * Copies the object's current `life` handle, which BeginNewLife and ~Object later release.
 */
#include "platform/scene/Lifetime.h"

#include "platform/scene/Component.h"

namespace wardsim {

Lifetime::Lifetime(const Object& object) : life(object.life) {}
Lifetime::Lifetime(const Component& component) : Lifetime(component.GetObject()) {}

}  // namespace wardsim
