#pragma once

#include "platform/base/Name.h"

// The clips of assets/sounds that the rules play.
namespace wardsim::Sounds {

inline const Name kButton = "buttonSound";
inline const Name kAnimalPickUp = "animalPickUpSound";
inline const Name kItemPickUp = "itemPickUpSound";
inline const Name kAnimalCure = "animalCureSound";
inline const Name kTableOpen = "tableOpenSound";
inline const Name kLocationOpen = "locationOpenSound";
inline const Name kMoneyPickUp = "moneyPickUpSound";
inline const Name kMoneyPlace = "moneyPlaceSound";
inline const Name kMoneySpend = "moneySpendSound";
inline const Name kDrop = "dropsound";
inline const Name kCashbox = "cashbox";
inline const Name kLevelOpen = "levelOpen";
inline const Name kLockOpen = "lockOpen";

// Staff at work where the player would hear his own clip, or none: softer, and played with
// SoundPlayer::PlaySoundInView.
inline const Name kStaffRegister = "staffRegisterSound";
inline const Name kStaffGownPickUp = "staffGownPickUpSound";
inline const Name kStaffCure = "staffCureSound";

}  // namespace wardsim::Sounds
