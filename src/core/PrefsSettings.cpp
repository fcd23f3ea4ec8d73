/*
 * Holds the settings in memory as typed variants and mirrors them in the preferences. A Key's
 * number is its index both in the values and in kStoredKeys, so the orders must agree. Init puts
 * the defaults in and then loads over them, so a default fixes the type of its setting and is what
 * remains when nothing usable is stored. Set checks the type, updates the memory and writes the
 * preference in one go.
 */
#include "core/PrefsSettings.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/base/PerRun.h"
#include "platform/storage/Preferences.h"

namespace wardsim {
namespace {

using Key = PrefsSettings::Key;
using DateTime = PrefsSettings::DateTime;

constexpr std::array<std::string_view, 2> kStoredKeys{"settings_Vibration", "settings_Volume"};

struct Container {
    PrefsSettings::Values values = PrefsSettings::Defaults();
};
PerRun<Container> container;

std::string_view StoredKey(Key key) { return kStoredKeys.at(static_cast<size_t>(key)); }

// The preferences hold ints, floats and texts; the other types go as text. Read leaves a value alone unless it finds
// a good one.
void Write(std::string_view key, int value) { Preferences::SetInt(key, value); }
void Write(std::string_view key, float value) { Preferences::SetFloat(key, value); }
void Write(std::string_view key, const std::string& value) { Preferences::SetString(key, value); }
void Write(std::string_view key, bool value) { Preferences::SetString(key, value ? "True" : "False"); }
// Taken by number types that have no overload of their own; for int, float, bool and text the
// exact overloads win.
void Write(std::string_view key, auto number) { Preferences::SetString(key, fmt::format("{}", number)); }
void Write(std::string_view key, DateTime value) { Write(key, value.time_since_epoch().count()); }

void Read(std::string_view key, int& value) { value = Preferences::GetInt(key, value); }
void Read(std::string_view key, float& value) { value = Preferences::GetFloat(key, value); }
void Read(std::string_view key, std::string& value) { value = Preferences::GetString(key, value); }

void Read(std::string_view key, bool& value) {
    const std::string text = Preferences::GetString(key);
    // Other text leaves the value as it was, so a stored "true" in lower case does not count.
    if (text == "True" || text == "False") value = text == "True";
}

void Read(std::string_view key, auto& number) {
    const std::string text = Preferences::GetString(key);
    // The result needs no check, because from_chars leaves number unchanged when the text does not
    // start with a number or is out of range: with "abc" stored, a 5 stays 5.
    std::from_chars(text.data(), text.data() + text.size(), number);
}

void Read(std::string_view key, DateTime& value) {
    auto seconds = value.time_since_epoch().count();
    Read(key, seconds);
    value = DateTime(std::chrono::seconds(seconds));
}

}  // namespace

void PrefsSettings::Init(Values defaults) {
    container->values = std::move(defaults);
    Load();
}

void PrefsSettings::Load() {
    for (size_t i = 0; i < kStoredKeys.size(); i++) {
        // The type that the variant already holds picks the Read overload, so loading changes the
        // value but never the type.
        std::visit([i](auto& value) { Read(kStoredKeys[i], value); }, container->values[i]);
    }
}

void PrefsSettings::Save() {
    // Set receives the very value that it assigns to, so memory does not change and only the write
    // to the preferences counts.
    for (size_t i = 0; i < kStoredKeys.size(); i++) Set(static_cast<Key>(i), container->values[i]);
}

void PrefsSettings::Set(Key key, const Value& value) {
    // Checked throws before anything has changed, in memory or in the preferences. Types are not
    // converted: an int given for a float setting is refused.
    Checked(key, value) = value;
    std::visit([key](const auto& held) { Write(StoredKey(key), held); }, value);
}

PrefsSettings::Value& PrefsSettings::Checked(Key key, const Value& ofType) {
    Value& value = container->values.at(static_cast<size_t>(key));
    if (value.index() != ofType.index()) throw std::logic_error("Incorrect settings type");
    return value;
}

bool PrefsSettings::HasKey(Key key) { return Preferences::HasKey(StoredKey(key)); }

// The value in memory stays, so a later Save stores the key again.
void PrefsSettings::RemoveKey(Key key) { Preferences::DeleteKey(StoredKey(key)); }

PrefsSettings::SettingInfo PrefsSettings::GetSettingInfo(Key key) {
    // The variant's index is cast straight to FieldType, so both must list the types in the same
    // order.
    return {key, static_cast<FieldType>(container->values.at(static_cast<size_t>(key)).index())};
}

}  // namespace wardsim
