// The spawners of the reward pickups. Each spawn point is a hidden pickup object in a zone; a spawner shows the one in
// view that is nearest to the camera, picks again every few seconds, and stays away for a while after a claim.
#pragma once

#include <vector>

#include "platform/scene/Singleton.h"

namespace wardsim {

class Level;
class Zone;

class PickupSpawner : public Component {
public:
    float appearTimer = 10;
    float reAppearTimeAfterReward = 30;

    void RestartSpawning();  // after a claim
    void ClosePoint() { closePoint = GetOpenZoneSpawnArea(); }
    Object* GetOpenZoneSpawnArea() const;

protected:
    void Appear();
    void Show();
    void RetryLater();
    void Schedule(float seconds, Action step);

    Ref<Object> closePoint;
    float clockTime = 0;
    bool allowTimer = false;

private:
    virtual const std::vector<Ref<Object>>& PointsOf(const Zone& zone) const = 0;
    virtual bool& Claimed() const = 0;
    virtual void MoveToChosenPoint() = 0;
    void OnUpdate() override;
    void Hide();

    Ref<Object> shownPoint;
    Tween nextStep;
};

class CashSpawning : public Singleton<CashSpawning, PickupSpawner> {
public:
    void MoneyAppear() { Appear(); }

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<Ref<Object>>& PointsOf(const Zone& zone) const override;
    bool& Claimed() const override;
    void MoveToChosenPoint() override;
};

class MagnetSpawning : public Singleton<MagnetSpawning, PickupSpawner> {
public:
    float defaultHideDelay = 3;  // away for this long when it moves to another point

    void MagnetAppear() { Appear(); }
    void RestartClockTime();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    const std::vector<Ref<Object>>& PointsOf(const Zone& zone) const override;
    bool& Claimed() const override;
    void MoveToChosenPoint() override;

    bool hideDone = true;
};

// The superhero needs no bike, so this places no pickup and has no clock: it only knows the free ride's length.
class SpeedBikeSpawner : public Singleton<SpeedBikeSpawner> {
public:
    int lifeTime = 60;

    void RestartSpawning() {}

private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace wardsim
