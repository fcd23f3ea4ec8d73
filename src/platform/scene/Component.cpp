/*
 * Hands a component's state changes to SceneGraph and its timed work to the sequence and tween
 * services, with itself as owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneGraph.h"
#include "platform/time/SequenceRunner.h"
#include "platform/time/TweenEngine.h"
#include "platform/time/TweenService.h"

namespace wardsim {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an object only the flag is kept; Object::Attach reconciles once it has set one.
    if (object) SceneGraph::Reconcile(*this);
}

SequenceHandle Component::Start(Sequence sequence) {
    if (!object->IsActive()) return {};
    hasSequences = true;
    return SequenceRunner::Start(*this, std::move(sequence));
}

Tween Component::After(float seconds, Action action) const {
    return TweenService::DelayedCall(*this, seconds, std::move(action));
}

Tween Component::AfterOneFrame(Action action) const { return TweenService::NextFrame(*this, std::move(action)); }

Tween Component::Invoke(float seconds, Action action) const {
    return TweenEngine::Add(TweenEngine::Pass::Invocations, *this, seconds, nullptr).OnComplete(std::move(action));
}

// The first wait is a delay and a whole interval, or, when it is shorter than that, a head start.
Tween Component::InvokeRepeating(float seconds, float interval, Action action) const {
    // For 5 s and an interval of 2 the delay is 3; for 1 s and an interval of 3 it is -2.
    return Invoke(interval, std::move(action)).SetDelay(seconds - interval).SetLoop(Tween::Loop::Restart);
}

}  // namespace wardsim
