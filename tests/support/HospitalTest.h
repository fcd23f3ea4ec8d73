/*
 * Starts the whole game just after the tutorial and then plays it through touches alone.
 * BootAfterTutorial boots once to get live objects, changes them, saves and boots again, so a test
 * begins from state that has been through a save and a load. Walking steers the joystick along a
 * navigation path, and buying is walking to a pad and waiting there. The static accessors look
 * their object up at each call, so they follow the level across a reboot, but they need a level
 * that has started.
 */
#pragma once

#include "core/CurrenciesController.h"
#include "core/SaveController.h"
#include "core/TutorialSave.h"
#include "core/UIController.h"
#include "interface/LevelUpPopup.h"
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/navigation/NavMesh.h"
#include "platform/sdk/VideoCard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerBehavior.h"
#include "support/GameTest.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {

// The real game, with a thumb on the joystick and a way to start in the middle of it.
class HospitalTest : public GameTest {
protected:
    static Level& TheLevel() { return *LevelController::CurrentLevel(); }
    static Zone& ZoneAt(int id) { return *TheLevel().zones[id]; }
    static ServiceChairBehaviour& Chair(int zone, int id) {
        return *ZoneAt(zone).ServiceArea()->serviceChairBehaviours[id];
    }
    static PlayerBehavior& Player() { return PlayerBehavior::Instance(); }
    static UIGame& Page() { return UIController::GamePage<UIGame>(); }
    static int Money() { return CurrenciesController::Get(Currency::Type::Money); }
    static void SetMoney(int amount) { CurrenciesController::Set(Currency::Type::Money, amount); }

    // Starts from a save made after the tutorial: two chairs, both desks and a washer, so that nothing earns money by
    // itself. `edit` changes the hospital before it is saved.
    void BootAfterTutorial(const Action& edit = {}) {
        Boot();
        Zone& lobby = ZoneAt(0);
        // The list's type is spelled out because these pointers have different types, and a bare
        // braced list could not be deduced from them.
        for (PurchaseObject* bought : std::initializer_list<PurchaseObject*>{
                 TheLevel().shopEntrance, lobby.Counter(), lobby.AllDispensers(), lobby.RoomZones()->roomBehaviours[0],
                 lobby.Upgrade(), ZoneAt(1).Upgrade(), &Chair(1, 0), &Chair(1, 1)}) {
            bought->SetOpened(true), bought->SetUnlocked(true);
        }
        SaveController::GetSaveObject<TutorialSave>(TutorialSave::kKey)->tutorialStage = TutorialStage::Done;
        LobbyStaff::MarkHired(LobbyStaffType::ClothWasher);
        RateUsController::Rate();
        // Runs after the standard purchases, so it can still change them, and before the save.
        // Without an argument this calls an empty Action, which has to do nothing here.
        edit();
        SaveAndBoot();
    }

    // Goes on once the guidance has finished showing the player around.
    void SaveAndBoot() {
        SaveController::ForceSave();
        QuitAndBoot();
        RunFor(8);
    }

    // A deflection of length 1 is the joystick's rim.
    void Steer(Vec2 deflection) {
        const Vec2 home = App::GetDevice().screenSize * Vec2(0.5f, 0.42f);
        const RectTransform& ring = *Page().Joystick()->background;
        // The ring's width is in canvas units, so half of it times the canvas scale gives pixels:
        // 200 units at a scale of 1.5 is a radius of 150 pixels.
        const float radius = ring.Size().x / 2 * UIController::MainCanvas().ScaleFactor();
        if (!Page().Joystick()->IsJoystickActive()) {
            // Ends a touch that may still be held before a new one begins. While the joystick
            // stays active, later calls only move the thumb.
            Release();
            Input::Send({PointerEvent::Phase::Down, home});
        }
        // Measured from `home`, where the touch went down, so each call sets the deflection afresh
        // and does not add to the last one.
        Input::Send({PointerEvent::Phase::Move, home + deflection * radius});
    }

    // Steer also sends this with no touch down, so an extra lift has to be harmless.
    static void Release() { Input::Send({PointerEvent::Phase::Up, {}}); }

    // Walks there with the joystick, choosing the direction anew at each check, and fails after 40
    // seconds.
    void FlyTo(Vec3 target) {
        NavPath path;
        const bool arrived = RunUntil(
            [&] {
                if (glm::length(Flat(target - Player().Position())) < 0.5f) return true;
                // The first corner is where he stands, so a path with fewer than two gives no
                // direction. The thumb then stays as it was and the next check tries again.
                if (!NavMesh::CalculatePath(Player().Position(), target, path) || path.corners.size() < 2) return false;
                const Vec3 way = Normalised(Flat(path.corners[1] - Player().Position()));
                Steer({way.x, way.z});
                return false;
            },
            40);
        // Comes before the assertion, so that a walk that failed does not leave the thumb down.
        Release();
        Step();
        ASSERT_TRUE(arrived) << "Stopped at " << Player().Position().x << ", " << Player().Position().z;
    }

    // The pad must be payable already, and the caller must have provided enough money, or the wait
    // runs out.
    void Buy(const PurchaseObject& object) {
        ASSERT_TRUE(object.Pad() && object.Pad()->IsPayable());
        FlyTo(object.Pad()->Position());
        ASSERT_TRUE(RunUntil([&] { return object.IsOpened(); }, 10));
    }

    void WatchVideo() {
        ASSERT_TRUE(RunUntil(VideoCard::IsOpen, 3));
        // The extra half second carries the run past the moment when the video ends.
        RunFor(VideoCard::kDuration + 0.5f);
    }

    void ClaimLevel() {
        ASSERT_TRUE(RunUntil([] { return Page().IsLevelUpPopupShown(); }, 2));
        Page().LevelPopup()->ClaimLevelUpReward(/*isVideoBased=*/false);
    }
};

}  // namespace wardsim
