// The player's settings, each stored in the preferences as "settings_" and its name. A stored value of the wrong type
// reads as the default. A getter or setter of the wrong type throws.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace wardsim {

// The typed getters meet in Get and the typed setters in Set, so a new field type needs an
// alternative in Value, its FieldType at the same position, and a pair of wrappers.
class PrefsSettings {
public:
    enum class Key { Vibration, Volume };
    enum class FieldType { Bool, Float, Int, Long, String, DateTime, Double };
    using DateTime = std::chrono::sys_seconds;
    using Value = std::variant<bool, float, int, int64_t, std::string, DateTime, double>;  // in FieldType's order
    using Values = std::array<Value, 2>;                                                   // by Key

    struct SettingInfo {
        Key key;
        FieldType fieldType;
    };

    // Listed in Key's order, so Vibration holds a bool and Volume a float. The suffix matters: a
    // plain 1.0 would select the double alternative.
    static Values Defaults() { return {true, 1.0f}; }
    static void Init(Values defaults = Defaults());
    static void Load();
    static void Save();

    static bool GetBool(Key key) { return Get<bool>(key); }
    static float GetFloat(Key key) { return Get<float>(key); }
    static int GetInt(Key key) { return Get<int>(key); }
    static int64_t GetLong(Key key) { return Get<int64_t>(key); }
    static std::string GetString(Key key) { return Get<std::string>(key); }
    static DateTime GetDateTime(Key key) { return Get<DateTime>(key); }
    static double GetDouble(Key key) { return Get<double>(key); }

    // The parameter's type selects the alternative in Value, with no conversion between number
    // types: SetInt(Key::Volume, 1) hands on an int, not a float.
    static void SetBool(Key key, bool value) { Set(key, value); }
    static void SetFloat(Key key, float value) { Set(key, value); }
    static void SetInt(Key key, int value) { Set(key, value); }
    static void SetLong(Key key, int64_t value) { Set(key, value); }
    static void SetString(Key key, const std::string& value) { Set(key, value); }
    static void SetDateTime(Key key, DateTime value) { Set(key, value); }
    static void SetDouble(Key key, double value) { Set(key, value); }

    static bool HasKey(Key key);
    static void RemoveKey(Key key);
    static SettingInfo GetSettingInfo(Key key);

private:
    template <class T>
    static T Get(Key key) {
        // T{} is passed for its type alone, as a sample of the alternative wanted. std::get throws
        // std::bad_variant_access if the value holds another one. The result is returned by value,
        // so callers hold no reference into the stored settings.
        return std::get<T>(Checked(key, T{}));
    }
    static void Set(Key key, const Value& value);
    static Value& Checked(Key key, const Value& ofType);
};

}  // namespace wardsim
