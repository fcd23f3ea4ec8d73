// Checks, while compiling, that a table of names matches its enumeration, so that adding, removing or reordering an
// enumerator without its name fails the build:
//
//     static_assert(NamesMatch<Item::Type>(Item::kTypeNames));
//
// Entry i names the enumerator whose value is i. Where no enumerator has that value, the entry is the number itself, as
// the save and the log show it. No enumerator may follow the table's last entry. The compiler spells a constant as
// "Scope::Type::Name", or as "(Scope::Type)3" when no enumerator has its value: that spelling is what is compared.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wardsim {
namespace enum_names {

template <auto Value>
constexpr std::string_view Spelling() {
    constexpr std::string_view kMarker = "Value = ";
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find(kMarker) + kMarker.size());
    return text.substr(0, text.find_first_of("];"));
}

// The enumerator's own name, or empty when no enumerator has this value.
template <auto Value>
constexpr std::string_view NameOf() {
    constexpr std::string_view kSpelling = Spelling<Value>();
    if (kSpelling.empty() || kSpelling.front() == '(') return {};
    return kSpelling.substr(kSpelling.rfind("::") + 2);
}

constexpr bool IsNumber(std::string_view text, int value) {
    std::array<char, 12> digits{};
    size_t length = 0;
    do {
        digits.at(length++) = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (text.size() != length) return false;
    for (const char digit : text) {
        if (digit != digits.at(--length)) return false;
    }
    return true;
}

template <class Enum, size_t Index, class Entry>
constexpr bool EntryMatches(const Entry& entry) {
    constexpr std::string_view kName = NameOf<static_cast<Enum>(Index)>();
    const std::string_view given(entry);
    return kName.empty() ? IsNumber(given, static_cast<int>(Index)) : given == kName;
}

// A few values past the table, in case the enumeration skips some.
inline constexpr size_t kLookPast = 8;

}  // namespace enum_names

template <class Enum, class Entry, size_t N>
constexpr bool NamesMatch(const std::array<Entry, N>& names) {
    return [&]<size_t... I, size_t... Past>(std::index_sequence<I...>, std::index_sequence<Past...>) {
        return (enum_names::EntryMatches<Enum, I>(names[I]) && ...) &&
               (enum_names::NameOf<static_cast<Enum>(N + Past)>().empty() && ...);
    }(std::make_index_sequence<N>(), std::make_index_sequence<enum_names::kLookPast>());
}

}  // namespace wardsim
