// Checked reading of the JSON (with comments) in assets/. Every fault throws a FatalError that names the file, the key
// and what was expected:  economy.json: zones[3].fee: expected a whole number of at least 1
#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim {

class Data {
public:
    static Data Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](size_t index) const;
    size_t Size() const;  // of a list
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Members() const;           // in file order
    void AllowOnly(std::initializer_list<std::string_view> keys) const;  // catches misspelt keys
    std::vector<Data> OneOrMany() const;                                 // its items, or itself if it is no list

    // Of an optional member: none when it is missing.
    std::vector<Data> ItemsOf(std::string_view key) const;
    std::vector<std::pair<std::string, Data>> MembersOf(std::string_view key) const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float AsFloat(float min = std::numeric_limits<float>::lowest(),
                  float max = std::numeric_limits<float>::max()) const;
    const std::string& AsText() const;
    Name AsName() const { return AsText(); }
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Color AsColor() const;  // a palette name or "#rrggbb[aa]"
    size_t AsChoice(std::initializer_list<std::string_view> choices) const;

    // An optional member, read as the type of its fallback.
    bool Get(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].AsBool() : fallback; }
    int Get(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].AsInt() : fallback; }
    float Get(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].AsFloat() : fallback; }
    Name Get(std::string_view key, Name fallback) const { return Has(key) ? (*this)[key].AsName() : fallback; }
    Vec2 Get(std::string_view key, Vec2 fallback) const { return Has(key) ? (*this)[key].AsVec2() : fallback; }
    Vec3 Get(std::string_view key, Vec3 fallback) const { return Has(key) ? (*this)[key].AsVec3() : fallback; }
    Color Get(std::string_view key, Color fallback) const { return Has(key) ? (*this)[key].AsColor() : fallback; }
    void Get(std::string_view key, const char* fallback) const = delete;  // would read a bool: pass a Name

    [[noreturn]] void Fail(std::string_view expected) const;
    void Expect(bool condition, std::string_view expected) const {
        if (!condition) Fail(expected);
    }

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node);

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* node;
};

}  // namespace wardsim
