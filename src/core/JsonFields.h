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
        JsonFields member = Member(key);
        if (!member.node && !text) return *this;
        if (!faults) {
            member.Transfer(value);
            return *this;
        }
        T before = value;
        try {
            member.Transfer(value);
        } catch (const std::runtime_error& fault) {
            value = std::move(before);
            faults->emplace_back(fault.what());
        }
        return *this;
    }

    template <class Record>
    static std::string Write(Record& record) {
        return WriteText([&](JsonFields& root) { root.Transfer(record); });
    }

    // An empty text leaves the record as it is. Throws std::runtime_error for broken JSON or a value of the wrong type.
    template <class Record>
    static void Read(std::string_view text, Record& record) {
        ReadText(text, nullptr, [&](JsonFields& root) { root.Transfer(record); });
    }

    // The same, except that a field or an element of a list that cannot be read keeps its value, as if the text lacked
    // it, and the rest is read. Gives what could not be read; broken JSON leaves the whole record as it is.
    template <class Record>
    static std::vector<std::string> ReadWhatFits(std::string_view text, Record& record) {
        std::vector<std::string> faults;
        try {
            ReadText(text, &faults, [&](JsonFields& root) { root.Transfer(record); });
        } catch (const std::runtime_error& fault) {
            faults.emplace_back(fault.what());
        }
        return faults;
    }

private:
    JsonFields(const nlohmann::ordered_json* node, std::string* text, std::vector<std::string>* faults)
        : node(node), text(text), faults(faults) {}

    static std::string WriteText(const Function<void(JsonFields&)>& transfer);
    static void ReadText(std::string_view text, std::vector<std::string>* faults,
                         const Function<void(JsonFields&)>& transfer);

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
        for (size_t i = 0; i < values.size(); i++) {
            if (!faults) {
                Element(i).Transfer(values[i]);
                continue;
            }
            try {
                Element(i).Transfer(values[i]);
            } catch (const std::runtime_error& fault) {
                values[i] = T{};
                faults->emplace_back(fault.what());
            }
        }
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

    std::string Place() const;  // as "ZoneSaves/3/isOpened"

    const nlohmann::ordered_json* node;  // while reading
    std::string* text;                   // while writing, which happens within a frame and so builds no document
    std::vector<std::string>* faults;    // while reading what fits

    // Where it is, from the field or the element that holds it.
    const JsonFields* outer = nullptr;
    const char* key = "";
    size_t index = 0;
};

}  // namespace wardsim
