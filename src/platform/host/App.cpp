#include "platform/host/App.h"

#include <malloc.h>

#include "platform/animation/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/host/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/VideoCard.h"
#include "platform/storage/Preferences.h"
#include "platform/time/MainThreadQueue.h"
#include "platform/time/SequenceRunner.h"
#include "platform/time/TweenEngine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/PointerRouter.h"

namespace wardsim {
namespace {

App* current = nullptr;

// What is freed stays with the allocator, in pieces between the blocks still held, until it is handed back. Loading
// leaves much of it, and play a little more, so the game hands back what it no longer holds now and then: in well
// under a millisecond, once loading's share has gone.
constexpr double kGiveBackEvery = 10;  // seconds

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

App::App(Settings appSettings) : settings(std::move(appSettings)) {
    if (current) throw std::logic_error("There is already an App");
    current = this;
    Random seeds(settings.seed);
    Random::Rules() = Random(seeds.Next());
    Random::Cosmetic() = Random(seeds.Next());
    for (const Template& scene : settings.scenes) Scenes::Register(scene);
    if (!settings.scenes.empty()) Scenes::Load(settings.scenes.front().name);
}

App::~App() {
    SceneGraph::DestroyEverything();
    detail::EndRun();
    current = nullptr;
}

App& App::Current() {
    if (!current) throw std::logic_error("There is no App");
    return *current;
}

void App::Frame(float frameTime) {
    Time::Advance(frameTime);
    Scenes::StepLoads();
    RethrowFatalError();

    Input::BeginFrame();
    PointerRouter::Step();
    VideoCard::TakeInput();
    BackKey::Step();

    SceneGraph::RunStarts();
    MainThreadQueue::Shared().Run();

    for (triggerTime += Time::Delta(); triggerTime >= Time::kTriggerStep - Time::kTolerance;) {
        triggerTime -= Time::kTriggerStep;
        Physics::Step();
    }

    SceneGraph::RunUpdates();
    SequenceRunner::Step();
    TweenEngine::Step(TweenEngine::Pass::Invocations);
    TweenEngine::Step(TweenEngine::Pass::Tweens);

    NavMeshRebuilder::Step();
    NavMeshAgent::StepAll();

    Scenes::BuildAdditions();
    SceneGraph::RunStarts();  // so that what appeared in this frame is placed before it is drawn
    NavMeshRebuilder::CutFirst();

    Animator::StepAll();

    SceneGraph::RunLateUpdates();
    SequenceRunner::StepEndOfFrame();
    SceneGraph::RunDestruction();
    SoundPlayer::Step();
    if (Time::UnscaledNow() >= nextGiveBack) {
        nextGiveBack = Time::UnscaledNow() + kGiveBackEvery;
        GiveBackFreeMemory();
    }
    RethrowFatalError();
}

void App::SetPaused(bool paused) {
    SoundPlayer::SetPaused(paused);
    SceneGraph::SendPause(paused);
    if (paused) {
        Preferences::WaitForWrite();  // a phone may end a paused game without a word
        GiveBackFreeMemory();
    }
}

void App::SetFocused(bool focused) {
    if (!focused) PointerRouter::ReleaseAll();
    SceneGraph::SendFocus(focused);
}

void App::Quit() { SceneGraph::SendQuit(); }

}  // namespace wardsim
