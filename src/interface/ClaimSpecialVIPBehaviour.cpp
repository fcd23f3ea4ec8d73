/*
 * Holds one VIP from Initialise until an ad claim sends it to treatment and hides the panel.
 */
#include "interface/ClaimSpecialVIPBehaviour.h"

#include "core/Offers.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "operations/patients/VisitorBehaviour.h"

namespace wardsim {

void ClaimSpecialVIPBehaviour::Initialise(VisitorBehaviour& vip) {
    UIController::GamePage<UIGame>().ChangeAllBtns();
    specialVip = vip;
}

void ClaimSpecialVIPBehaviour::ClaimByAd() {
    if (!specialVip) return;
    // The reference is emptied before the call, so a second claim finds nobody to admit.
    std::exchange(specialVip, nullptr)->GoingForTreatment();
    SetActive(false);
}

void ClaimSpecialVIPBehaviour::ClaimBySkipIt() {
    if (Offers::SpendTicket()) SetActive(false);
}

}  // namespace wardsim
