// A scene object: a named node with a transform, children and components. There is no separate transform type.
//
// An object is owned by its parent, or by its scene. Destroy waits for the end of the frame, so a plain pointer or
// reference is safe within a callback; anything kept longer is a Ref.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Name.h"
#include "platform/scene/Ref.h"

namespace wardsim {

class Component;

class Object final : public Entity {
public:
    // A new, active, empty object in the active scene.
    static Object& Create(Name name);
    Object& AddChild(Name name, Vec3 localPosition = {});
    void Destroy();
    void KeepAcrossLoads();  // moves it, with its children, out of its scene

    Name name;
    Name tag;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeInHierarchy; }  // itself and all its ancestors

    // On an active object the component is created and enabled before Add returns, so before its fields are set.
    // Scenes and templates are therefore built while inactive.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // T may be a component class or an interface. Find gives null where Get throws.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(__PRETTY_FUNCTION__);
        return *found;
    }
    template <class T>
    T* FindInParents() const {  // starts with this object
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {  // starts with this object; inactive ones count
        if (T* found = Find<T>()) return found;
        for (const Object* child : children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found) const {
        if (T* own = Find<T>()) found.push_back(own);
        for (const Object* child : children) child->CollectInChildren(found);
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    Object* Parent() const { return parent; }
    std::span<Object* const> Children() const { return children; }
    Object& Child(size_t index) const { return *children.at(index); }
    Object* FindDescendant(Name descendant) const;  // depth first
    // Both make it the last child; null makes it a root of the active scene. The first keeps its pose in the world,
    // the second its local position, rotation and scale.
    void SetParent(Object* newParent);
    void SetParentKeepingLocal(Object* newParent);
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void ResetLocal();

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return UpdateWorld(), worldRotation; }
    Vec3 WorldScale() const { return UpdateWorld(), worldScale; }  // ignores shear
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    const Mat4& WorldMatrix() const { return UpdateWorld(), worldMatrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Changes whenever the world matrix does, for those who cache something that follows from it.
    uint32_t PoseVersion() const { return UpdateWorld(), poseVersion; }

    // Ends the tweens, delayed calls and Lifetimes of this object and its children. Pools call it.
    void BeginNewLife();

    ~Object() override;

private:
    friend class Lifetime;
    friend class SceneGraph;
    explicit Object(Name name);

    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const char* function) const;
    void MarkMoved();
    void UpdateWorld() const {
        if (moved) RecomputeWorld();
    }
    void RecomputeWorld() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Handle life = Handle::Acquire();
    bool isKeptAcrossLoads = false;  // of a root

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable Vec3 worldScale{1};
    mutable uint32_t poseVersion = 0;
    mutable bool moved = true;  // when set, it is set on every descendant too

    bool activeSelf = true;
    bool activeInHierarchy = false;
};

// Both skip what is absent or gone.
void SetActiveIfPresent(Object* object, bool active);
void SetActive(std::span<const Ref<Object>> objects, bool active);

}  // namespace wardsim
