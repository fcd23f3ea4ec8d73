/*
 * Picks the player's next errand from the present state of the hospital. Next settles on a
 * purchase to save for, then returns the first that applies of some mischief, a video offer and
 * the purchase itself; failing these, the Consider methods rate the work at hand by worth per
 * second and the best one wins. ChooseGoal has to run first, because it fills the list of offers
 * that the mischief and the video search read. The isOver closures refer to the hospital and its
 * objects, which must outlive the errand.
 */
#include "autoplay/Planner.h"

#include "interface/tutorial/TutorialController.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "player/PlayerBehavior.h"
#include "player/RewardData.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Level.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

const PlayerBehavior& Player() { return PlayerBehavior::Instance(); }

// The guidance leads a player to the first desks and the lobby's staff ahead of what is merely cheap.
float Reluctance(const Purchase& purchase) {
    const bool isDesk = purchase.zone && purchase.object == purchase.zone->Upgrade();
    // Desks count up to zone 1, hires only in zone 0. Such a purchase at a price of 500 ranks as
    // 200, ahead of an ordinary one at 250; the price to be paid is unchanged.
    const bool leadsToLobbyStaff =
        purchase.zone && purchase.zone->Id() <= (isDesk ? 1 : 0) && (isDesk || purchase.kind == Purchase::Kind::Hire);
    return static_cast<float>(purchase.Price()) * (leadsToLobbyStaff ? 0.4f : 1);
}

}  // namespace

std::optional<Errand> Planner::Next() {
    ChooseGoal();
    if (temperament.IsErratic() && temperament.Chance(0.15f)) {
        if (auto mischief = FindMischief()) return mischief;
    }
    // Offers come before paying, so a purchase may be taken by video even when there is money for
    // it.
    if (auto offer = FindVideoOffer()) return offer;
    if (goal && goal->Price() <= Hospital::Money()) return Buy(*goal);

    float fees = 0;
    float openChairs = 0;
    for (const ServiceChairBehaviour* chair : hospital.chairs) {
        if (!chair->IsOpened()) continue;
        fees += static_cast<float>(chair->serviceProvider->amount);
        openChairs++;
    }
    // The average fee of the open chairs, for example 30 for fees of 20 and 40. The fixed 10
    // avoids a division by zero while no chair is open.
    const float patientWorth = openChairs > 0 ? fees / openChairs : 10;

    best.reset();
    bestRate = 0;
    ConsiderPiles();
    ConsiderReception(patientWorth);
    ConsiderGowns(patientWorth);
    ConsiderPatients(patientWorth);
    // Returning a member would copy it, hence the move. What is left behind is stale, which is why
    // each call resets it before rating anything.
    return std::move(best);
}

void Planner::ChooseGoal() {
    onOffer.clear();
    for (const Purchase& purchase : hospital.purchases) {
        if (hospital.Counter(purchase)) onOffer.push_back(&purchase);
    }
    // The pointer breaks ties, so that purchases of equal reluctance keep one order from call to
    // call and the goal does not flicker between them.
    std::ranges::sort(onOffer, {}, [](const Purchase* purchase) { return std::pair(Reluctance(*purchase), purchase); });
    if (temperament.IsErratic() && !onOffer.empty()) {
        const bool keepsGoal = goal && hospital.Counter(*goal);
        // An erratic player picks at random but then sticks to the goal for as long as it is on
        // offer. The find cannot fail, since every purchase with a counter has just been listed.
        // If the one moved to the front is out of reach, the search below settles on the next that
        // is not.
        std::swap(onOffer[0], keepsGoal ? *std::ranges::find(onOffer, goal) : temperament.random.Pick(onOffer));
    }
    const auto found = std::ranges::find_if(
        onOffer, [this](const Purchase* purchase) { return Hospital::CanReach(*hospital.Counter(*purchase)); });
    goal = found != onOffer.end() ? *found : nullptr;
}

// A pad takes money while the player stands on it, so it gets more patience and no fresh entry.
// The closure holds the purchase by reference, so the argument must be an element of the
// hospital's list and not a temporary.
Errand Planner::Buy(const Purchase& purchase) const {
    return {.what = "buy",
            .place = hospital.Counter(purchase),
            .isOver = [this, &purchase] { return !hospital.Counter(purchase); },
            .patience = purchase.kind == Purchase::Kind::Pad ? 12.0f : 2.0f,
            .needsFreshEntry = purchase.kind != Purchase::Kind::Pad,
            .purchase = purchase};
}

