#pragma once

#include <map>
#include <string>
#include <utility>

#include "autoplay/Hospital.h"

namespace wardsim::autoplay {

// Checks that money adds up. It keeps books of its own from what it sees happen (a patient registered, a level gained,
// a nurse hired) and never from the amounts that the game moves. Audit at least once a second.
class Ledger {
public:
    Ledger(const Hospital& hospital, bool videosPay);

    std::string Audit();  // empty when all is well
    int TakeTreatedCount() { return std::exchange(treatedCount, 0); }

private:
    struct Progress {
        bool isRegistered = false;
        bool isTreated = false;
        bool hasPaidBill = false;
        bool isShopping = false;
    };

    int64_t Wealth() const;
    void BookPatients();
    void BookRewardsAndPurchases();
    void Book(int amount, std::initializer_list<int> withVideo = {});
    void BookAnyOf(const std::vector<int>& amounts);

    const Hospital& hospital;
    bool videosPay;
    std::vector<int64_t> explained;  // every sum that the books allow
    std::map<const VisitorBehaviour*, Progress> patients;
    std::vector<bool> bought;
    int level = 0;
    bool hasGainedCash = false;
    int treatedCount = 0;
};

}  // namespace wardsim::autoplay
