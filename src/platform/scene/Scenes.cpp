#include "platform/scene/Scenes.h"

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/scene/SceneGraph.h"

namespace wardsim::Scenes {
namespace {

struct Request {
    int index;
    Mode mode;
    std::shared_ptr<SceneLoad> load;
};

struct State {
    std::vector<Template> scenes;
    std::vector<Request> requests;  // served in order, one a frame
    int activeIndex = -1;
    Event<Name, Mode> onLoaded;
};

PerRun<State> state;

// Without its scene the game would wait behind the loading screen for ever.
void Build(const Template& scene) {
    try {
        scene.Instantiate();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        throw FatalError("cannot build the scene \"" + scene.name.Text() + "\": " + failure.what());
    }
}

void Activate(const Request& request) {
    const Template scene = state->scenes[request.index];
    if (request.mode == Mode::Replace) {
        SceneGraph::DestroySceneObjects();
        state->activeIndex = request.index;
    }
    Build(scene);
    request.load->progress = 1;
    request.load->isDone = true;
    Guarded([&] { state->onLoaded(scene.name, request.mode); });
}

}  // namespace

void Register(Template scene) { state->scenes.push_back(std::move(scene)); }

void Load(Name scene, Mode mode) {
    const auto found = std::ranges::find(state->scenes, scene, &Template::name);
    if (found == state->scenes.end()) throw FatalError("There is no scene named \"" + scene.Text() + "\"");
    LoadAsync(static_cast<int>(found - state->scenes.begin()), mode);
}

std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state->scenes)) {
        throw FatalError("There is no scene number " + std::to_string(buildIndex));
    }
    // A scene is a builder in memory, with nothing to read: only the activation may be held back.
    const auto load = std::make_shared<SceneLoad>();
    load->progress = SceneLoad::kReadyProgress;
    return state->requests.emplace_back(buildIndex, mode, load).load;
}

int ActiveIndex() { return state->activeIndex; }
Name ActiveName() { return state->activeIndex >= 0 ? state->scenes[state->activeIndex].name : Name(); }
Event<Name, Mode>& OnLoaded() { return state->onLoaded; }
std::span<Object* const> Roots() { return SceneGraph::Roots(); }

void BuildAdditions() {
    while (!state->requests.empty()) {
        const Request request = state->requests.front();
        if (request.mode != Mode::Additive || !request.load->allowActivation) return;
        state->requests.erase(state->requests.begin());
        Guarded([&] { Activate(request); });
    }
}

void StepLoads() {
    if (state->requests.empty()) return;
    const Request request = state->requests.front();
    if (request.load->allowActivation) {
        state->requests.erase(state->requests.begin());
        Guarded([&] { Activate(request); });
    }
}

}  // namespace wardsim::Scenes
