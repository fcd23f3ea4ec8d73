#include "world/OpeningIntro.h"

#include "core/CameraController.h"
#include "core/GameEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "player/PlayerGraphics.h"
#include "world/Level.h"

namespace wardsim {
namespace {

using TweenService::Axis;
using TweenService::LocalRotate;
using TweenService::Move;
using TweenService::Rotate;

constexpr Vec3 kDoorClosed{-90, 0, 0};
constexpr Vec3 kDoorOpen{-90, 0, 75};
constexpr Vec3 kStopPoint{-105, 0.97f, -142};  // of the ambulance
constexpr Vec3 kStopEuler{0, -90, 0};
// Along the ambulance's side and out of the door's swing as it shuts: the door is 3.4 long, and the doctor reaches 1.3
// from his middle.
constexpr Vec2 kStepOutPoint{-104.6f, -147};
constexpr Vec3 kArrivalPoint{-102, 0.97f, -133.5f};

Sequence Finish(Tween tween) {
    while (tween.IsActive()) co_await NextFrame();
}

// It overshoots the corner, skids back into its lane and dips its nose as it stops.
Sequence DriveIn(Ref<Object> ambulance) {
    Move(*ambulance, Axis::Z, -140.5f, 1.5f);
    co_await Seconds(1);
    LocalRotate(*ambulance, Euler(0, -75, 0), 0.75f).SetEase(Ease::BackOut);
    Move(*ambulance, Axis::Z, -150.5f, 0.5f);
    co_await Seconds(0.4f);
    const Tween alongStreet = Move(*ambulance, Axis::X, kStopPoint.x, 2);
    co_await Finish(Move(*ambulance, Axis::Z, -146, 0.25f));
    Move(*ambulance, Axis::Z, kStopPoint.z, 0.75f);
    LocalRotate(*ambulance, Euler(kStopEuler), 0.75f);
    co_await Finish(alongStreet);
    co_await Finish(LocalRotate(*ambulance, Euler(2.4f, -90, 0), 0.25f));
    co_await Finish(LocalRotate(*ambulance, Euler(kStopEuler), 0.25f));
}

Sequence StepOut(Ref<Level> level, Ref<PlayerBehavior> player) {
    Object& body = player->GetObject();
    player->Graphics().walkTrail->SetActive(false);
    body.SetPose(level->driverSitPosition, Euler(kStopEuler));
    co_await Finish(LocalRotate(*level->ambulanceDoor, Euler(kDoorOpen), 0.75f));
    co_await Finish(Rotate(body, Euler(0, -180, 0), 0.25f));
    player->GetAnimator().SetBool(PlayerBehavior::kDrive, false);
    // Out through the doorway first, then along the cab.
    Move(body, Axis::X, kStepOutPoint.x, 0.25f).SetEase(Ease::CubicIn);
    co_await Finish(Move(body, Axis::Z, kStepOutPoint.y, 0.25f).SetEase(Ease::QuadOut));
    player->EnableSuperhero();
    CameraController::SetMainTarget(player->CameraTarget());
    co_await Finish(LocalRotate(*level->ambulanceDoor, Euler(kDoorClosed), 0.75f));
}

}  // namespace

Sequence OpeningIntro(Ref<Level> level, Ref<PlayerBehavior> player) {
    player->SetKeptOnFloor(false);
    player->GetAnimator().SetBool(PlayerBehavior::kDrive, true);  // out of sight until the ambulance has stopped
    co_await Seconds(1.5f);
    if (level->ambulanceSirenSource) level->ambulanceSirenSource->Play();
    co_await DriveIn(level->ambulance);
    co_await StepOut(level, player);

    Move(*level->ambulance, Axis::X, -210, 1.5f);
    co_await Seconds(0.25f);
    co_await Finish(Rotate(player->GetObject(), Euler(0, 45, 0), 0.15f));
    player->GetAnimator().SetBool(PlayerBehavior::kRun, true);
    co_await Finish(Move(player->GetObject(), kArrivalPoint, 1.5f));
    player->GetAnimator().SetBool(PlayerBehavior::kRun, false);

    player->SetKeptOnFloor(true);
    level->InitializeLevelTutorial();
    Happened().playerFreed();
    level->ambulance->Destroy();
}

}  // namespace wardsim
