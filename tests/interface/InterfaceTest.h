/*
 * Carries the interface tests through the opening of the game quickly, so that each can start from
 * a known stage. The longer helpers build on the shorter ones: PlayToFirstHire runs
 * PlayToLobbyDesk, which runs PlayTutorial, then PlayUntilGownsAreHung and BootPastIntro. They
 * have to run in that order, because a purchase waits for its pad to be offered. The class keeps
 * no fields of its own and reads everything from the running game. A failed ASSERT in a helper
 * returns from that helper alone, so the test that called it goes on.
 */
#pragma once

#include <algorithm>

#include "core/CameraController.h"
#include "core/CurrenciesController.h"
#include "core/GameEvents.h"
#include "core/UIController.h"
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "interface/UISecretaryWindow.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/staff/SecretaryBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/VideoCard.h"
#include "platform/ui/Text.h"
#include "player/FloatingJoystick.h"
#include "support/HospitalTest.h"
#include "world/Level.h"
#include "world/MoneyStackBehaviour.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {

// The real game, with short cuts past the walking: purchases complete at once, but only on a pad that is offered.
class InterfaceTest : public HospitalTest {
protected:
    static UISecretaryWindow& HrWindow() { return UIController::GetPage<UISecretaryWindow>(); }
    static LevelTutorialBehaviour& Tutorial() { return *TheLevel().levelTutorialBehaviour; }

    // An inactive text object reads as "", whatever text it still holds, so a test compares with
    // "" to say that nothing is asked for.
    static std::string Instruction() {
        return Page().TutorialText()->GetObject().IsActive() ? Page().TutorialText()->GetText() : "";
    }
    // The pad is tested first, since a purchase may have none; that counts as not offered.
    static bool IsOffered(const PurchaseObject& purchase) {
        return purchase.Pad() && purchase.Pad()->GetObject().IsActive() && purchase.IsUnlocked();
    }
    // A camera that is showing the player something else counts as no control, even with the
    // joystick on.
    static bool HasControl() {
        return Page().Joystick()->GetObject().IsActive() && CameraController::ActiveCamera() == CameraType::Main;
    }

    // Gives null when no button of that name is shown, so tests also use it to check that one is
    // hidden.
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

    // Half the width and 2% of the height: (270, 19.2) on a 540x960 screen.
    void TouchFloor() { Tap(App::GetDevice().screenSize * Vec2(0.5f, 0.02f)); }

    void BootPastIntro() {
        Boot();
        // A level-up pop-up may be up as soon as a saved game starts, so it also ends the wait.
        ASSERT_TRUE(RunUntil([] { return HasControl() || Page().IsLevelUpPopupShown(); }, 20));
        RunFor(0.5f);
    }

    void BuyAtOnce(PurchaseObject& purchase) {
        ASSERT_TRUE(RunUntil([&] { return IsOffered(purchase); }, 5)) << purchase.GetObject().name.Text();
        purchase.OnPurchaseCompleted();
        Step();
    }

    // The short cuts past the walking say what the player did, as the rules say it.
    static void PickMoney() { Happened().moneyPicked(*Tutorial().shopEntrance->moneyStackBehaviour); }
    static void RegisterAtTheDesk() { Happened().patientRegistered(*Tutorial().counter); }
    static void HangAGown() {
        Happened().itemPicked(Item::Type::PickClothes);
        Happened().clothesHung(*Tutorial().hanger);
    }

    void BuyLobby() {
        PickMoney();
        BuyAtOnce(*Tutorial().shopEntrance);
        BuyAtOnce(*Tutorial().counter);
        BuyAtOnce(*Tutorial().dispenserArea);
        BuyAtOnce(*Tutorial().firstRoom);
    }

    void PlayUntilGownsAreHung() {
        BootPastIntro();
        BuyLobby();
        RunFor(1.5f);
        RegisterAtTheDesk();
        HangAGown();
    }

    void PlayTutorial() {
        PlayUntilGownsAreHung();
        // One bed is enough here: FinishTutorial skips the stages that would follow it.
        BuyAtOnce(Chair(1, 0));
        TutorialController::FinishTutorial();
    }

    void OpenDesk(int zone) {
        ZoneAt(zone).Secretary()->OnSecretaryZoneActivated();
        RunFor(1.2f);
    }

    // Clears away whatever a purchase has brought up.
    void Settle() {
        // Pop-ups can come one after another, so each of the seven seconds looks again for what is
        // up by then.
        for (int second = 0; second < 7; second++) {
            RunFor(1);
            for (const char* name : {"Level Up Claim", "Rate Later"}) {
                // A shown button may lie under another pop-up; without a point to tap it is left
                // for a later round.
                if (const Button* button = FindButton(name); button && PointerRouter::TapPoint(*button)) Tap(*button);
            }
            if (HrWindow().IsPageDisplayed()) TouchFloor();
        }
    }

    void PlayToLobbyDesk() {
        PlayTutorial();
        BuyAtOnce(Chair(1, 1));
        BuyAtOnce(*ZoneAt(1).Upgrade());
        Settle();
        BuyAtOnce(*ZoneAt(0).Upgrade());
        Settle();
    }

    void PlayToFirstHire() {
        PlayToLobbyDesk();
        // Unlike the pads, the hire is bought by pressing its button, so there has to be money
        // first.
        SetMoney(100'000);
        OpenDesk(0);
        Press("Hire 1 Money");
        Settle();
    }
};

}  // namespace wardsim
