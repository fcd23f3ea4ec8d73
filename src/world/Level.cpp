/*
 * Ties the level scene to the rest of the game. On start it reports to the LevelController, which
 * calls back to restore the save and then asks for the shop entrance, the nurses and either the
 * intro or the tutorial. Its queries search or draw from the zones list, where position matters.
 */
#include "world/Level.h"

#include "core/GameEvents.h"
#include "operations/patients/QueueManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/host/App.h"
#include "player/PlayerBehavior.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/LevelController.h"
#include "world/LevelSave.h"
#include "world/OpeningIntro.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {

void Level::OnStart() { LevelController::OnLevelCreated(*this); }

void Level::OnLevelLoaded(LevelSave& levelSave) {
    // Apply has to come before Link. Once linked, a flush rebuilds the record from the live level,
    // and before the restore that would overwrite saved progress with the scene's starting state.
    levelSave.Apply(*this);
    levelSave.Link(*this);
    Happened().hospitalRestored(*this);
}

void Level::InitialisePlayer() {
    if (shopEntrance) shopEntrance->Initialise(/*openingAnimation=*/false);
}

void Level::InitializeLevelTutorial() { Happened().playBegins(*this); }

void Level::MoveAmbulance(PlayerBehavior& player) { Start(OpeningIntro(this, player)); }

void Level::RecalculateNurses() {
    for (const Ref<Zone>& zone : zones) zone->RecalculateNurses();
}

QueueManager* Level::GetQueueManager(Item::Type serviceType, Zone*& zone) const {
    const auto found =
        std::ranges::find(zones, serviceType, [](const Zone* z) { return z->ServiceQueue().serviceType; });
    // The out parameter is set to null when no zone serves the type, so a caller's old value does
    // not survive.
    zone = found != zones.end() ? found->Get() : nullptr;
    return zone ? zone->ServiceQueue().waitQueue.Get() : nullptr;
}

Zone& Level::GetAvailableServices() const {
    // Leaves out the lobby: of four zones, 1 to 3 take part in the draw.
    const std::span treatmentZones = std::span(zones).subspan(Zone::kLobby + 1);
    const Ref<Zone>* drawn = nullptr;
    // A small device has so few patients that all of them could end up waiting in a zone with no chair.
    if (LowMemoryDeviceHandler::IsLowMemory()) {
        drawn = Random::Rules().PickWhere(treatmentZones,
                                          [](const Zone* zone) { return zone->IsInUse() && zone->HasOpenedChair(); });
    }
    // Also reached on a small device when no zone in use has an opened chair.
    if (!drawn) drawn = Random::Rules().PickWhere(treatmentZones, [](const Zone* zone) { return zone->IsInUse(); });
    return drawn ? **drawn : *zones.at(progression.tutorialRoom);
}

Vec3 Level::GetSpawnPoint(bool tutorialDone) const {
    return (tutorialDone ? spawnPoint : spawnPointTutorial)->Position();
}

void Level::PickZones() {
    std::vector<Zone*> found;
    GetObject().CollectInChildren(found);
    zones.assign(found.begin(), found.end());
    // Ids follow the order of collection, so the lobby has to be collected first.
    for (int id = 0; Zone * zone : found) zone->Build().id = id++;
}

void Level::GetDataPath() { Log::Info("{}", App::DataFolder()); }

}  // namespace wardsim
