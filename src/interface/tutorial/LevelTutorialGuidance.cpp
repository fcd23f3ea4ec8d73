// LevelTutorialBehaviour after the tutorial.
#include "core/CameraFocus.h"
#include "core/SaveController.h"
#include "core/UIController.h"
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "interface/UIRateUs.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "interface/tutorial/Pathtracker.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/TutorialTexts.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "player/PickupSpawners.h"
#include "player/PlayerBehavior.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

using namespace TutorialTexts;

constexpr Vec3 kMarkerOffset{0, 8, 0};
constexpr float kMarkerDelay = 0.25f;
constexpr float kFocusDelay = 1;
constexpr float kRevealDelay = 0.9f;  // into a focus, when the camera has arrived
constexpr float kHireTipSeconds = 7;
constexpr float kHireTipPause = 15;

// Zones, areas and the shop are pointed out only to a player who has help in the lobby.
bool IsGuiding() { return TutorialController::IsDone() && LobbyStaff::IsAnyHired(); }

// Falls back to the purchase's own object while there is no pad, so callers get something to aim
// the camera or an arrow at either way.
Object& PadOf(const PurchaseObject& purchase) {
    return purchase.Pad() ? purchase.Pad()->GetObject() : purchase.GetObject();
}

// Leaves an opened station alone, so whole lists can be passed in without sorting out what has
// been bought already.
void OfferSeat(SeatStation& station) {
    if (station.IsOpened()) return;
    station.Unlock();
    station.CreatePurchaseZone(/*animation=*/true);
}

void OfferDesk(SecretaryInteractionZone& desk) {
    desk.SetBlockState(false);
    desk.CreatePurchaseZone(/*animation=*/true);
}

}  // namespace

// Pads are not saved: this offers again all that the hospital has earned.
void LevelTutorialBehaviour::ResumeGuidance() {
    // The second chair is a gate: until it is opened it is the one thing offered, and the early
    // return holds back everything below. The list must therefore have at least two chairs.
    ServiceChairBehaviour& secondChair = *firstZone->ServiceArea()->serviceChairBehaviours.at(1);
    if (!secondChair.IsOpened()) {
        OfferSeat(secondChair);
        return;
    }

    OfferRoomsAndChairs();
    OnMainUpgrade();  // the lobby's desk, and with a hire the zones and the shop
    if (LobbyStaff::IsAnyHired()) {
        LobbyStaffPurchaser::UnlockVaccination();
        // Stops short of the last zone: with five zones and firstForSale at 2, zones 2 and 3 are
        // called. Adding to i, rather than taking 1 from the unsigned size, keeps an empty list
        // from wrapping round to a huge bound.
        for (size_t i = Progression::Current().firstForSale; i + 1 < level->zones.size(); i++)
            level->zones[i]->CallArrowOnRestart();
    }
    OnServiceUpgrade();
}

void LevelTutorialBehaviour::OfferRoomsAndChairs() {
    for (RoomBehaviour* room : initialZone->RoomZones()->roomBehaviours) OfferSeat(*room);
    for (ServiceChairBehaviour* chair : firstZone->ServiceArea()->serviceChairBehaviours) OfferSeat(*chair);
}

void LevelTutorialBehaviour::OnServiceUpgrade() {
    SecretaryInteractionZone& desk = *firstZone->Upgrade();
    // An opened desk ends this early, so ResumeGuidance can call it whatever has been bought.
    if (!TutorialController::IsDone() || desk.IsOpened()) return;
    OfferDesk(desk);
    OfferRoomsAndChairs();
    // Comes after OfferDesk, which asks for the desk's pad; before that, PadOf could only give the
    // desk itself.
    PlayerBehavior::Instance().ShowPath(PadOf(desk));
    AskFor(kUpgradeCounter, PadOf(desk), kMarkerOffset);
    if (MagnetSpawning* magnet = MagnetSpawning::FindInstance()) magnet->RestartClockTime();
}

void LevelTutorialBehaviour::OnMainUpgrade() {
    if (!TutorialController::IsDone()) return;
    UIController::GamePage<UIGame>().ShowControls(/*settingsAndMoney=*/true, /*tickets=*/true);
    // The desks come in order: the lobby's is offered only once this one is open, and the zones,
    // areas and shop follow the first hire.
    if (firstZone->Upgrade()->IsOpened()) {
        HideText(kUpgradeCounter);
        OfferLobbyDesk();
    }
    if (LobbyStaff::IsAnyHired()) OpenAllLobbyPurchaseZones();
}

