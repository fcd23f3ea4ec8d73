// A box on the floor that the player slides round, though walkers go in: the inside of a changing booth, where its
// walls and curtains would hide him.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class PlayerFence final : public Component {
public:
    static PlayerFence& AddTo(Object& object, Vec2 size, Vec3 centre);

    Vec2 size{1};  // x and z, turned and scaled with the object
    Vec3 centre{0};

    // Where a step of the player's from `from` to `to` ends, pushed back out of every live fence that it enters.
    static Vec3 KeepOut(Vec3 from, Vec3 to, float radius);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace wardsim
