// The line that leads the player along the walkable route to a target. The interface draws it, and moves the
// tutorial's guide arrow out of its way; the player only asks for it (PlayerBehavior::ShowPath, HidePath).
#pragma once

namespace wardsim {

class Object;

class PathLine {
public:
    virtual ~PathLine() = default;

    virtual void ShowTo(Object& target) = 0;
    virtual void TrackerActiveState(bool state) = 0;
};

}  // namespace wardsim
