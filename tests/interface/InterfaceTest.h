#pragma once

#include <algorithm>

#include "core/CameraController.h"
#include "core/CurrenciesController.h"
#include "core/UIController.h"
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "interface/UISecretaryWindow.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/staff/SecretaryBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/VideoCard.h"
#include "platform/ui/Text.h"
#include "player/FloatingJoystick.h"
#include "support/GameTest.h"
#include "world/Level.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {

// The real game, with short cuts past the walking: purchases complete at once, but only on a pad that is offered.
class InterfaceTest : public GameTest {
protected:
    static UIGame& Page() { return UIController::GamePage(); }
    static UISecretaryWindow& HrWindow() { return UIController::GetPage<UISecretaryWindow>(); }
    static Level& TheLevel() { return *LevelController::CurrentLevel(); }
    static LevelTutorialBehaviour& Tutorial() { return *TheLevel().levelTutorialBehaviour; }
    static Zone& ZoneNo(int id) { return *TheLevel().zones.at(id); }
    static ServiceChairBehaviour& Chair(int zone, int id) {
        return *ZoneNo(zone).serviceArea->serviceChairBehaviours[id];
    }
    static int Money() { return CurrenciesController::Get(Currency::Type::Money); }
    static void SetMoney(int amount) { CurrenciesController::Set(Currency::Type::Money, amount); }

    static std::string Instruction() {
        return Page().tutorialText->GetObject().IsActive() ? Page().tutorialText->GetText() : "";
    }
    static bool IsOffered(const PurchaseObject& purchase) {
        return purchase.Pad() && purchase.Pad()->GetObject().IsActive() && purchase.isUnlocked;
    }
    static bool HasControl() {
        return Page().joystick->GetObject().IsActive() && CameraController::ActiveCamera() == CameraType::Main;
    }

    static Button* FindButton(Name name) {
        for (Button* button : Scenes::FindAll<Button>()) {
            if (button->GetObject().name == name && PointerRouter::IsShown(button->GetObject())) return button;
        }
        return nullptr;
    }

    void Press(Name name) {
        const Button* button = FindButton(name);
        ASSERT_TRUE(button) << name.Text() << " is not shown";
        Tap(*button);
    }

    void TouchFloor() {
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Input::Send({phase, App::GetDevice().screenSize * Vec2(0.5f, 0.02f)});
            Step();
        }
    }

    void WatchVideo() { RunFor(VideoCard::kDuration + 1); }

    void BootPastIntro() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return HasControl() || Page().IsLevelUpPopupShown(); }, 20));
        RunFor(0.5f);
    }

    void Buy(PurchaseObject& purchase) {
        ASSERT_TRUE(RunUntil([&] { return IsOffered(purchase); }, 5)) << purchase.GetObject().name.Text();
        purchase.OnPurchaseCompleted();
        Step();
    }

    void BuyLobby() {
        TutorialController::OnMoneyPicked();
        Buy(*Tutorial().shopEntrance);
        Buy(*Tutorial().counter);
        Buy(*Tutorial().dispenserArea);
        Buy(*Tutorial().firstRoom);
    }

    void PlayTutorial() {
        BootPastIntro();
        BuyLobby();
        RunFor(1.5f);
        TutorialController::OnRegisterStart();
        TutorialController::OnClothesPick();
        TutorialController::OnClothesDrop();
        Buy(Chair(1, 0));
        TutorialController::FinishTutorial();
    }

    void OpenDesk(int zone) {
        ZoneNo(zone).secretaryBehaviour->OnSecretaryZoneActivated();
        RunFor(1.2f);
    }

    // Clears away whatever a purchase has brought up.
    void Settle() {
        for (int second = 0; second < 7; second++) {
            RunFor(1);
            for (const char* name : {"Level Up Claim", "Rate Later"}) {
                if (const Button* button = FindButton(name); button && PointerRouter::TapPoint(*button)) Tap(*button);
            }
            if (HrWindow().IsPageDisplayed()) TouchFloor();
        }
    }

    void PlayToLobbyDesk() {
        PlayTutorial();
        Buy(Chair(1, 1));
        Buy(*ZoneNo(1).Upgrade());
        Settle();
        Buy(*ZoneNo(0).Upgrade());
        Settle();
    }

    void PlayToFirstHire() {
        PlayToLobbyDesk();
        SetMoney(100'000);
        OpenDesk(0);
        Press("Hire 1 Money");
        Settle();
    }
};

}  // namespace wardsim
