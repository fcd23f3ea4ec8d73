// The tutorial's pool of marker arrows, and its notifications: it listens to what the hospital says has happened
// (GameEvents) and passes on, in the stage that asks for it, what the tutorial waits for. What a stage shows is up to
// the listener, LevelTutorialBehaviour; a notification raised before it listens is lost. The stage itself is the
// rules' own record (TutorialProgress), which the tutorial moves on.
#pragma once

#include "core/IInitialisable.h"
#include "core/TutorialProgress.h"
#include "platform/scene/Event.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class Area;
class SecretaryInteractionZone;
class TucShopBehaviour;
class TutorialArrowBehaviour;
class Zone;

class TutorialController final : public Singleton<TutorialController>, public IInitialisable {
public:
    struct Notifications {
        Event<TutorialStage, TutorialStage> onTutorialStageCompleted;  // the new stage, the one before
        Event<> onMoneyPick;
        Event<> onShopOpen;
        Event<> onCounterOpened;
        Event<> onMachineOpened;
        Event<> onRoomOpened;
        Event<> onRegister;
        Event<> onClothesPicked;
        Event<> onClothesDropped;
        Event<> onServiceGiven;
        Event<> onServiceChairOpened;
        Event<> onSpawnStart;
        Event<> onServiceUpgrade;
        Event<> onMainUpgrade;
        Event<Zone&> onZoneUnlock;
        Event<Area&> onAreaUnlock;
        Event<TucShopBehaviour&> onTucShopOpen;
        Event<> onTucShopUnlocked;
        Event<> onShowHrReceptionistText;
        Event<SecretaryInteractionZone&> onHrDeskBought;  // before onMainUpgrade
    };

    Template tutorialArrow;

    void Initialise() override;

    static TutorialStage CurrentTutorialStage() { return TutorialProgress::Stage(); }
    static bool IsDone() { return TutorialProgress::IsDone(); }
    static void EnableTutorial(TutorialStage stage) { TutorialProgress::Enter(stage); }
    static void FinishTutorial() { EnableTutorial(TutorialStage::Done); }

    static TutorialArrowBehaviour& CreateTutorialArrow(Vec3 position);

    static Notifications& Events();

    // These count only in the stage that asks for them.
    static void OnMoneyPicked() { RaiseIn(TutorialStage::PickMoney, Events().onMoneyPick); }
    static void OnRegisterStart() { RaiseIn(TutorialStage::SpawnTwoVisitors, Events().onRegister); }
    static void OnClothesPick() { RaiseIn(TutorialStage::PickClothes, Events().onClothesPicked); }
    static void OnClothesDrop() { RaiseIn(TutorialStage::DropClothes, Events().onClothesDropped); }
    static void OnServiceChairOpen() { RaiseIn(TutorialStage::OpenServiceChair, Events().onServiceChairOpened); }
    static void OnServiceProvide() { RaiseIn(TutorialStage::ProvideService, Events().onServiceGiven); }

    static void OnShopOpened() { Events().onShopOpen(); }
    static void OnCounterOpen() { Events().onCounterOpened(); }
    static void OnMachineOpen() { Events().onMachineOpened(); }
    static void OnRoomOpen() { Events().onRoomOpened(); }
    static void OnSpawnVisitor() { Events().onSpawnStart(); }
    static void OnServiceUpgradeArea() { Events().onServiceUpgrade(); }
    static void OnMainUpgradeArea() { Events().onMainUpgrade(); }
    static void OnZoneUnlockArrow(Zone& zone) { Events().onZoneUnlock(zone); }
    static void OnAreaUnlockArrow(Area& area) { Events().onAreaUnlock(area); }
    static void OnTucShopOpenArrow(TucShopBehaviour& shop) { Events().onTucShopOpen(shop); }
    static void OnTucShopUnlock() { Events().onTucShopUnlocked(); }
    static void OnShowReceptionistText() { Events().onShowHrReceptionistText(); }

private:
    void ListenToTheHospital();
    static void RaiseIn(TutorialStage stage, const Event<>& event) {
        if (CurrentTutorialStage() == stage) event();
    }

    Pool arrowPool;
};

}  // namespace wardsim
