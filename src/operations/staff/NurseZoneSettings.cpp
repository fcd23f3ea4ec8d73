/*
 * Keeps the number of hires in a zone, which is also the index of the next candidate in
 * nurseSettings. A ward spawns that many nurses in Initialise, so Load has to come before it.
 */
#include "operations/staff/NurseZoneSettings.h"

#include "core/CurrenciesController.h"
#include "core/SaveController.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "world/Zone.h"

namespace wardsim {

bool NurseSettings::EnoughMoney() const { return CurrenciesController::HasAmount(Currency::Type::Money, price); }

void NurseZoneSettings::Initialise(Zone& zone) const {
    if (zone.IsLobby()) {
        if (LobbyStaff::IsHired(LobbyStaffType::Receptionist)) zone.SpawnNurse(/*isRegistrar=*/true);
        if (LobbyStaff::IsHired(LobbyStaffType::ClothWasher)) zone.SpawnNurse(/*isRegistrar=*/false);
    } else {
        for (int i = 0; i < openedNurses; i++) zone.SpawnNurse(/*isRegistrar=*/false);
    }
}

void NurseZoneSettings::UnlockNurse(bool isRegistrar) {
    openedNurses++;
    // The count goes up first, so the number starts at 1: a registrar hired third gets 3, and no
    // hire gets the default 0.
    if (isRegistrar) registrarNo = openedNurses;
    SaveController::MarkAsSaveIsRequired();
}

const NurseSettings* NurseZoneSettings::GetNextNurseSettings() const {
    return openedNurses < std::ssize(nurseSettings) ? &nurseSettings[openedNurses] : nullptr;
}

void NurseZoneSettings::Load(const RosterSave& save) {
    // The list must be filled before this runs. With four candidates, a saved 6 becomes 4 and
    // GetNextNurseSettings returns null.
    openedNurses = std::clamp(save.openedNurses, 0, static_cast<int>(nurseSettings.size()));
    registrarNo = save.registrarNo;
}

}  // namespace wardsim
