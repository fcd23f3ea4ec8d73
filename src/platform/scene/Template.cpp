/*
 * Builds objects from a recipe: both methods make an inactive root, put it under the parent if
 * there is one and run `build`, and Instantiate then switches it on.
 */
#include "platform/scene/Template.h"

#include "platform/scene/SceneGraph.h"

namespace wardsim {

Object& Template::Instantiate(Object* parent) const {
    Object& object = InstantiateInactive(parent);
    object.SetActive(true);
    return object;
}

Object& Template::InstantiateInactive(Object* parent) const {
    Object& object = SceneGraph::CreateRoot(name, false);
    if (parent) object.SetParentKeepingLocal(parent);
    build(object);
    return object;
}

}  // namespace wardsim
