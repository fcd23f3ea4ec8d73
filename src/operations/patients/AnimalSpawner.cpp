/*
 * Runs an endless loop that tries to bring in one patient per round. TrySpawn chooses between a
 * VIP and an ordinary visitor, and both go through Spawn, which refuses while there is no
 * navigation mesh or the registration queue is full. A refused attempt changes no counter, and the
 * next round simply tries again.
 */
#include "operations/patients/AnimalSpawner.h"

#include "core/CameraFocus.h"
#include "core/TutorialProgress.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kVisitorsBetweenVips = 10;
constexpr int kLowMemoryVisitorsBetweenVips = 5;
constexpr size_t kLowMemoryVisitorLimit = 3;
constexpr int kVipsPerCutIn = 4;
constexpr float kCutInDuration = 5;

Wait RandomWait() { return Seconds(Random::Rules().Range(0.5f, 1.5f)); }

}  // namespace

void AnimalSpawner::Initialise(Zone& owner) {
    if (!owner.IsLobby()) return;
    zone = owner;
    vipActive = false;
}

void AnimalSpawner::StartAutoSpawn(float delay) {
    // A call during the delay or while the loop runs is ignored, so two loops never spawn side by
    // side.
    if (loop.IsRunning() || pendingStart.IsActive()) return;
    pendingStart = After(delay, [this] { loop = Start(SpawnLoop()); });
}

Sequence AnimalSpawner::SpawnLoop() {
    while (true) {
        // With a wait on both sides, attempts lie 1 to 3 seconds apart, and the first comes after
        // 0.5 to 1.5.
        co_await RandomWait();
        TrySpawn();
        co_await RandomWait();
    }
}

void AnimalSpawner::TrySpawn() {
    const bool lowMemory = LowMemoryDeviceHandler::IsLowMemory();
    // The comparison is strict, so a VIP falls due after 11 visitors, or after 6 on low memory.
    // While another VIP is active, ordinary visitors keep coming and the count keeps growing.
    const bool isVipDue = visitorCount > (lowMemory ? kLowMemoryVisitorsBetweenVips : kVisitorsBetweenVips);
    if (isVipDue && !vipActive && TutorialProgress::IsDone()) {
        SpawnVIP();
    } else if (!lowMemory || spawnedVisitors.size() < kLowMemoryVisitorLimit) {
        SpawnRandomVisitor(false);
    }
}

VisitorBehaviour* AnimalSpawner::SpawnRandomVisitor(bool isInitialVisitor) {
    VisitorBehaviour* visitor = Spawn(isInitialVisitor ? *initialVisitorsSpawnPoint : *spawnPoint, /*isVIP=*/false);
    if (visitor) visitorCount++;
    return visitor;
}

VisitorBehaviour* AnimalSpawner::SpawnVIP() {
    VisitorBehaviour* vip = Spawn(*spawnPoint, /*isVIP=*/true);
    if (!vip) return nullptr;
    visitorCount = 0;
    vipActive = true;
    // The old count is tested, so the camera shows the first VIP, the fifth, the ninth and so on.
    if (vipCount++ % kVipsPerCutIn == 0) FocusCamera(*this, vip->GetObject(), kCutInDuration, CameraType::Entrance);
    return vip;
}

VisitorBehaviour* AnimalSpawner::Spawn(const Object& point, bool isVIP) {
    if (!NavMeshRebuilder::IsBuilt() || zone->RegistrationQueue()->CheckQueueSizeFull()) return nullptr;
    const float dx = Random::Rules().Range(-spawnRadius, spawnRadius);
    const float dz = Random::Rules().Range(-spawnRadius, spawnRadius);
    VisitorBehaviour& visitor = isVIP ? LevelController::SpawnVIP() : LevelController::SpawnVisitor();
    visitor.Initialise(*this, point.Position() + Vec3(dx, 0, dz), point.Rotation(), *zone, isVIP);
    spawnedVisitors.emplace_back(visitor);
    zone->CountSpawnedPatient();
    return &visitor;
}

void AnimalSpawner::OnVisitorDisabled(VisitorBehaviour& visitor) {
    // Until this runs for the active VIP, TrySpawn brings in no other.
    if (visitor.isVIP) vipActive = false;
    std::erase(spawnedVisitors, &visitor);
}

}  // namespace wardsim
