/*
 * Keeps the offer and the hire of each lobby member as integers in the preferences: 1 means yes,
 * and a key not yet written reads as 0, so nobody is offered or hired at first.
 */
#include "operations/staff/LobbyStaffPrefKeys.h"

#include "core/HospitalPreferences.h"
#include "platform/base/EnumNames.h"
#include "platform/storage/Preferences.h"

namespace wardsim::LobbyStaff {
namespace {

using enum LobbyStaffPrefKeys;

LobbyStaffPrefKeys OfferKey(LobbyStaffType member) {
    return member == LobbyStaffType::Receptionist ? CanPurchaseReceptionist : CanPurchaseClothWasher;
}

LobbyStaffPrefKeys HiredKey(LobbyStaffType member) {
    return member == LobbyStaffType::Receptionist ? ReceptionistPurchased : ClothWasherPurchased;
}

// KeyName uses the enumerator's number as an index into this table, so names and enumerators must
// keep the same order.
static_assert(NamesMatch<LobbyStaffPrefKeys>(HospitalPreferences::kLobbyStaffKeys));

}  // namespace

const char* KeyName(LobbyStaffPrefKeys key) { return HospitalPreferences::kLobbyStaffKeys[static_cast<size_t>(key)]; }

int Get(LobbyStaffPrefKeys key) { return Preferences::GetInt(KeyName(key), 0); }
void Set(LobbyStaffPrefKeys key, int value) { Preferences::SetInt(KeyName(key), value); }

bool IsHired(LobbyStaffType member) { return IsSet(HiredKey(member)); }
bool IsAnyHired() { return IsSet(ReceptionistPurchased) || IsSet(ClothWasherPurchased); }
bool CanBeHired(LobbyStaffType member) { return IsSet(OfferKey(member)) && !IsHired(member); }

void Offer(LobbyStaffType member) {
    // A member who is already hired is never put on offer again.
    if (!IsHired(member)) Set(OfferKey(member), 1);
}

void MarkHired(LobbyStaffType member) {
    Set(HiredKey(member), 1);
    Set(OfferKey(member), 0);
}

}  // namespace wardsim::LobbyStaff