void LevelTutorialBehaviour::OfferLobbyDesk() {
    SecretaryInteractionZone& desk = *initialZone->Upgrade();
    // The pad check makes repeated calls harmless: a desk already on offer gets no second pad, and
    // HideArrows does not take away arrows that point at something else by then.
    if (desk.IsOpened() || desk.Pad()) return;
    HideArrows();
    OfferDesk(desk);
}

// Without a hire, chairs open nothing and an unlocked area stays behind its barrier. Both are caught up here.
void LevelTutorialBehaviour::OpenAllLobbyPurchaseZones() {
    initialZone->OpenPurchaseAreaZone(0);
    for (const Zone* zone : level->zones) {
        if (zone->IsInUse() && zone->ServiceArea()) zone->ServiceArea()->CheckChairsOpened();
    }
    for (Area* area : level->areas) {
        // OnAreaUnlockArrow returns before it sets areaCalled while nobody is hired, so an area
        // announced too early still passes this test. Once it has been pointed out, the flag keeps
        // later runs from doing so again.
        if (area->IsUnlocked() && !area->IsOpened() && !area->areaCalled) OnAreaUnlockArrow(*area);
    }
}

void LevelTutorialBehaviour::OpenLobbyStaffPurchaser() {
    constexpr float kReminderDelay = 3;
    // Never once she is hired: it would stay up, asking for her, until the washer is hired too.
    const auto remind = [this] {
        // Tested at each run and not once outside, because she may be hired during the three
        // seconds before the second one.
        if (!LobbyStaff::IsHired(LobbyStaffType::Receptionist)) ShowText(kBuyReceptionist);
    };
    remind();
    After(kReminderDelay, remind);
}

void LevelTutorialBehaviour::DisableReceptionistTutorialText() { ShowText({}); }

// Writes the tip straight to the page, so shownText still holds the regular text and can be put
// back after 7 seconds. The closing pause belongs to the sequence: one run lasts 7 + 15 = 22
// seconds, so a caller that waits for its end spaces the tips out.
Sequence LevelTutorialBehaviour::ShowHireTip() {
    UIController::GamePage<UIGame>().SetTutorialText(kHireReceptionist, true);
    co_await Seconds(kHireTipSeconds);
    ShowText(shownText);
    co_await Seconds(kHireTipPause);
}

// Takes the position at once, so the delayed marker does not depend on the target still existing.
// Old arrows are cleared first, since clearing them later would remove the new one too. A pad at
// (4, 0, 2) gets its marker at (4, 8, 2).
void LevelTutorialBehaviour::PointAtSoon(const Object& target) {
    const Vec3 pad = target.Position();
    HideArrows();
    PlaceGuideArrow(pad);
    pendingMarker = After(kMarkerDelay, [this, pad] { PlaceMarker(pad + kMarkerOffset); });
}

void LevelTutorialBehaviour::OnZoneUnlockArrow(Zone& zone) {
    if (!IsGuiding()) return;
    if (zone.IsOpened()) {
        HideArrows();
        return;
    }
    if (!zone.Pad()) return;  // it is pointed out when the lobby hands out the pads
    // MarkCalled is tested first, so it runs for secondZone as well, which gets arrows but no
    // camera visit. It also comes after the pad check: a zone without a pad does not use up its
    // one visit.
    if (!zone.MarkCalled() && &zone != secondZone) Start(FocusOnZone(zone));
    PointAtSoon(PadOf(zone));
}

Sequence LevelTutorialBehaviour::FocusOnZone(Ref<Zone> zone) {
    co_await Seconds(kFocusDelay);
    // The zone may have been bought during the wait, and then there is nothing left to show.
    if (zone->IsOpened()) co_return;

    const bool isGated = zone->Id() == Progression::Current().gatedZone;
    // A gated zone is held for 0.9 + 1 = 1.9 seconds, which leaves a full second to see it after
    // the reveal.
    const float seconds = isGated ? kRevealDelay + 1 : 2;
    FocusCamera(*this, PadOf(*zone), seconds);
    if (isGated) {
        // Runs beside the sequence, which is already waiting below. The zone is checked again
        // because it could be opened before the reveal comes.
        After(kRevealDelay, [zone] {
            SetActiveIfPresent(zone->LevelUnlockZone(), false);
            if (!zone->IsOpened()) zone->Unlock();
        });
    }
    co_await Seconds(seconds + 0.5f);
    if (!RateUsController::IsRated()) UIController::ShowPage<UIRateUs>();
}