std::optional<Errand> Planner::FindVideoOffer() const {
    if (temperament.videos == Videos::Never) return std::nullopt;
    std::optional<Errand> found;
    // The first offer that passes wins, so the order of the calls below is the order of
    // preference. The temperament is asked only about pads that are live, and no more once
    // something is found.
    const auto offer = [&](std::string_view name, const Component* pad) {
        if (found || !pad || !pad->IsLive() || !temperament.WantsVideo(name)) return;
        if (!Hospital::CanReach(pad->GetObject())) return;
        // The pad may be gone before the player arrives, so the reference is tested before it is
        // used.
        const auto isOver = [pad = Ref<const Component>(pad)] { return !pad || !pad->IsLive(); };
        found = {.what = "take an offer",
                 .place = pad->GetObject(),
                 .isOver = isOver,
                 .patience = 4,
                 .needsFreshEntry = true,
                 .video = name,
                 .hasButton = name == "cash"};
    };

    const Zone& lobby = hospital.lobby;
    for (const LobbyStaffPurchaser* pad : lobby.LobbyStaffPurchasers()) {
        offer(pad->lobbyStaffType == LobbyStaffType::Receptionist ? "receptionist pad" : "washer pad",
              pad->purchaseAreaBehaviour);
    }
    offer("machine upgrade", lobby.WashMachine()->Pad());
    offer("receptionist speed-up", lobby.Counter()->receptionistSpeedUp->interactableZoneBehaviour);
    for (const Zone* zone : hospital.level.zones) {
        const NursePurchaseOnGround* pad = zone->NursePad();
        if (pad) offer(pad->IsInHireMode() ? "nurse pad" : "nurse speed-up", pad->interactableZoneBehaviour);
    }
    for (const RewardData* pickup : hospital.pickups) {
        offer(pickup->spawnType == RewardData::SpawnType::Cash ? "cash" : "magnet", pickup);
    }

    // Hires and upgrades come last and reuse the errand for buying, so they too end when the
    // counter disappears; only the way of paying differs.
    for (const Purchase* purchase : onOffer) {
        const std::string_view name = purchase->kind == Purchase::Kind::Hire ? "hire" : "upgrade";
        if (found || purchase->kind == Purchase::Kind::Pad || !temperament.WantsVideo(name)) continue;
        found = Buy(*purchase);
        found->video = name;
        found->hasButton = true;
    }
    return found;
}

// Stands on a pad for a moment, whatever the balance, or in the way of the staff.
std::optional<Errand> Planner::FindMischief() {
    std::vector<const Object*> places;
    if (!onOffer.empty() && temperament.Chance(0.5f)) {
        places.push_back(hospital.Counter(*temperament.random.Pick(onOffer)));
    } else {
        places = {&hospital.lobby.Counter()->interactableZoneBehaviour->GetObject(),
                  &hospital.machine.GetAreaPosition(), &hospital.hanger.GetAreaPosition()};
        for (const ServiceChairBehaviour* chair : hospital.chairs) {
            if (chair->IsBusy()) places.push_back(&chair->serviceProvider->GetAreaPosition());
        }
    }
    const Object& place = *temperament.random.Pick(places);
    // Giving up here is harmless: Next carries on with its ordinary choices.
    if (!place.IsActive() || !Hospital::CanReach(place)) return std::nullopt;
    // Nothing but patience ends this errand. The upper limit is 1.2 seconds, or 8 in one case out
    // of five.
    const float patience = temperament.random.Range(0.2f, temperament.Chance(0.2f) ? 8 : 1.2f);
    return Errand{.what = "loiter", .place = place, .isOver = [] { return false; }, .patience = patience};
}

// Worth 40 at a distance of 10, with a top speed of 5 and 1.4 seconds of work, takes 2.6 + 1.4 = 4
// seconds and rates 10. A tie keeps the earlier errand, and worth 0 is never chosen because the
// best rate starts at 0. The place must not be null.
void Planner::Consider(float worth, float workSeconds, Errand errand) {
    constexpr float kDetour = 1.3f;
    const float distance = glm::distance(errand.place->Position(), Player().Position());
    const float rate = worth / (distance * kDetour / Player().MaxSpeed() + workSeconds);
    if (rate <= bestRate || !errand.place->IsActive()) return;
    bestRate = rate;
    best = std::move(errand);
}

// Collecting earns nothing, so it can wait until the piles would pay for the next purchase.
void Planner::ConsiderPiles() {
    // With a goal of 300 and a balance of 180, piles of 120 or more are needed. A pile of 50 then
    // weighs 100 instead of 5.
    const bool isNeeded = goal && goal->Price() - Hospital::Money() <= hospital.MoneyInPiles();
    for (const MoneyStackBehaviour* pile : hospital.piles) {
        if (pile->CollectedMoney() == 0) continue;
        Consider(
            static_cast<float>(pile->CollectedMoney()) * (isNeeded ? 2 : 0.1f), 0.5f,
            {.what = "collect", .place = pile->GetObject(), .isOver = [pile] { return pile->CollectedMoney() == 0; }});
    }
}

