/*
 * Keeps the wording of the tutorial's prompts in one place, as views of string literals that stay
 * valid for the whole run and can be stored without copying.
 */
#pragma once

#include <string_view>

namespace wardsim::TutorialTexts {

inline constexpr std::string_view kPickMoney = "Pick Up Money";
inline constexpr std::string_view kPurchaseShop = "Purchase The Hospital";
inline constexpr std::string_view kOpenCounter = "Open Reception";
inline constexpr std::string_view kOpenWashingMachine = "Open Washing Machine";
inline constexpr std::string_view kOpenRoom = "Open Changing Room";
inline constexpr std::string_view kRegisterCustomer = "Register the incoming patients at reception desk";
inline constexpr std::string_view kPickClothes = "Pick Up the Clothes";
inline constexpr std::string_view kDropClothes = "Drop the Clothes on the Hanger";
inline constexpr std::string_view kOpenSeat = "Purchase first patient bed";
inline constexpr std::string_view kGiveService = "Give Customer the Therapy";
inline constexpr std::string_view kUpgradeCounter = "Open HR Counter";
inline constexpr std::string_view kOpenPharmacy = "Mystery Shop";
// Two prompts for the same hire: this one is the tip that ShowHireTip shows for a few seconds, the
// next is the reminder set by OpenLobbyStaffPurchaser.
inline constexpr std::string_view kHireReceptionist = "Hire receptionist from HR";
inline constexpr std::string_view kBuyReceptionist = "Hire Receptionist";

}  // namespace wardsim::TutorialTexts
