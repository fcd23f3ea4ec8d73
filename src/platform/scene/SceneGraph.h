// The platform's side of objects and components: who owns them and when their callbacks run. Games don't include it.
#pragma once

#include <span>

#include "platform/scene/Component.h"

namespace wardsim {

class SceneGraph {
public:
    enum class Contact { Enter, Stay, Exit };

    static Object& CreateRoot(Name name, bool active);
    static std::span<Object* const> Roots();
    static void DestroySceneObjects(std::span<Object* const> spared = {});  // and all but those kept across loads
    static void DestroyEverything();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();

    // Reaches the object's created components even when it has just been deactivated, so that it gets its exits.
    static void SendContact(Object& object, Contact contact, Collider& other);
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

private:
    friend class Component;
    friend class Object;

    static void Link(Object& object, Object* parent);
    static void Unlink(Object& object);
    static void QueueDestruction(Object& object);
    static void Delete(Object& object);
    static void RefreshActive(Object& object);
    static void MarkActive(Object& object, bool parentIsActive);
    static void Reconcile(Component& component);
    static void RunSteps(int kind, void (Component::*step)());
    static void SendToAll(const Function<void(Component&)>& send);
};

}  // namespace wardsim