void LevelTutorialBehaviour::OnAreaUnlockArrow(Area& area) {
    if (!IsGuiding()) return;
    if (area.IsOpened()) {
        HideArrows();
        return;
    }
    // The exchange sets the flag and gives its old value in one step, so the camera goes to an
    // area once, while the arrows are placed again at each call.
    if (!std::exchange(area.areaCalled, true)) Start(FocusOnArea(area));
    PointAtSoon(area.newAreaPurchaseAreaBehaviour->GetObject());
}

Sequence LevelTutorialBehaviour::FocusOnArea(Ref<Area> area) {
    co_await Seconds(kFocusDelay);
    FocusCamera(*this, area->newAreaPurchaseAreaBehaviour->GetObject(), kRevealDelay + 1);
    co_await Seconds(kRevealDelay);
    SetActiveIfPresent(area->levelUnlockZone, false);
    // Evaluated 1.9 seconds after the start, so an area bought in the meantime does not get its
    // pad back.
    area->newAreaPurchaseAreaBehaviour->SetActive(!area->IsOpened());
}

void LevelTutorialBehaviour::OnShopUnlockArrow() {
    if (!IsGuiding()) return;
    if (shop->onceOpened) {
        HideText(kOpenPharmacy);
        HideArrows();
        return;
    }
    // The text and the arrows are renewed at each call; shopCalled limits only the camera visit.
    ShowText(kOpenPharmacy);
    if (!std::exchange(shop->shopCalled, true)) Start(FocusOnShop());
    PointAtSoon(PadOf(*shop));
}

Sequence LevelTutorialBehaviour::FocusOnShop() {
    co_await Seconds(kFocusDelay);
    if (shop->onceOpened) co_return;
    FocusCamera(*this, PadOf(*shop), 3);
    co_await Seconds(0.5f);
    // Half a second into a focus of three, so the shop changes state with 2.5 seconds of the view
    // left.
    shop->SetUnlockState(true);
}

void LevelTutorialBehaviour::OnTucShopUnlock(TucShopBehaviour& tucShop) {
    // FollowKeeper uses the staff member without a check of its own, so a shop without one must be
    // stopped here.
    if (TutorialController::IsDone() && tucShop.staff) Start(FollowKeeper(tucShop));
}

// The stars are granted when the five-second focus ends, and the shop's text goes five seconds
// after that, ten in all.
Sequence LevelTutorialBehaviour::FollowKeeper(Ref<TucShopBehaviour> tucShop) {
    constexpr float kWalkSeconds = 5;
    FocusCamera(*this, tucShop->staff->GetObject(), kWalkSeconds);
    co_await Seconds(kWalkSeconds);
    SaveController::MarkAsSaveIsRequired();
    HideArrows();
    level->levelUpManager->UpdateCurrentStars(tucShop->starsGrantedAmount, true);
    co_await Seconds(5);
    HideText(kOpenPharmacy);
}

void LevelTutorialBehaviour::OnVaccinationUnlockMovement(Zone& zone) { Start(FocusOnVaccination(zone)); }

Sequence LevelTutorialBehaviour::FocusOnVaccination(Ref<Zone> zone) {
    co_await Seconds(0.5f);
    if (!zone->Pad()) co_return;
    PlayerBehavior& player = PlayerBehavior::Instance();
    // A line that already leads to this pad is kept. ShownTarget is null when no line is up, and
    // HidePath is then called as well.
    if (player.GetObject().Get<Pathtracker>().ShownTarget() != &PadOf(*zone))
        player.HidePath();  // it still leads to the lobby's desk
    FocusCamera(*this, PadOf(*zone), 2);
    PointAtSoon(PadOf(*zone));
}

void LevelTutorialBehaviour::EnableRoomHrTutorialCamera(SecretaryInteractionZone& desk) {
    FocusCamera(*this, PadOf(desk), 1.25f);
}

}  // namespace wardsim
