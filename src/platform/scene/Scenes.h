// Scenes are builders, listed in build order. A load never happens inside the call that asks for it: the scene is
// built and activated at the start of a later frame, or, if it is added to the others and asked for as a scene
// starts, before the end of the same one.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace wardsim {

// An asynchronous load. Its progress stops at kReadyProgress until activation is allowed, and a scene has nothing to
// read, so it is there from the start.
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

void StepLoads();  // the App's
// Builds at once the scenes that are ready to be added to the others: for the App, before what appeared in a frame
// starts, so that a scene that asks for another as it starts is whole in its first picture.
void BuildAdditions();

}  // namespace Scenes
}  // namespace wardsim
