/*
 * Plays by touch, one errand at a time. A step first lets an erratic temperament fidget, then lets
 * the dialogs answer the screen, and moves the player only if neither took the step. Begin takes
 * an errand from the planner and picks a destination; Pursue flies there, stands, and drops the
 * errand once it is over or has lasted too long. Dialogs use the same thumb, so the early returns
 * in Step keep two users from steering it in one frame.
 */
#include "autoplay/Autoplayer.h"

#include <fmt/core.h>

#include "core/UIController.h"
#include "interface/UIGame.h"
#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "platform/host/Input.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerBehavior.h"

namespace wardsim::autoplay {
namespace {

constexpr float kReactionTime = 0.25f;
constexpr float kStepOffDistance = 7;
constexpr float kLongestFlight = 60;

// Somewhere outside the place's trigger, a straight flight away.
std::optional<Vec3> FindStepOff(Vec3 place) {
    // Straight back is tried first and straight ahead last. If no direction can be walked, Begin
    // flies to the place itself.
    for (float yaw : {180.0f, 135.0f, 225.0f, 90.0f, 270.0f, 45.0f, 315.0f, 0.0f}) {
        const Vec3 point = place + Euler(0, yaw, 0) * kForward * kStepOffDistance;
        if (NavMesh::IsStraightWalk(place, point)) return point;
    }
    return std::nullopt;
}

}  // namespace

void Autoplayer::Step(float frameTime) {
    if (temperament.IsErratic() && Fidget(frameTime)) return;
    if (dialogs.Step(errand ? &*errand : nullptr)) return;
    if (!UIController::GamePage<UIGame>().Joystick()->IsLive()) return thumb.Lift();

    if (errand) {
        Pursue(*errand, frameTime);
    } else if (temperament.seconds >= restUntil) {
        Begin();
    }
}

void Autoplayer::Begin() {
    errand = planner.Next();
    // Set even when the planner has nothing, so an idle player asks again after 0.25 s and not in
    // each frame.
    restUntil = temperament.seconds + kReactionTime;
    if (!errand) return;

    destination = Hospital::StandPoint(*errand->place);
    Log::Trace("autoplay: {} at {:.0f}, {:.0f} {}", errand->what, destination.x, destination.z, errand->video);
    // On it means within 5 units: from 4 away a fresh entry begins with a step off, from 6 it
    // flies straight in.
    const bool isOnIt = glm::distance(destination, PlayerBehavior::Instance().Position()) < kStepOffDistance - 2;
    const std::optional<Vec3> stepOff = errand->needsFreshEntry && isOnIt ? FindStepOff(destination) : std::nullopt;
    if (stepOff) destination = *stepOff;
    Enter(stepOff ? Phase::SteppingOff : Phase::Flying);
}

void Autoplayer::Enter(Phase next) {
    phase = next;
    phaseSeconds = 0;
}

void Autoplayer::Pursue(Errand& current, float frameTime) {
    phaseSeconds += frameTime;
    const bool isStanding = phase == Phase::Standing;
    // The place is checked first because the code below dereferences it. Enter resets the clock,
    // so stepping off and flying back have 60 s each.
    if (!current.place || current.isOver() || phaseSeconds > (isStanding ? current.patience : kLongestFlight)) {
        if (phaseSeconds > kLongestFlight) {
            const Vec3 at = PlayerBehavior::Instance().Position();
            complaint = fmt::format("the player is stuck at {:.1f}, {:.1f} on the way to {} at {:.1f}, {:.1f}", at.x,
                                    at.z, current.what, destination.x, destination.z);
        }
        if (isStanding && !current.video.empty()) temperament.TryVideo(current.video);
        thumb.Lift();
        errand.reset();
        restUntil = std::max(restUntil, temperament.seconds + kReactionTime);
        return;
    }

    // A pad may make its offer before the player has come to rest; a button's is counted when it is pressed.
    const bool isNear = phase != Phase::SteppingOff &&
                        glm::distance(destination, PlayerBehavior::Instance().Position()) < kStepOffDistance;
    if (isNear && !current.video.empty() && !current.hasButton) temperament.TryVideo(current.video);

    if (isStanding || !thumb.FlyTo(destination, frameTime)) return;
    // Begin put the step-off point in the destination, so the place has to be worked out again for
    // the way back.
    if (phase == Phase::SteppingOff) destination = Hospital::StandPoint(*current.place);
    Enter(phase == Phase::SteppingOff ? Phase::Flying : Phase::Standing);
}

// Presses back, or taps and drags anywhere, whatever is on the screen.
bool Autoplayer::Fidget(float frameTime) {
    constexpr float kMeanInterval = 12;
    Random& random = temperament.random;
    const auto anywhere = [&] {
        // Drawn in its own statement because C++ does not fix the order of arguments; otherwise
        // the same random sequence could give x and y swapped.
        const float x = random.Value();
        return Vec2(x, random.Value()) * App::GetDevice().screenSize;
    };

    if (fidgetUntil == 0) {
        // Scaled by the frame time, so a fidget begins about every 12 s at any frame rate: at 0.02
        // s a frame the chance is 1 in 600. A zero fidgetUntil means that none is going on.
        if (!temperament.Chance(frameTime / kMeanInterval)) return false;
        fidgetUntil = temperament.seconds + random.Range(0.1f, 1.5f);
        if (temperament.Chance(0.15f)) Input::SendBackKey();
        thumb.Press(anywhere());
    } else if (temperament.seconds > fidgetUntil) {
        fidgetUntil = 0;
        thumb.Lift();
        // The fidget may have moved the player off the spot, so the errand is planned afresh.
        if (phase == Phase::Standing) errand.reset();
    } else if (temperament.Chance(frameTime * 8)) {
        const int gesture = random.Between(0, 2);
        gesture == 0 ? thumb.Tap(anywhere()) : gesture == 1 ? thumb.Press(anywhere()) : thumb.Drag(anywhere());
    }
    return true;
}

}  // namespace wardsim::autoplay
