/*
 * Treats the local transform as the source and derives the world one lazily: setters end in
 * MarkMoved, and the next read of a world value runs RecomputeWorld, which brings the parent up to
 * date first. Changes of parent, activity and components are stored here, then passed to
 * SceneGraph to link, refresh or reconcile. Lifetimes hang on the `life` handle, which is released
 * when the object dies or begins anew.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/scene/SceneGraph.h"

namespace wardsim {
namespace {

// Things pop in from scale 0, and nothing below them may turn into NaN meanwhile.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; i++) {
        // An axis with no scale keeps its value: (6, 5, 3) by (2, 0, 1) gives (3, 5, 3).
        if (std::abs(scale[i]) > 1e-8f) value[i] /= scale[i];
    }
    return value;
}

}  // namespace

Object& Object::Create(Name name) { return SceneGraph::CreateRoot(name, true); }

Object::Object(Name name) : name(name) {}

Object::~Object() {
    while (!components.empty()) components.pop_back();
    // Comes after the components are gone, so Lifetimes of this object still hold while they are
    // destroyed, last one first.
    life.Release();
}

Object& Object::AddChild(Name name, Vec3 localPosition) {
    auto* child = new Object(name);
    child->localPosition = localPosition;
    child->activeInHierarchy = activeInHierarchy;
    SceneGraph::Link(*child, this);
    return *child;
}

void Object::Destroy() { SceneGraph::QueueDestruction(*this); }

void Object::KeepAcrossLoads() {
    // The flag belongs to a root, so a child is detached first, keeping its world pose.
    if (parent) SetParent(nullptr);
    isKeptAcrossLoads = true;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    SceneGraph::RefreshActive(*this);
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Must be set before Reconcile, since callbacks of the component may use its object.
    component->object = this;
    SceneGraph::Reconcile(*components.emplace_back(std::move(component)));
}

void Object::ThrowMissing(const char* function) const {
    throw std::logic_error("\"" + name.Text() + "\" has no such component: " + function);
}

Object* Object::FindDescendant(Name descendant) const {
    for (Object* child : children) {
        if (child->name == descendant) return child;
        if (Object* found = child->FindDescendant(descendant)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* newParent) {
    // Position() also refreshes worldRotation and worldScale, which the next lines read directly.
    // All three locals must be worked out before the parent changes.
    const Vec3 position = Position();
    localPosition = newParent ? newParent->ToLocal(position) : position;
    localRotation = newParent ? glm::conjugate(newParent->Rotation()) * worldRotation : worldRotation;
    localScale = newParent ? DivideByScale(worldScale, newParent->WorldScale()) : worldScale;
    SetParentKeepingLocal(newParent);
}

void Object::SetParentKeepingLocal(Object* newParent) {
    SceneGraph::Unlink(*this);
    SceneGraph::Link(*this, newParent);
    MarkMoved();
    SceneGraph::RefreshActive(*this);
}

void Object::SetAsLastSibling() { SetParentKeepingLocal(parent); }

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

void Object::ResetLocal() {
    localPosition = Vec3(0);
    localRotation = kNoRotation;
    // Its MarkMoved also covers the two fields written directly above.
    SetLocalScale(1);
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the placement backwards: move, rotation, scale. With a position of 10, a scale of 2
    // and no rotation, 16 becomes 3.
    return DivideByScale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::BeginNewLife() {
    life.Release();
    life = Handle::Acquire();
    for (Object* child : children) child->BeginNewLife();
}

void Object::MarkMoved() {
    // A marked object has only marked descendants, so the walk can stop here.
    if (moved) return;
    moved = true;
    for (Object* child : children) child->MarkMoved();
}

void Object::RecomputeWorld() const {
    worldMatrix = Placement(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // WorldMatrix() brings the parent up to date, so it must come before the direct reads of
        // its rotation and scale.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
        worldScale *= parent->worldScale;
    }
    moved = false;
    poseVersion++;
}

void SetActiveIfPresent(Object* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(std::span<const Ref<Object>> objects, bool active) {
    for (Object* object : objects) SetActiveIfPresent(object, active);
}

}  // namespace wardsim
