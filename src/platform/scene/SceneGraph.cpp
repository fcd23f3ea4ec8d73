/*
 * Keeps the object tree and drives component callbacks from it. A change of activity goes through
 * RefreshActive, which marks the subtree and then lets Reconcile call OnCreate, OnEnable or
 * OnDisable. Reconcile also enters live components in the step lists and the start queue, which
 * RunSteps and RunStarts work through. Destruction is put off: objects wait in `doomed` until
 * RunDestruction. Callbacks may change the graph at almost any point, so loops here go by index or
 * over a copy, and flags are set before the call they describe.
 */
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <array>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/time/SequenceRunner.h"

namespace wardsim {
namespace {

struct StepList {
    std::vector<Component*> components;  // in the order they were enabled; a leaver leaves a gap until the next pass
    bool hasGaps = false;
};

struct State {
    std::vector<Object*> roots;
    std::vector<Ref<Object>> doomed;
    std::vector<Ref<Component>> unstarted;
    std::array<StepList, 2> stepLists;  // by Component::StepKind
    std::vector<Component*> switched;   // a stack: callbacks switch further objects while we work through it
};

PerRun<State> state;

void CollectComponents(const Object& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const Object* child : object.Children()) CollectComponents(*child, components);
}

}  // namespace

Object& SceneGraph::CreateRoot(Name name, bool active) {
    auto* object = new Object(name);
    object->activeSelf = object->activeInHierarchy = active;
    Link(*object, nullptr);
    return *object;
}

std::span<Object* const> SceneGraph::Roots() { return state->roots; }

void SceneGraph::Link(Object& object, Object* parent) {
    object.parent = parent;
    (parent ? parent->children : state->roots).push_back(&object);
}

// The object must be in its parent's list, or among the roots. The search runs from the back,
// where Delete takes its children from, and base() - 1 turns the reverse iterator into a forward
// one to the same element.
void SceneGraph::Unlink(Object& object) {
    auto& siblings = object.parent ? object.parent->children : state->roots;
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
}

// The whole subtree changes before any callback runs, so no callback sees it half switched.
void SceneGraph::RefreshActive(Object& object) {
    auto& switched = state->switched;
    // A callback that switches other objects comes back in here, adds its entries above ours and
    // trims them off again. With three entries of ours, the inner call starts at 3 and resizes
    // back to 3, so our loop goes on undisturbed.
    const size_t first = switched.size();
    MarkActive(object, !object.parent || object.parent->activeInHierarchy);
    for (size_t i = first; i < switched.size(); i++) Reconcile(*switched[i]);
    switched.resize(first);
}

void SceneGraph::MarkActive(Object& object, bool parentIsActive) {
    const bool active = parentIsActive && object.activeSelf;
    // Children depend on this flag and their own, so when it stays the same nothing below can
    // change either.
    if (object.activeInHierarchy == active) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) {
        if (std::exchange(component->hasSequences, false)) SequenceRunner::StopAllOf(*component);
        state->switched.push_back(component.get());
    }
    for (Object* child : object.children) MarkActive(*child, active);
}

