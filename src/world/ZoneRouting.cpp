// The zone as the meeting point of patients, stations and staff.
#include <fmt/core.h>

#include <limits>
#include <tuple>

#include "core/HospitalPreferences.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/StaffUniform.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/RefList.h"
#include "platform/storage/Preferences.h"
#include "player/PlayerBehavior.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kLaterNurseOffset{0, 0, -3};
constexpr float kNurseSpeedUpStep = 3;
constexpr float kNurseSpeedLimit = 10;
constexpr float kNurseElbowRoom = 3;  // between idle places, so that those who stop short still stand apart
constexpr int kIdleRedraws = 12;

// Takes a list of any station type whose pointers convert to SeatStation. With no seat free the
// pick is null and so is the result.
template <class Stations>
ChairBehaviour* RandomFreeSeat(const Stations& stations) {
    const auto* found = Random::Rules().PickWhere(stations, [](const SeatStation* each) { return each->IsFree(); });
    return found ? &(*found)->Seat() : nullptr;
}

// A chair without a visitor hands in null, which counts as needing nobody.
bool NeedsServer(const VisitorBehaviour* patient) {
    return patient && patient->isWaitingForOrder && !patient->hasServerAssigned;
}

NurseBehaviour& SpawnFacing(Vec3 position, const Object& facing) {
    return LevelController::SpawnNurse(position, EulerAngles(facing.Rotation()));
}

// A room hires in order, so a new nurse fills the row after those already there, and has its look, which its
// portrait showed. The lobby's staff have uniforms that look as their portraits do whatever the look.
void GiveRowsLook(const Zone& zone, const NurseBehaviour& nurse) {
    const std::vector<NurseSettings>& rows = zone.Roster().nurseSettings;
    // The number of nurses already there is the new one's row, so both SpawnNurse overloads call
    // this before they add her to the list. With two nurses present she gets rows[2]; past the end
    // of the roster she gets look 0.
    const size_t row = zone.ActiveNurses().size();
    nurse.uniform->SetLook(row < rows.size() ? rows[row].look : 0);
}

}  // namespace

// The room zone wins if both flags are set. The result is null with neither flag, without that
// group in the zone, or with every chair busy.
ChairBehaviour* Zone::GetRandomWaitChair(bool roomZone, bool serviceZone) const {
    StationGroup* group = nullptr;
    if (roomZone) {
        group = parts.roomZones;
    } else if (serviceZone) {
        group = parts.serviceArea;
    }
    if (!group) return nullptr;
    return Random::Rules().PickWhere(group->waitChairs, [](const ChairBehaviour& chair) { return !chair.isBusy; });
}

ChairBehaviour* Zone::GetRandomServiceChair() const {
    return parts.serviceArea ? RandomFreeSeat(parts.serviceArea->serviceChairBehaviours) : nullptr;
}

ChairBehaviour* Zone::GetRandomFreeRoom() const {
    return parts.roomZones ? RandomFreeSeat(parts.roomZones->roomBehaviours) : nullptr;
}

// An empty chair is ignored and a listed one is not added again; a second entry would double its
// chance in the random pick of GetWaitingCustomerServiceArea.
void Zone::AddCustomer(ServiceChairBehaviour& chair) {
    if (chair.Visitor() && !IfExists(chair)) filledServiceChairs.emplace_back(chair);
}

// Matches by address, and leaves the list as it is if the chair is not in it.
void Zone::RemoveCustomer(const ServiceChairBehaviour& chair) { std::erase(filledServiceChairs, &chair); }

bool Zone::IfExists(const ServiceChairBehaviour& chair) const { return Contains(filledServiceChairs, chair); }

// Claims a patient as well as finding one: hasServerAssigned is set before the provider is
// returned, so the next nurse to ask cannot be sent to the same chair. Nobody is handed out while
// the player is servicing.
ServiceProvider* Zone::GetWaitingCustomerServiceArea() {
    if (filledServiceChairs.empty() || PlayerBehavior::Instance().isServicing) return nullptr;

    // A VIP wants the doctor, and says so to every nurse who asks.
    for (const ServiceChairBehaviour* chair : filledServiceChairs) {
        if (NeedsServer(chair->Visitor()) && chair->Visitor()->isVIP) chair->Visitor()->ShowIsVipPopUp(true);
    }
    // VIPs are left out, so the result is null when they are the only ones waiting.
    const auto* chosen = Random::Rules().PickWhere(filledServiceChairs, [](const ServiceChairBehaviour* chair) {
        return NeedsServer(chair->Visitor()) && !chair->Visitor()->isVIP;
    });
    if (!chosen) return nullptr;
    (*chosen)->Visitor()->hasServerAssigned = true;
    return (*chosen)->serviceProvider;
}

