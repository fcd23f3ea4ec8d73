#pragma once

#include "platform/scene/Component.h"
#include "player/PlayerBehavior.h"

namespace wardsim {

// Shrinks its object away as the player comes to stand under it, where it would seem to stick out of his head.
class MakeWayForPlayer final : public Component {
private:
    static constexpr float kGoneWithin = 1.8f;
    static constexpr float kWholeBeyond = 3.6f;

    void OnLateUpdate() override {
        const PlayerBehavior* player = PlayerBehavior::FindInstance();
        if (!player) return;
        const float distance = glm::length(Flat(player->Position() - Position()));
        GetObject().SetLocalScale(Clamp01((distance - kGoneWithin) / (kWholeBeyond - kGoneWithin)));
    }
};

}  // namespace wardsim
