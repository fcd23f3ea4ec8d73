// The tutorial's director, in the level scene. Until the first patient has been treated it sets up one stage after
// another: the text, the one pad that can be paid, the arrows. From then on it guides: it offers the next pads and
// swings the camera to what has become buyable (LevelTutorialGuidance.cpp).
//
// The game may be killed between any two steps, and a damaged save can hold a stage that its hospital has lost, so a
// start never trusts the saved stage alone: it takes the nearest stage that the hospital's purchases allow, and offers
// again whatever the saved hospital has earned.
#pragma once

#include <memory>
#include <string_view>

#include "core/TutorialStage.h"
#include "interface/tutorial/NavigationController.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Area;
class DispenserBuilding;
class Level;
class OpenDispensers;
class PurchaseObject;
class PurchaseShop;
class RegistrationCounterBehaviour;
class RoomBehaviour;
class SecretaryInteractionZone;
class ServiceChairBehaviour;
class TucShopBehaviour;
class TutorialArrowBehaviour;
class Zone;

class LevelTutorialBehaviour final : public Component {
public:
    Ref<PurchaseShop> shopEntrance;
    Ref<RegistrationCounterBehaviour> counter;
    Ref<OpenDispensers> dispenserArea;
    Ref<DispenserBuilding> machine;
    Ref<DispenserBuilding> hanger;
    Ref<RoomBehaviour> firstRoom;
    Ref<ServiceChairBehaviour> firstChair;
    Ref<TucShopBehaviour> shop;
    Ref<Zone> initialZone;  // the lobby
    Ref<Zone> firstZone;
    Ref<Zone> secondZone;

    // Either may be null.
    std::shared_ptr<NavigationController::ArrowCase> navigationArrow;
    Ref<TutorialArrowBehaviour> tutorialArrowBehaviour;

    // Once the hospital's save is applied, before the level decides whether to play the opening.
    void MatchStageToHospital();
    void Initialise(Level& currentLevel);
    void ActivateStage(TutorialStage stage);
    void SpawnInitialVisitors();

    void HideGuideArrow();
    void HideArrows();  // the marker too

    void OpenAllLobbyPurchaseZones();
    void OnVaccinationUnlockMovement(Zone& zone);
    void EnableRoomHrTutorialCamera(SecretaryInteractionZone& desk);
    void OpenLobbyStaffPurchaser();
    void DisableReceptionistTutorialText();

    // Hooks with nothing to show.
    void EnableLobbyStaffPurchasersTutorialCamera() {}
    void EnableClothChangerTutorialCamera() {}

private:
    void OnCreate() override;
    void ListenToTheHospital();
    bool IsTheTutorialOf(const Level& played) const;
    void Subscribe();
    TutorialStage SoundStage(TutorialStage stage, bool atStart) const;
    void GoOnTo(TutorialStage stage) const;
    void AskFor(std::string_view text, Object& target, Vec3 markerOffset);
    void AskForChair();
    void SetDispensersUnlocked(bool unlocked);
    void SetUpDone();

    void OnRoomOpened();
    void OnClothesDropped();
    void OnServiceGiven();
    void OnSpawnStart();

    void ResumeGuidance();
    void OfferRoomsAndChairs();
    void OfferLobbyDesk();
    void OnZoneUnlockArrow(Zone& zone);
    void OnAreaUnlockArrow(Area& area);
    void OnShopUnlockArrow();
    void OnTucShopUnlock(TucShopBehaviour& tucShop);
    void OnServiceUpgrade();
    void OnMainUpgrade();
    Sequence FocusOnZone(Ref<Zone> zone);
    Sequence FocusOnArea(Ref<Area> area);
    Sequence FocusOnShop();
    Sequence FocusOnVaccination(Ref<Zone> zone);
    Sequence FollowKeeper(Ref<TucShopBehaviour> tucShop);
    Sequence ShowHireTip();

    void ShowText(std::string_view text);  // an empty one hides the panel
    void HideText(std::string_view text);  // unless another has taken its place
    void PointAt(Object& target, Vec3 markerOffset);
    void PointAtSoon(const Object& target);  // the marker a moment after the guide arrow
    void PlaceGuideArrow(const NavigationController::Target& target);
    void PlaceMarker(Vec3 position);

    Ref<Level> level;
    std::string_view shownText;  // comes back after a hire tip
    Tween pendingMarker;
    SequenceHandle hireTip;  // runs on through the pause that follows the tip
};

}  // namespace wardsim
