/*
 * Turns a target on the floor or a button into pointer events for the game's input. FlyTo plans a
 * path and makes its next corner a stick deflection, which Steer makes pixels for Press and Drag.
 * They share the finger's state: pressedAt is set while it is down, and position is where it last
 * was.
 */
#include "autoplay/Thumb.h"

#include "core/UIController.h"
#include "interface/UIGame.h"
#include "platform/host/App.h"
#include "platform/host/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerBehavior.h"

namespace wardsim::autoplay {
namespace {

constexpr float kArrivalDistance = 0.7f;
constexpr float kSmallestDeflection = 0.35f;  // that still moves the player
constexpr float kReplanInterval = 0.5f;

}  // namespace

bool Thumb::FlyTo(Vec3 target, float frameTime) {
    const PlayerBehavior& player = PlayerBehavior::Instance();
    const auto wayTo = [&](Vec3 point) { return Flat(point - player.Position()); };
    if (glm::length(wayTo(target)) < kArrivalDistance) {
        Lift();
        return true;
    }

    if (target != pathTarget || Time::Now() >= replanTime) {
        NavMesh::CalculatePath(player.Position(), target, path);
        // Corner 0 is passed over. A path with fewer than two corners leaves FlyTo steering
        // straight at the target.
        nextCorner = 1;
        pathTarget = target;
        replanTime = Time::Now() + kReplanInterval;
    }
    const float fullStep = player.MaxSpeed() * frameTime;
    const float reach = std::max(fullStep * kSmallestDeflection, 0.1f);
    while (nextCorner + 1 < path.corners.size() && glm::length(wayTo(path.corners[nextCorner])) < reach) nextCorner++;

    const Vec3 way = wayTo(nextCorner < path.corners.size() ? path.corners[nextCorner] : target);
    // No further than this frame needs: with a full step of 0.1, a corner 0.05 away gives 0.5, and
    // one 0.02 away gives 0.35 instead of 0.2.
    Steer(Normalised(OnPlan(way)) * std::clamp(glm::length(way) / fullStep, kSmallestDeflection, 1.0f));
    return false;
}

void Thumb::Steer(Vec2 deflection) {
    const FloatingJoystick& joystick = *UIController::GamePage<UIGame>().Joystick();
    if (!pressedAt || !joystick.IsJoystickActive()) {
        const std::optional<Vec2> place = FindJoystick();
        if (!place) return Lift();
        Press(*place);
    }
    const float radius = joystick.background->Size().x / 2 * UIController::MainCanvas().ScaleFactor();
    // Measured from where the finger went down, not from where it is now, or the deflections of
    // successive frames would add up.
    Drag(pressedAt.value_or(position) + deflection * radius);
}

void Thumb::Press(Vec2 pixels) {
    Lift();
    pressedAt = position = pixels;
    Input::Send({PointerEvent::Phase::Down, pixels});
}

void Thumb::Drag(Vec2 pixels) {
    if (!pressedAt || pixels == position) return;
    position = pixels;
    Input::Send({PointerEvent::Phase::Move, pixels});
}

void Thumb::Lift() {
    // Emptied as it is tested, so a second Lift sends nothing and Press can begin with one.
    if (std::exchange(pressedAt, std::nullopt)) Input::Send({PointerEvent::Phase::Up, position});
}

void Thumb::Tap(Vec2 pixels) {
    Press(pixels);
    Lift();
}

bool Thumb::Tap(const Button* button) {
    const std::optional<Vec2> point = button ? PointerRouter::TapPoint(*button) : std::nullopt;
    if (point) Tap(*point);
    return point.has_value();
}

std::optional<Vec2> Thumb::FindJoystick() {
    const FloatingJoystick* joystick = UIController::GamePage<UIGame>().Joystick();
    if (!joystick->IsLive()) return std::nullopt;
    // Fractions of the screen, in order of preference. If something else would take the touch at
    // all four, Steer lifts the finger.
    for (const Vec2& place : {Vec2(0.7f, 0.2f), Vec2(0.5f, 0.4f), Vec2(0.5f, 0.04f), Vec2(0.02f, 0.5f)}) {
        const Vec2 pixels = place * App::GetDevice().screenSize;
        if (PointerRouter::HandlerAt(pixels) == joystick) return pixels;
    }
    return std::nullopt;
}

}  // namespace wardsim::autoplay
