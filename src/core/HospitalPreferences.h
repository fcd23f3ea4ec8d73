// Part of the hospital's progress is kept in the preferences: the lobby staff, "FirstTimeZone1" and the nurse speeds.
// Those are written at once and the save seconds later, so a kill could leave a receptionist hired whose stars and
// opened zones were never saved. The save therefore carries its own copy of these keys, and at start-up the copy wins.
#pragma once

#include <array>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISaveObject.h"
#include "platform/scene/Ref.h"

namespace wardsim {

class HospitalPreferences : public ISaveObject {
public:
    static constexpr std::string_view kSaveKey = "preferences";

    // The keys that it keeps. The lobby's are in the order of LobbyStaffPrefKeys.
    static constexpr std::array<const char*, 6> kLobbyStaffKeys{
        "CanPurchaseReceptionist", "CanPurchaseClothWasher",     "ReceptionistPurchased",
        "ClothWasherPurchased",    "ReceptionistPlacedCurrency", "ClothWasherPlacedCurrency"};
    static constexpr std::string_view kFirstTimeZone1 = "FirstTimeZone1";
    static constexpr std::string_view kNurseSpeedPrefix = "NurseSpeed";

    // After the save is loaded. While `owner` lives, a change of one of the keys makes the save required.
    static void MatchSave(const Entity& owner);

    void Fields(JsonFields& field) override { field("entries", entries); }
    void Flush() override;

private:
    struct Entry {
        std::string key;
        int number = 0;
        float speed = 0;
        void Fields(JsonFields& field);
    };

    void Restore() const;

    std::optional<std::vector<Entry>> entries;  // absent from a save that another program wrote
};

}  // namespace wardsim
