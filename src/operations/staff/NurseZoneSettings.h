#pragma once

#include <vector>

#include "operations/staff/NurseSettings.h"
#include "platform/scene/Ref.h"
#include "world/SaveRecords.h"

namespace wardsim {

class Zone;

// A zone's roster: who can be hired, in order, and how many have been. The lobby counts its hires too, but spawns
// its staff from the preferences.
class NurseZoneSettings {
public:
    std::vector<NurseSettings> nurseSettings;

    void Initialise(Zone& zone) const;  // spawns those who are hired
    void UnlockNurse(bool isRegistrar);
    int OpenedNurses() const { return openedNurses; }
    const NurseSettings* GetNextNurseSettings() const;  // null once all are hired

    void Load(const RosterSave& save);
    RosterSave Save() const { return {openedNurses, registrarNo}; }

private:
    int openedNurses = 0;
    int registrarNo = 0;
};

}  // namespace wardsim