void Planner::ConsiderReception(float patientWorth) {
    const Zone& lobby = hospital.lobby;
    // One test serves both to decide whether there is work now and to end the errand later. A
    // visitor still 12 or more away does not count as waiting.
    const auto isOver = [&lobby] {
        const VisitorBehaviour* head = lobby.RegistrationQueue()->Head();
        const bool isSomeoneNear = head && glm::distance(head->Position(), lobby.RegistrationQueue()->Position()) < 12;
        return lobby.Counter()->appointedStaff || !isSomeoneNear || lobby.HangerQueue()->CheckQueueSizeFull();
    };
    if (isOver()) return;
    const auto room = static_cast<float>(lobby.HangerQueue()->maxQueueSize - lobby.HangerQueue()->QueueSize());
    // With room for 3 and a patient worth 30, this is worth 54 for 5.5 seconds of work.
    Consider(patientWorth * room * 0.6f, 1.5f * room + 1,
             {.what = "register",
              .place = lobby.Counter()->interactableZoneBehaviour->GetObject(),
              .isOver = isOver,
              .patience = 10});
}

void Planner::ConsiderGowns(float patientWorth) {
    DispenserBuilding& machine = hospital.machine;
    DispenserBuilding& hanger = hospital.hanger;
    if (!machine.isUnlocked) return;
    const int shortage = hospital.lobby.HangerQueue()->QueueSize() - hanger.ItemCount();
    const bool isTaught = TutorialController::CurrentTutorialStage() == TutorialStage::PickClothes;
    // Two waiting and one gown hanging make a shortage of 1, which weighs 2 * 0.6 = 1.2 patients.
    // Even at a shortage of 0 one spare gown is worth fetching, while a larger stock brings the
    // worth to 0 and so rules the errand out.
    const float worth = patientWorth * (isTaught ? 10 : static_cast<float>(std::clamp(shortage + 1, 0, 3)) * 0.6f);

    // Gowns in hand are dealt with before more are fetched, and while the hanger is full neither
    // errand is considered.
    if (!Player().Carried().IsEmpty()) {
        const auto isOver = [&hanger] { return Player().Carried().IsEmpty() || hanger.IsFull(); };
        if (isOver()) return;
        Consider(patientWorth * 10, 1,
                 {.what = "hang gowns", .place = hanger.GetAreaPosition(), .isOver = isOver, .needsFreshEntry = true});
    } else if (machine.ItemExists()) {
        // An empty machine ends the errand only if something was picked up; otherwise the player
        // waits for the next gown until patience runs out.
        const auto isOver = [&machine] {
            return !Player().HasFreeSpace() || (!machine.ItemExists() && !Player().Carried().IsEmpty());
        };
        Consider(worth, 2,
                 {.what = "fetch gowns",
                  .place = machine.GetAreaPosition(),
                  .isOver = isOver,
                  .patience = 1.5f,
                  .needsFreshEntry = true});
    }
}

void Planner::ConsiderPatients(float patientWorth) {
    for (const ServiceChairBehaviour* chair : hospital.chairs) {
        ServiceProvider& provider = *chair->serviceProvider;
        const VisitorBehaviour* patient = provider.visitorSeated;
        if (!patient || provider.CurrentStaff()) continue;
        // Ordinary patients are left to the nurses of their zone, but a VIP is considered even
        // where nurses are active.
        if (!patient->isVIP && !chair->GetZone().ActiveNurses().empty()) continue;
        // The errand ends when this patient has left the chair, even if another has already taken
        // it. A player who is already inside the zone need not step out and in again.
        Consider(patient->isVIP ? patientWorth : static_cast<float>(provider.amount), 1.5f,
                 {.what = "treat",
                  .place = provider.GetAreaPosition(),
                  .isOver = [&provider, patient] { return provider.visitorSeated != patient; },
                  .needsFreshEntry = !provider.IsPlayerEnteredZone()});
    }

    for (const VisitorBehaviour* vip : hospital.Patients()) {
        if (vip->CurrentState() != VisitorState::VipState || vip->IsMoving() || vip->hasPaidBill) continue;
        Consider(std::max(patientWorth / 2, 40.0f), 1,
                 {.what = "bill a VIP",
                  .place = vip->GetObject(),
                  .isOver = [vip] { return vip->hasPaidBill; },
                  .needsFreshEntry = true});
    }
}

}  // namespace wardsim::autoplay
