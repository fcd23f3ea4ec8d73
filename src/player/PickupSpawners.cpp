/*
 * Chooses where a reward pickup is seen. `Appear` picks a point and keeps the shown one or hides
 * it and lets the derived spawner move; `Show` starts the clock, and `OnUpdate` calls `Appear`
 * again when it runs out. With no point in view, a retry is scheduled instead. After a claim,
 * `RestartSpawning` stops the clock and schedules the return.
 */
#include "player/PickupSpawners.h"

#include "core/TutorialProgress.h"
#include "platform/render/Camera.h"
#include "player/RewardData.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kRetryDelay = 1;
constexpr size_t kAreaOfAllLobbyPoints = 3;

// The lobby's points run up the corridor: one more counts with each area.
size_t LobbyPointCount(const Level& level, size_t total) {
    // Goes from the fourth area down to the first, or from the last in a shorter level. With six
    // points, the highest open area at index 0 gives 2, at index 2 gives 4 and at index 3 gives
    // all 6.
    for (size_t area = std::min(level.areas.size(), kAreaOfAllLobbyPoints + 1); area-- > 0;) {
        if (level.areas[area]->IsOpened()) return area == kAreaOfAllLobbyPoints ? total : std::min(area + 2, total);
    }
    return std::min<size_t>(1, total);
}

}  // namespace

Object* PickupSpawner::GetOpenZoneSpawnArea() const {
    const Level* level = LevelController::CurrentLevel();
    const Camera* camera = Camera::Main();
    if (!level || !camera) return nullptr;

    Object* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ref<Zone>& zone : level->zones) {
        if (!zone->IsLobby() && !zone->IsInUse()) continue;
        const std::span points = PointsOf(*zone);
        for (Object* point : zone->IsLobby() ? points.first(LobbyPointCount(*level, points.size())) : points) {
            const float distance = glm::distance(point->Position(), camera->Position());
            // The distance is compared first, which spares the view test for points that cannot
            // win. On a tie the earlier point stays.
            if ((nearest && distance >= nearestDistance) || !camera->Sees(point->Position())) continue;
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PickupSpawner::Appear() {
    if (Claimed()) return;  // it comes back on its own
    nextStep.Kill();
    ClosePoint();
    // The shown point is still the best one, so only its clock starts afresh and the pickup does
    // not blink.
    if (closePoint && closePoint == shownPoint) {
        Show();
        return;
    }
    Hide();
    MoveToChosenPoint();
}

void PickupSpawner::Show() {
    // Needs a chosen point: callers check `closePoint` first.
    shownPoint = closePoint;
    shownPoint->SetActive(true);
    allowTimer = true;
}

void PickupSpawner::Hide() {
    if (Object* point = std::exchange(shownPoint, nullptr)) point->SetActive(false);
}

void PickupSpawner::RetryLater() {
    Schedule(kRetryDelay, [this] { Appear(); });
}

// One step is pending at most, so that two chains of retries can never show two pickups.
void PickupSpawner::Schedule(float seconds, Action step) {
    nextStep.Kill();
    nextStep = After(seconds, std::move(step));
}

void PickupSpawner::RestartSpawning() {
    allowTimer = false;
    clockTime = appearTimer;
    if (!Claimed()) return;
    Hide();
    // The claim stays set during the wait, which turns away any other `Appear`, and is cleared
    // just before the call that must get through.
    Schedule(reAppearTimeAfterReward, [this] {
        Claimed() = false;
        Appear();
    });
}

void PickupSpawner::OnUpdate() {
    if (!allowTimer) return;
    clockTime -= Time::Delta();
    if (clockTime > 0) return;
    // Cleared before `Appear`, which sets it again only by way of `Show`.
    allowTimer = false;
    clockTime = appearTimer;
    Appear();
}

void CashSpawning::OnEnable() {
    if (TutorialProgress::IsDone()) LevelController::OnLevelLoaded().Add(*this, [this](Level&) { MoneyAppear(); });
}

void CashSpawning::OnDisable() { LevelController::OnLevelLoaded().Remove(*this); }

const std::vector<Ref<Object>>& CashSpawning::PointsOf(const Zone& zone) const { return zone.CashSpawnAreas(); }

bool& CashSpawning::Claimed() const { return RewardData::shared->hasGainedCash; }

void CashSpawning::MoveToChosenPoint() {
    if (closePoint) {
        Show();
    } else {
        RetryLater();
    }
}

void MagnetSpawning::OnEnable() {
    // The first magnet comes when a full `appearTimer` has run out.
    if (TutorialProgress::IsDone()) RestartClockTime();
}

void MagnetSpawning::RestartClockTime() {
    clockTime = appearTimer;
    allowTimer = true;
}

const std::vector<Ref<Object>>& MagnetSpawning::PointsOf(const Zone& zone) const { return zone.MagnetSpawnArea(); }

bool& MagnetSpawning::Claimed() const { return RewardData::shared->hasGainedMagnet; }

void MagnetSpawning::MoveToChosenPoint() {
    const auto arrive = [this] {
        // A shown magnet clears this, so its next move waits out the delay. While no point is
        // found it stays set, and the retries add no further delay.
        hideDone = !closePoint;
        if (closePoint) {
            Show();
        } else {
            RetryLater();
        }
    };
    if (hideDone) {
        arrive();
    } else {
        Schedule(defaultHideDelay, arrive);
    }
}

}  // namespace wardsim
