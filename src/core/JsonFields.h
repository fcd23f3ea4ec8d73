// A stored record lists its fields once, in order, and that list both reads and writes it:
//
//     struct ShelfSave {
//         int soldItems = 0;
//         std::vector<TableSaveData> tables;
//         void Fields(JsonFields& field) { field("soldItems", soldItems)("tables", tables); }
//     };
//
// A field is a bool, int, float, string or enumeration, another record, or a vector or optional of those. A member that
// the text lacks keeps its value, and so does a null record; a null list is empty. An empty optional is written as
// null.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Function.h"

namespace wardsim {

class JsonFields {
public:
    template <class T>
    JsonFields& operator()(const char* key, T& value) {
        if (JsonFields member = Member(key); member.node || text) member.Transfer(value);
        return *this;
    }

    template <class Record>
    static std::string Write(Record& record) {
        return WriteText([&](JsonFields& root) { root.Transfer(record); });
    }

    // An empty text leaves the record as it is. Throws std::runtime_error for broken JSON or a value of the wrong type.
    template <class Record>
    static void Read(std::string_view text, Record& record) {
        ReadText(text, [&](JsonFields& root) { root.Transfer(record); });
    }

private:
    JsonFields(const nlohmann::ordered_json* node, const char* key, std::string* text)
        : node(node), key(key), text(text) {}

    static std::string WriteText(const Function<void(JsonFields&)>& transfer);
    static void ReadText(std::string_view text, const Function<void(JsonFields&)>& transfer);

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(float& value);
    void Transfer(std::string& value);

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Transfer(number);
            value = static_cast<T>(number);
        } else if (BeginRecord()) {
            value.Fields(*this);
            Append("}");
        }
    }

    template <class T>
    void Transfer(std::vector<T>& values) {
        values.resize(BeginList(values.size()));
        for (size_t i = 0; i < values.size(); i++) Element(i).Transfer(values[i]);
        Append("]");
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (text ? !value : IsNull()) return Append("null");
        Transfer(text ? *value : value.emplace());
    }

    template <class T>
    void ReadPlain(T& value, bool isRightType, const char* expected) const;
    void Append(std::string_view piece);  // does nothing while reading
    bool IsNull() const;
    bool BeginRecord();
    size_t BeginList(size_t size);
    JsonFields Member(const char* name);
    JsonFields Element(size_t index);
    void Expect(bool condition, const char* expected) const;

    const nlohmann::ordered_json* node;  // while reading
    const char* key;
    std::string* text;  // while writing, which happens within a frame and so builds no document
};

}  // namespace wardsim
