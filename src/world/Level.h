// The root of the level scene. It hands itself to the LevelController when it starts.
#pragma once

#include <vector>

#include "core/Item.h"
#include "platform/scene/Component.h"
#include "world/Progression.h"

namespace wardsim {

class Area;
class AudioSource;
class LevelSave;
class LevelTutorialBehaviour;
class LevelUpManager;
class LobbyCorridorBlocker;
class PlayerBehavior;
class PurchaseShop;
class QueueManager;
class Zone;

class Level : public Component {
public:
    std::vector<Ref<Zone>> zones;  // ids are indices; zone 0 is the lobby
    std::vector<Ref<Area>> areas;
    Ref<PurchaseShop> shopEntrance;
    Ref<LevelUpManager> levelUpManager;
    Ref<LevelTutorialBehaviour> levelTutorialBehaviour;  // may be absent
    Ref<LobbyCorridorBlocker> lobbyCorridorBlocker;
    Ref<Object> spawnPoint;
    Ref<Object> spawnPointTutorial;

    // The opening intro. The ambulance starts in the side street facing -z, and stops at (-105, -142) facing -x. Its
    // door rests at local Euler angles (-90, 0, 0) and swings to (-90, 0, 75).
    Ref<Object> ambulance;
    Ref<Object> ambulanceDoor;
    Ref<AudioSource> ambulanceSirenSource;
    Vec3 driverSitPosition{0};  // in the world, where the ambulance stops

    Progression progression;
    Ref<Zone> currentUnlockingZone;  // the last one beyond those with a fixed cash reward to be unlocked

    void OnLevelLoaded(LevelSave& levelSave);
    void InitialisePlayer();
    void InitializeLevelTutorial();
    void MoveAmbulance(PlayerBehavior& player);
    void RecalculateNurses();

    QueueManager* GetQueueManager(Item::Type serviceType, Zone*& zone) const;
    Zone& GetAvailableServices() const;  // draws a patient's treatment zone

    Vec3 GetSpawnPoint(bool tutorialDone) const;
    void PickZones();
    static void GetDataPath();

private:
    void OnStart() override;
};

}  // namespace wardsim
