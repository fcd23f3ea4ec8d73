// The lobby's two members of staff are remembered in the preferences, not in the save.
#pragma once

namespace wardsim {

// Each member's name is the preference key of an integer.
enum class LobbyStaffPrefKeys {
    CanPurchaseReceptionist,
    CanPurchaseClothWasher,
    ReceptionistPurchased,
    ClothWasherPurchased,
    ReceptionistPlacedCurrency,
    ClothWasherPlacedCurrency,
};

enum class LobbyStaffType { Receptionist, ClothWasher };

namespace LobbyStaff {

const char* KeyName(LobbyStaffPrefKeys key);
int Get(LobbyStaffPrefKeys key);
void Set(LobbyStaffPrefKeys key, int value);
inline bool IsSet(LobbyStaffPrefKeys key) { return Get(key) == 1; }

bool IsHired(LobbyStaffType member);
bool IsAnyHired();
bool CanBeHired(LobbyStaffType member);  // on offer, and not yet hired
void Offer(LobbyStaffType member);
void MarkHired(LobbyStaffType member);  // and no longer on offer

}  // namespace LobbyStaff
}  // namespace wardsim
