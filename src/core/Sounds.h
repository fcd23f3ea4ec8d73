#pragma once

#include "platform/base/Name.h"

// The clips of assets/sounds that the rules play.
namespace wardsim::Sounds {

// The player's hand-offs, each its own.
inline const Name kRegister = "registerSound";      // a patient at the desk
inline const Name kItemPickUp = "itemPickUpSound";  // a gown from the machine
inline const Name kDrop = "dropsound";              // gowns onto the hanger
inline const Name kAnimalCure = "animalCureSound";
inline const Name kVipBill = "vipBillSound";

// The same work done by staff: softer, and played with SoundPlayer::PlaySoundInView.
inline const Name kStaffRegister = "staffRegisterSound";
inline const Name kStaffGownPickUp = "staffGownPickUpSound";
inline const Name kStaffGownDrop = "staffGownDropSound";
inline const Name kStaffCure = "staffCureSound";

inline const Name kButton = "buttonSound";
inline const Name kAnimalPickUp = "animalPickUpSound";
inline const Name kTableOpen = "tableOpenSound";
inline const Name kLocationOpen = "locationOpenSound";
inline const Name kMoneyPickUp = "moneyPickUpSound";
inline const Name kMoneyPlace = "moneyPlaceSound";
inline const Name kMoneySpend = "moneySpendSound";
inline const Name kCashbox = "cashbox";
inline const Name kLevelOpen = "levelOpen";
inline const Name kLockOpen = "lockOpen";

}  // namespace wardsim::Sounds
