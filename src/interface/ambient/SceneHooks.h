// Plumbing that lets a scene builder hang an action on a happening, and a few props for trying things out.
#pragma once

#include "platform/scene/Singleton.h"

namespace wardsim {

class LineRenderer;

// On a trigger.
class PlayerTrigger final : public Component {
public:
    Action onTriggerEnter;
    Action onTriggerExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// The target of an animation event.
class AnimatorCallback final : public Component {
public:
    Action onCallback;

    void OnCallback() const { onCallback(); }
};

// Keeps its object, and only the first such object, across scene loads.
class RepeatingInvoker final : public Singleton<RepeatingInvoker> {
private:
    void OnCreate() override { BecomeLastingInstance(); }
};

class DrawLineBetweenCubes final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Object> cubeA;
    Ref<Object> cubeB;

private:
    void OnUpdate() override;
};

// Spins a pop-up ever faster, as a steady torque would.
class Movement final : public Component {
public:
    Ref<Object> popup;

private:
    void OnUpdate() override;

    float angularVelocity = 0;  // radians a second
};

class DummyTargetBehaviour final : public Component {
public:
    Ref<Object> aimTarget;  // its own object unless set

    static void OnFocused();
    static void OnUnfocused();
    static void OnSlapped();

private:
    void OnCreate() override;
};

}  // namespace wardsim
