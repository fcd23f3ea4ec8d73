// Scenes are builders, listed in build order. A load never happens inside the call that asks for it: the scene is
// built and activated at the start of a later frame, or, if it is added to the others and asked for as a scene
// starts, before the end of the same one.
//
// A scene can be made ahead, inactive, a few pieces a frame, so that a loading screen's frames stay short and its bar
// follows the work: one that is asked for with `MakeAhead`, or by a load that is held back. A builder splits its
// work into pieces with `Later`, and names with `Prepare` the scenes that its own will ask for as it starts, to be
// made ahead with it. Only callbacks change the game, and none runs on an inactive object: a scene made ahead
// activates as one made at once would.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace wardsim {

// An asynchronous load. Its progress is the share of its making done, and stops at kReadyProgress until activation
// is allowed.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

enum class Mode { Replace, Additive };

// A scene's builder fills an inactive root object named after the scene.
void Register(Template scene);
void Load(Name scene, Mode mode = Mode::Replace);
std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode = Mode::Replace);
// For a load that will ask for it, which then goes on with the progress given here. Out of range, nothing is made.
std::shared_ptr<const SceneLoad> MakeAhead(int buildIndex);

int ActiveIndex();  // of the last scene loaded by replacing, or -1
Name ActiveName();
Event<Name, Mode>& OnLoaded();  // after the scene's components are created, before they start

std::span<Object* const> Roots();

// Searches every loaded object: for start-up, tests and tools.
template <class T>
T* Find() {
    for (const Object* root : Roots()) {
        if (T* found = root->FindInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const Object* root : Roots()) root->CollectInChildren(found);
    return found;
}

// While a scene is made: `piece` runs after what the builder has made so far and the pieces queued before it. `share`
// is its part of the work, in any unit that the scene's other pieces share. Elsewhere, as when a builder is used as a
// template, it runs at once.
void Later(float share, Function<void()> piece);
// While a scene is made ahead: the scene named is made ahead after all of it, for a load that its scene will ask for
// as it starts. Otherwise nothing: what is not made ahead is made when it is loaded.
void Prepare(Name scene, float share = 1);

void StepLoads();  // the App's
// Builds at once the scenes that are ready to be added to the others: for the App, before what appeared in a frame
// starts, so that a scene that asks for another as it starts is whole in its first picture.
void BuildAdditions();

}  // namespace Scenes
}  // namespace wardsim
