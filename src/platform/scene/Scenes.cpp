#include "platform/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/scene/SceneGraph.h"

namespace wardsim::Scenes {
namespace {

// A frame makes the pieces that fit in this many shares, and at least one. A share is about a millisecond of this
// machine's, which leaves a loading screen's frame room for its drawing. By shares and not by the clock, so that a
// game takes the same frames to load however busy the machine is.
constexpr float kSharesPerFrame = 6;
constexpr float kSceneShare = 1;  // of a scene's own builder, unless its preparer says otherwise

struct Request {
    int index;
    Mode mode;
    std::shared_ptr<SceneLoad> load;
};

struct Piece {
    Name scene;
    float share;
    Function<void()> make;
};

struct LoadAhead {
    int index;
    std::shared_ptr<SceneLoad> load;
};

struct State {
    std::vector<Template> scenes;
    std::vector<Request> requests;  // served in order, one a frame
    int activeIndex = -1;
    Event<Name, Mode> onLoaded;

    // Inactive roots of scenes that no load has taken yet. One that is never taken is kept until the run ends.
    std::vector<Object*> madeAhead;
    std::vector<LoadAhead> loadsAhead;  // for loads not yet asked for
    std::deque<Piece> pieces;           // still to make ahead, in order
    float sharesMade = 0, sharesKnown = 0;
    std::vector<Piece>* queued = nullptr;  // while a piece of a scene is made: the pieces that it adds
    Name making;
    bool isAhead = false;
};

PerRun<State> state;

const Template& SceneNamed(Name scene) {
    const auto found = std::ranges::find(state->scenes, scene, &Template::name);
    if (found == state->scenes.end()) throw FatalError("There is no scene named \"" + scene.Text() + "\"");
    return *found;
}

// While a piece runs, what it puts off is its scene's, and is made as the piece is: ahead, or at once.
class Making {
public:
    Making(std::vector<Piece>& queued, Name scene, bool ahead)
        : outerQueue(std::exchange(state->queued, &queued)),
          outerScene(std::exchange(state->making, scene)),
          outerAhead(std::exchange(state->isAhead, ahead)) {}
    ~Making() { state->queued = outerQueue, state->making = outerScene, state->isAhead = outerAhead; }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;

private:
    std::vector<Piece>* outerQueue;
    Name outerScene;
    bool outerAhead;
};

// Without its scene the game would wait behind the loading screen for ever.
void Make(Name scene, const Function<void()>& piece, bool ahead) {
    std::vector<Piece> queued;
    try {
        const Making making(queued, scene, ahead);
        piece();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        throw FatalError("cannot build the scene \"" + scene.Text() + "\": " + failure.what());
    }
    if (ahead) {
        for (const Piece& added : queued) state->sharesKnown += added.share;
        state->pieces.insert(state->pieces.begin(), queued.begin(), queued.end());
    } else {
        for (const Piece& added : queued) Make(added.scene, added.make, false);
    }
}

Object& Begin(const Template& scene) {
    Object& root = SceneGraph::CreateRoot(scene.name, false);
    scene.build(root);
    return root;
}

// The first piece of a scene made ahead is its builder, queued after all that is queued already.
void QueueBuilder(Name scene, float share) {
    state->sharesKnown += share;
    state->pieces.push_back(
        {scene, share, [&begun = SceneNamed(scene)] { state->madeAhead.push_back(&Begin(begun)); }});
}

bool IsAhead(Name scene) {
    return std::ranges::any_of(state->madeAhead, [&](const Object* root) { return root->name == scene; }) ||
           std::ranges::any_of(state->pieces, [&](const Piece& piece) { return piece.scene == scene; });
}

void MakeNextPiece() {
    const Piece piece = std::move(state->pieces.front());
    state->pieces.pop_front();
    state->sharesMade += piece.share;
    Make(piece.scene, piece.make, true);
}

// What has been made ahead of the scene, finished now: the scene's inactive root, or null.
Object* TakeMadeAhead(Name scene) {
    while (std::ranges::any_of(state->pieces, [&](const Piece& piece) { return piece.scene == scene; })) {
        MakeNextPiece();
    }
    const auto found = std::ranges::find(state->madeAhead, scene, &Object::name);
    if (found == state->madeAhead.end()) return nullptr;
    Object* root = *found;
    state->madeAhead.erase(found);
    return root;
}

void BeginAhead(Name scene) {
    if (IsAhead(scene)) return;
    if (state->pieces.empty()) state->sharesMade = state->sharesKnown = 0;
    QueueBuilder(scene, kSceneShare);
}

void MakeAFramesPieces() {
    for (float made = 0;
         !state->pieces.empty() && (made == 0 || made + state->pieces.front().share <= kSharesPerFrame);) {
        made += state->pieces.front().share;
        MakeNextPiece();
    }
}

float ProgressAhead() {
    if (state->pieces.empty()) return SceneLoad::kReadyProgress;
    return SceneLoad::kReadyProgress * state->sharesMade / state->sharesKnown;
}

void Activate(const Request& request) {
    const Template scene = state->scenes[request.index];
    Object* root = TakeMadeAhead(scene.name);
    if (request.mode == Mode::Replace) {
        std::vector<Object*> spared = state->madeAhead;
        if (root) spared.push_back(root);
        SceneGraph::DestroySceneObjects(spared);
        state->activeIndex = request.index;
    }
    if (!root) Make(scene.name, [&] { root = &Begin(scene); }, false);
    root->SetActive(true);
    request.load->progress = 1;
    request.load->isDone = true;
    Guarded([&] { state->onLoaded(scene.name, request.mode); });
}

}  // namespace

void Register(Template scene) { state->scenes.push_back(std::move(scene)); }

void Load(Name scene, Mode mode) { LoadAsync(static_cast<int>(&SceneNamed(scene) - state->scenes.data()), mode); }

std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state->scenes)) {
        throw FatalError("There is no scene number " + std::to_string(buildIndex));
    }
    std::shared_ptr<SceneLoad> load;
    if (const auto ahead = std::ranges::find(state->loadsAhead, buildIndex, &LoadAhead::index);
        ahead != state->loadsAhead.end()) {
        load = std::move(ahead->load);
        state->loadsAhead.erase(ahead);
        load->allowActivation = true;
    } else {
        load = std::make_shared<SceneLoad>();
        if (IsAhead(state->scenes[buildIndex].name)) load->progress = ProgressAhead();
    }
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

