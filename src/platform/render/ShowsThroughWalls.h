// Marks an object whose models show as a silhouette wherever something nearer hides them, as the player does behind
// a wall. What it carries shows too, and none of its models shows through another of them.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class ShowsThroughWalls final : public Component, public LiveList<ShowsThroughWalls> {
private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }
};

}  // namespace wardsim