// Brings the callbacks a component has had in line with what it is now, whatever has happened in between.
void SceneGraph::Reconcile(Component& component) {
    // OnCreate waits for the object's first activation, but not for the component to be enabled.
    // `live` is worked out after it, so if OnCreate leaves the object inactive, OnEnable is
    // skipped.
    if (!component.created && component.object->activeInHierarchy) {
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }
    const bool live = component.enabled && component.object->activeInHierarchy;
    if (component.live == live) return;
    component.live = live;

    for (size_t kind = 0; kind < state->stepLists.size(); kind++) {
        StepList& list = state->stepLists[kind];
        Component::Step& step = component.steps[kind];
        if (live && step.wanted) {
            step.slot = static_cast<int>(list.components.size());
            list.components.push_back(&component);
        } else if (step.slot >= 0) {
            // The entry is nulled and not erased, because RunSteps may be in the middle of this
            // list and other components' slots are indices into it.
            list.components[std::exchange(step.slot, -1)] = nullptr;
            list.hasGaps = true;
        }
    }
    // Disabled and enabled again before the starts run, a component is queued twice; RunStarts
    // drops the second entry by its `started` flag.
    if (live && !component.started) state->unstarted.emplace_back(component);
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::RunStarts() {
    auto& unstarted = state->unstarted;
    // The size is read again each time, so what an OnStart enables is started in this same call. A
    // component that is no longer live is dropped, and Reconcile queues it again when it comes
    // back.
    for (size_t i = 0; i < unstarted.size(); i++) {
        Component* component = unstarted[i];
        if (!component || !component->live || component->started) continue;
        component->started = true;
        Guarded([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void SceneGraph::RunUpdates() { RunSteps(Component::kUpdate, &Component::OnUpdate); }
void SceneGraph::RunLateUpdates() { RunSteps(Component::kLateUpdate, &Component::OnLateUpdate); }

void SceneGraph::RunSteps(int kind, void (Component::*step)()) {
    StepList& list = state->stepLists[kind];
    // The count is fixed up front: components enabled during the pass are appended past it and
    // wait for the next one.
    for (size_t i = 0, count = list.components.size(); i < count; i++) {
        Component* component = list.components[i];
        if (!component || !component->started) continue;
        Guarded([&] { (component->*step)(); });
        // A component whose step is no longer wanted after the call gives up its slot and isn't
        // called again.
        if (component->steps[kind].wanted) continue;
        component->steps[kind].slot = -1;
        list.components[i] = nullptr;
        list.hasGaps = true;
    }
    // Closing the gaps moves entries, so slots are numbered afresh: A, gap, C becomes A at 0 and C
    // at 1.
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    int slot = 0;
    for (Component* component : list.components) component->steps[kind].slot = slot++;
}

void SceneGraph::QueueDestruction(Object& object) { state->doomed.emplace_back(object); }

// Everything doomed together is disabled, then told, then freed, so their callbacks can still reach each other.
void SceneGraph::RunDestruction() {
    std::vector<Ref<Object>>& doomed = state->doomed;
    // Borrows the stack of RefreshActive. Calls nested in OnDestroy trim it back to our entries,
    // but the clear below empties it whole, so this must not run from inside a RefreshActive
    // callback.
    std::vector<Component*>& components = state->switched;
    while (!doomed.empty()) {
        // What the callbacks doom meanwhile lands past `count` and gets a round of its own.
        const size_t count = doomed.size();
        for (size_t i = 0; i < count; i++) {
            if (Object* object = doomed[i]) object->SetActive(false);
        }
        for (size_t i = 0; i < count; i++) {
            if (const Object* object = doomed[i]) CollectComponents(*object, components);
        }
        for (size_t i = 0; i < components.size(); i++) {
            Component& component = *components[i];
            // Clearing the flag gives one OnDestroy to a component collected twice, as when a
            // parent and its child are both doomed, and none to one that was never created.
            if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
        }
        components.clear();
        // An object already freed along with its parent, or queued twice, reads as null here and
        // is passed over.
        for (size_t i = count; i-- > 0;) {
            if (Object* object = doomed[i]) Delete(*object);
        }
        doomed.erase(doomed.begin(), doomed.begin() + static_cast<ptrdiff_t>(count));
    }
}

void SceneGraph::Delete(Object& object) {
    object.SetActive(false);  // a callback may have switched it on again
    while (!object.children.empty()) Delete(*object.children.back());
    Unlink(object);
    delete &object;
}

void SceneGraph::DestroySceneObjects(std::span<Object* const> spared) {
    for (Object* root : state->roots) {
        if (!root->isKeptAcrossLoads && std::ranges::find(spared, root) == spared.end()) root->Destroy();
    }
    RunDestruction();
}

void SceneGraph::DestroyEverything() {
    // Callbacks may create new roots while the old ones go, so this repeats until none are left.
    while (!state->roots.empty()) {
        for (Object* root : state->roots) root->Destroy();
        RunDestruction();
    }
}

void SceneGraph::SendContact(Object& object, Contact contact, Collider& other) {
    for (size_t i = 0; i < object.components.size(); i++) {
        Component& component = *object.components[i];
        if (!component.created) continue;
        Guarded([&] {
            switch (contact) {
                case Contact::Enter: return component.OnTriggerEnter(other);
                case Contact::Stay: return component.OnTriggerStay(other);
                case Contact::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

void SceneGraph::SendToAll(const Function<void(Component&)>& send) {
    // The list is gathered before anything is sent, so callbacks can alter the tree. `live` is
    // tested just before each call, which skips a component that an earlier callback disabled.
    std::vector<Component*> components;
    for (const Object* root : state->roots) CollectComponents(*root, components);
    for (Component* component : components) {
        if (component->live) Guarded([&] { send(*component); });
    }
}

void SceneGraph::SendPause(bool paused) {
    SendToAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::SendFocus(bool focused) {
    SendToAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::SendQuit() {
    SendToAll([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace wardsim