void Later(float share, Function<void()> piece) {
    if (state->queued) {
        state->queued->push_back({state->making, share, std::move(piece)});
    } else {
        piece();
    }
}

void Prepare(Name scene, float share) {
    if (!state->isAhead || IsAhead(scene)) return;
    QueueBuilder(scene, share);  // after all of the scene that asks for it
}

std::shared_ptr<const SceneLoad> MakeAhead(int buildIndex) {
    const auto load = std::make_shared<SceneLoad>();
    load->allowActivation = false;
    if (buildIndex < 0 || buildIndex >= std::ssize(state->scenes)) return load;
    BeginAhead(state->scenes[buildIndex].name);
    state->loadsAhead.emplace_back(buildIndex, load);
    return load;
}

void StepLoads() {
    if (!state->requests.empty()) {
        const Request request = state->requests.front();
        if (request.load->allowActivation) {
            state->requests.erase(state->requests.begin());
            Guarded([&] { Activate(request); });
        } else {
            Guarded([&] { BeginAhead(state->scenes[request.index].name); });
        }
    }
    Guarded(MakeAFramesPieces);
    for (const Request& request : state->requests) {
        if (!request.load->allowActivation) request.load->progress = ProgressAhead();
    }
    for (const auto& [index, load] : state->loadsAhead) load->progress = ProgressAhead();
}

}  // namespace wardsim::Scenes