void Zone::AddTableCustomer(VisitorBehaviour& patient) {
    if (!Contains(tableCustomersList, patient)) tableCustomersList.emplace_back(patient);
}

void Zone::RemoveTableCustomer(const VisitorBehaviour& patient) { std::erase(tableCustomersList, &patient); }

// Marks nobody, unlike GetWaitingCustomerServiceArea, so it stays true for each caller until the
// patient is assigned elsewhere. VIPs count here too.
bool Zone::HasRequiredItem() const { return std::ranges::any_of(tableCustomersList, NeedsServer); }

// Gives the first match even if it is still locked; IsDispenserAllowed is the one that asks for an
// unlocked dispenser.
DispenserBuilding* Zone::GetDispenser(Item::Type itemType) const {
    for (DispenserBuilding* dispenser : parts.dispensers) {
        if (dispenser->itemType == itemType) return dispenser;
    }
    return nullptr;
}

bool Zone::IsDispenserAllowed(Item::Type itemType) const {
    return std::ranges::any_of(parts.dispensers, [&](const DispenserBuilding* dispenser) {
        return dispenser->itemType == itemType && dispenser->isUnlocked;
    });
}

const NurseSettings* Zone::GetNextNurseSettings() const { return nurseZoneSettings->GetNextNurseSettings(); }

void Zone::UnlockNurse(bool isRegistrar) {
    nurseZoneSettings->UnlockNurse(isRegistrar);
    SpawnNurse(isRegistrar);
}

void Zone::UnlockNurse(bool isRegistrar, const Object& spawnObject) {
    nurseZoneSettings->UnlockNurse(isRegistrar);
    SpawnNurse(isRegistrar, spawnObject);
}

void Zone::SpawnNurse(bool isRegistrar) {
    const Object& post = isRegistrar ? *parts.counter->staffPosition : *parts.nurseIdlePoint;
    // Has to be read before the new nurse joins the list, or it would never be true.
    const bool isAlone = activeNurseBehaviours.empty();
    // She is not in the list yet, so there is nobody for the clearance check to leave out and null
    // is passed. A registrar who is not the zone's first nurse starts 3 units along z from the
    // idle point, though she faces as the counter's staff position does.
    const Vec3 place = !isRegistrar ? GetFreeNurseIdlePosition(nullptr)
                       : isAlone    ? GetNurseSpawnPosition(post)
                                    : parts.nurseIdlePoint->Position() + kLaterNurseOffset;
    NurseBehaviour& nurse = SpawnFacing(place, post);
    GiveRowsLook(*this, nurse);
    activeNurseBehaviours.emplace_back(nurse);
    if (isRegistrar) {
        AppointReceptionist(nurse);
    } else {
        nurse.Initialise(LevelController::Lobby(), *this, parts.serviceQueue.serviceType);
    }
}

// Here the nurse starts at spawnObject and walks to her post. A registrar is appointed a second
// later, so the counter's appointedStaff is not yet her when this returns.
void Zone::SpawnNurse(bool isRegistrar, const Object& spawnObject) {
    NurseBehaviour& nurse = SpawnFacing(spawnObject.Position(), spawnObject);
    GiveRowsLook(*this, nurse);
    activeNurseBehaviours.emplace_back(nurse);
    if (isRegistrar) {
        nurse.ChangeReceptionClothTexture();
        nurse.SetTargetPosition(GetNurseSpawnPosition(*parts.counter->staffPosition));
        // Both the zone and the nurse are held by reference, so they must still exist when the
        // second is up.
        nurse.After(1, [this, &nurse] { AppointReceptionist(nurse); });
    } else {
        nurse.Initialise(LevelController::Lobby(), *this, parts.serviceQueue.serviceType);
        nurse.SetWaitingState();
    }
}

void Zone::AppointReceptionist(NurseBehaviour& nurse) {
    nurse.Initialise(LevelController::Lobby(), *this, Item::Type::Registration);
    parts.counter->appointedStaff = nurse;
    if (parts.counter->receptionistSpeedUp) parts.counter->receptionistSpeedUp->Initialise();
}

