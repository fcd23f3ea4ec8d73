#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Hospital.h"
#include "autoplay/Ledger.h"

namespace wardsim {
class NavMeshAgent;
}

namespace wardsim::autoplay {

// What must hold in a game that has not jammed. Check once every game second.
class Invariants {
public:
    Invariants(const Hospital& hospital, bool videosPay) : hospital(hospital), ledger(hospital, videosPay) {}

    std::vector<std::string> Check();  // what has just gone wrong
    int TakeTreatedCount() { return ledger.TakeTreatedCount(); }

private:
    struct Watch {
        double since = 0;
        bool isCurrent = false;
        bool isReported = false;
    };
    struct Walk {
        Vec3 destination{0};
        float nearest = 0;
    };

    void CheckReservations();
    void CheckWalker(const Component& walker, const NavMeshAgent& agent, bool isWalking);
    void CheckPatient(const VisitorBehaviour& patient);
    void CheckStaff(const NurseBehaviour& member);
    void CheckControls();
    void CheckProgress();

    // Reports `what` about the subject once it has been so at every check for that long.
    void Limit(float seconds, const Component& subject, std::string_view what);

    const Hospital& hospital;
    Ledger ledger;
    std::map<std::pair<const Component*, std::string_view>, Watch> watches;
    std::map<const Component*, Walk> walks;
    std::vector<std::string> violations;
};

}  // namespace wardsim::autoplay
