// A piece of behaviour on an Object. The callbacks, in the order a component meets them:
//
//   OnCreate      once, when its object is first active
//   OnEnable      whenever it becomes enabled on an active object
//   OnStart       once, before its first step
//   OnTrigger...  in the 50 Hz trigger step, when its object has a Collider
//   OnUpdate      every frame; OnLateUpdate after everything has moved
//   OnDisable, OnDestroy
#pragma once

#include "platform/base/Function.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Object.h"
#include "platform/time/Sequence.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"

namespace wardsim {

class Collider;

class Component : public Entity {
public:
    Object& GetObject() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    void SetActive(bool active) const { object->SetActive(active); }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    bool IsLive() const { return live; }  // enabled, on an active object

    // Runs a timed sequence up to its first wait. It ends when the object is deactivated, and does not start on an
    // inactive one.
    SequenceHandle Start(Sequence sequence);

    // These go on while the object is inactive, and end silently when it is destroyed or reused by a pool.
    Tween After(float seconds, Action action) const;  // a delayed call; a delay of 0 runs at once
    Tween AfterOneFrame(Action action) const;
    Tween Invoke(float seconds, Action action) const;  // a delayed invocation: before the frame's tweens, never at once
    Tween InvokeRepeating(float seconds, float interval, Action action) const;

private:
    friend class SceneGraph;
    friend class Object;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // A component that has no step of a kind says so the first time it is asked, and is not asked again.
    virtual void OnUpdate() { steps[kUpdate].wanted = false; }
    virtual void OnLateUpdate() { steps[kLateUpdate].wanted = false; }

    enum StepKind { kUpdate, kLateUpdate, kStepKinds };

    struct Step {
        int slot = -1;  // in the scene graph's list
        bool wanted = true;
    };

    Object* object = nullptr;
    Step steps[kStepKinds];
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool hasSequences = false;
};

}  // namespace wardsim
