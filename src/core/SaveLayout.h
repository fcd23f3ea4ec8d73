// The part of MS-NRBF that the save file uses, and the three classes in it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

namespace wardsim::SaveLayout {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullsBelow256 = 13,
    Nulls = 14,
};

enum class Type : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum class Primitive : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };

struct Member {
    std::string_view name;
    Type type;
    Primitive primitive = Primitive::None;
};

inline constexpr std::string_view kLibrary = "Wardsim, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kRootClass = "Corvel.GlobalSave";
inline constexpr std::string_view kSlotClass = "Corvel.SavedDataContainer";
inline constexpr std::string_view kSlotArrayClass = "Corvel.SavedDataContainer[]";

// The list's class name goes on with the library's name and "]]".
inline constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[Corvel.SavedDataContainer, ";

// A member of type Class is always the slot array, and one of type SystemClass the list.
inline constexpr std::array<Member, 8> kRootMembers{{
    {"buildId", Type::String},
    {"levelId", Type::Primitive, Primitive::Int32},
    {"saveObjects", Type::Class},
    {"saveObjectsList", Type::SystemClass},
    {"gameTime", Type::Primitive, Primitive::Single},
    {"lastExitTime", Type::Primitive, Primitive::DateTime},
    {"lastFlushTime", Type::Primitive, Primitive::Single},
    {"<Time>k__BackingField", Type::Primitive, Primitive::Single},
}};
inline constexpr std::array<Member, 3> kListMembers{{
    {"_items", Type::Class},
    {"_size", Type::Primitive, Primitive::Int32},
    {"_version", Type::Primitive, Primitive::Int32},
}};
inline constexpr std::array<Member, 3> kSlotMembers{{
    {"hash", Type::Primitive, Primitive::Int32},
    {"json", Type::String},
    {"<Restored>k__BackingField", Type::Primitive, Primitive::Boolean},
}};

// A date is 62 bits of 100 ns ticks since the year 1, under two bits for the kind of clock.
inline constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kLocalClock = uint64_t{2} << 62;
inline constexpr int64_t kTicksPerMicrosecond = 10;
inline constexpr int64_t kMicrosecondsBefore1970 = 62'135'596'800'000'000;

}  // namespace wardsim::SaveLayout
