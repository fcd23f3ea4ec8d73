#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class VisitorBehaviour;
class Zone;

// Brings patients in at the entrance for as long as the registration queue has room, and now and then a VIP.
class AnimalSpawner final : public Component {
public:
    Ref<Object> spawnPoint;
    Ref<Object> initialVisitorsSpawnPoint;  // of the tutorial's first two
    float spawnRadius = 0;

    void Initialise(Zone& owner);  // only the lobby is taken
    void StartAutoSpawn(float delay);

    // Null until there is a navigation mesh, and while the registration queue is full.
    VisitorBehaviour* SpawnRandomVisitor(bool isInitialVisitor);
    VisitorBehaviour* SpawnVIP();

    void OnVisitorDisabled(VisitorBehaviour& visitor);
    const std::vector<Ref<VisitorBehaviour>>& SpawnedVisitors() const { return spawnedVisitors; }

private:
    Sequence SpawnLoop();
    void TrySpawn();
    VisitorBehaviour* Spawn(const Object& point, bool isVIP);

    Ref<Zone> zone;
    std::vector<Ref<VisitorBehaviour>> spawnedVisitors;
    SequenceHandle loop;
    Tween pendingStart;
    int visitorCount = 0;  // since the last VIP
    int vipCount = 0;
    bool vipActive = false;
};

}  // namespace wardsim
