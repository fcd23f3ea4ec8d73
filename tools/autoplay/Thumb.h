#pragma once

#include <optional>

#include "platform/navigation/NavMesh.h"

namespace wardsim {
class Button;
}

namespace wardsim::autoplay {

// The autoplayer's one way to act on the game: a finger on the screen. Give it one order a frame.
class Thumb {
public:
    // Steers along the floor. True once the player is there, and the finger lifted.
    bool FlyTo(Vec3 target, float frameTime);

    void Press(Vec2 pixels);
    void Drag(Vec2 pixels);
    void Lift();
    void Tap(Vec2 pixels);
    bool Tap(const Button* button);  // false if a player could not reach it now

    // Somewhere that a touch would reach the joystick.
    static std::optional<Vec2> FindJoystick();

private:
    void Steer(Vec2 deflection);

    std::optional<Vec2> pressedAt;
    Vec2 position{0};
    NavPath path;
    size_t nextCorner = 0;
    Vec3 pathTarget{0};
    double replanTime = 0;
};

}  // namespace wardsim::autoplay