// The idle zone holds half-widths, its y serving for the world's z: with (2, 1) the place lies
// within 2 of the point along x and 1 along z, at the point's own height. Each draw has its own
// statement, which fixes their order; as two arguments of one call they could be drawn either way
// round.
Vec3 Zone::GetNurseSpawnPosition(const Object& point) const {
    const float x = Random::Rules().Range(-parts.nurseIdleZone.x, parts.nurseIdleZone.x);
    const float z = Random::Rules().Range(-parts.nurseIdleZone.y, parts.nurseIdleZone.y);
    return point.Position() + Vec3(x, 0, z);
}

// Walkers never block each other, so two who drew the same place would stand inside one another. A place is taken
// near where another nurse stands or is heading. Failing a free draw, she takes whichever of the draws and of the
// spread's ends and corners is clearest.
Vec3 Zone::GetFreeNurseIdlePosition(const NurseBehaviour* newcomer) const {
    // Measures to where the others are heading, so a nurse still on her way already holds her
    // place. With no other nurse the clearance is infinite and the first draw is taken.
    const auto clearance = [&](Vec3 place) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Ref<NurseBehaviour>& other : activeNurseBehaviours) {
            if (&*other == newcomer) continue;
            nearest = std::min(nearest, glm::length(Flat(other->Agent().Destination() - place)));
        }
        return nearest;
    };
    Vec3 best{0};
    // Below any distance, so that the first place considered replaces the zero vector even if its
    // clearance is 0.
    float bestClearance = -1;
    const auto consider = [&](Vec3 place) {
        const float clear = clearance(place);
        // Ties keep the earlier place. Draws with clearances of 1.2, 0.8 and 3.4 keep the first,
        // pass over the second and stop at the third.
        if (clear > bestClearance) std::tie(best, bestClearance) = std::pair(place, clear);
        return bestClearance >= kNurseElbowRoom;
    };
    for (int draw = 0; draw < kIdleRedraws; ++draw) {
        if (consider(GetNurseSpawnPosition(*parts.nurseIdlePoint))) return best;
    }
    const Vec3 centre = parts.nurseIdlePoint->Position();
    // The results are ignored, so all six are compared with the best of the twelve draws, which
    // may still win. With a spread of (4, 1) they lie 4 to either side of the centre, at -1, 0 and
    // 1 along z.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(-1, 0), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        consider(centre + Vec3(corner.x * parts.nurseIdleZone.x, 0, corner.y * parts.nurseIdleZone.y));
    }
    return best;
}

void Zone::RecalculateNurses() {
    for (const Ref<NurseBehaviour>& nurse : activeNurseBehaviours) nurse->RecalculateMoveSpeed();
}

// SetNurseSpeed reads under this key and SpeedUpNurse writes under it; a change to any of its
// parts would leave the stored speeds unread.
std::string Zone::NurseSpeedKey() const {
    return fmt::format("{}{}{}", HospitalPreferences::kNurseSpeedPrefix, parts.zoneName, parts.id);
}

void Zone::SetNurseSpeed(bool fromStart) {
    const float stored = Preferences::GetFloat(NurseSpeedKey(), kDefaultNurseSpeed);
    zoneNurseSpeed = stored > 0 ? stored : kDefaultNurseSpeed;  // at 0 the zone's staff would never arrive
    if (fromStart) {
        SetAllNurseSpeed(zoneNurseSpeed);
    } else {
        // SpeedUpNurse adds 1 of its own, so a stored 4 goes in as 7 and becomes 8.
        SpeedUpNurse(zoneNurseSpeed + kNurseSpeedUpStep);
    }
}

// The limit is held against the speed passed in, before the 1 is added: 9 is accepted and stored
// as 10, while 10 changes and saves nothing.
void Zone::SpeedUpNurse(float speed) {
    if (speed >= kNurseSpeedLimit) return;
    zoneNurseSpeed = speed + 1;
    SetAllNurseSpeed(zoneNurseSpeed);
    for (const Ref<NurseBehaviour>& nurse : activeNurseBehaviours) nurse->SpeedUp();
    Preferences::SetFloat(NurseSpeedKey(), zoneNurseSpeed);
}

void Zone::SetAllNurseSpeed(float speed) {
    // SetSpeed takes no argument, so the zone's own field must hold the new speed before the
    // nurses are told.
    zoneNurseSpeed = speed;
    for (const Ref<NurseBehaviour>& nurse : activeNurseBehaviours) {
        Log::Trace("Zone : {} Check Nurse Speed {}", parts.id, speed);
        nurse->SetSpeed();
    }
}

}  // namespace wardsim
