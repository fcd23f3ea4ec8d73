/*
 * Copies the hospital's keys between the preferences and a save slot. At start-up MatchSave has
 * Restore write the saved entries over the preferences; from then on a changed key marks the save
 * as required, and Flush collects the current values.
 */
#include "core/HospitalPreferences.h"

#include <algorithm>

#include "core/SaveController.h"
#include "platform/storage/Preferences.h"

namespace wardsim {
namespace {

bool IsNumberKey(std::string_view key) {
    return key == HospitalPreferences::kFirstTimeZone1 ||
           std::ranges::count(HospitalPreferences::kLobbyStaffKeys, key) > 0;
}
bool IsSpeedKey(std::string_view key) { return key.starts_with(HospitalPreferences::kNurseSpeedPrefix); }
bool IsHospitalKey(std::string_view key) { return IsNumberKey(key) || IsSpeedKey(key); }

}  // namespace

void HospitalPreferences::Entry::Fields(JsonFields& field) {
    field("key", key);
    // The key is handled first because it decides which member "value" stands for.
    if (IsSpeedKey(key)) {
        field("value", speed);
    } else {
        field("value", number);
    }
}

void HospitalPreferences::MatchSave(const Entity& owner) {
    auto& saved = *SaveController::GetSaveObject<HospitalPreferences>(kSaveKey);
    // A new game gets an empty list rather than none, so Restore runs and deletes the hospital
    // keys still in the preferences. With entries absent, Restore is skipped and the preferences
    // stay as they are.
    if (SaveController::IsNewGame()) saved.entries.emplace();
    if (saved.entries) saved.Restore();

    Preferences::OnChanged().Add(owner, [](std::string_view key) {
        if (IsHospitalKey(key)) SaveController::MarkAsSaveIsRequired();
    });
}

void HospitalPreferences::Restore() const {
    for (const std::string& key : Preferences::Keys()) {
        if (IsHospitalKey(key) && std::ranges::count(*entries, key, &Entry::key) == 0) Preferences::DeleteKey(key);
    }
    for (const Entry& entry : *entries) {
        if (IsNumberKey(entry.key)) Preferences::SetInt(entry.key, entry.number);
        // A speed of 0 or less is not written, and as its key is listed, the loop above has not
        // deleted it either: the preference keeps its value.
        if (IsSpeedKey(entry.key) && entry.speed > 0) Preferences::SetFloat(entry.key, entry.speed);
    }
}

void HospitalPreferences::Flush() {
    entries.emplace();
    for (const std::string& key : Preferences::Keys()) {
        // Reads the value both ways; Fields later stores only the one that suits the key.
        if (IsHospitalKey(key)) entries->push_back({key, Preferences::GetInt(key), Preferences::GetFloat(key)});
    }
}

}  // namespace wardsim
