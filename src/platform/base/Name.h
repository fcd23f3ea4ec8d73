#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace wardsim {

// An interned text that copies and compares like an integer: tags, animator parameters, and the names of models,
// materials, sprites and sounds. Making one is a table lookup, so per-frame code keeps its names in constants.
// Ids are small and dense, but differ between processes: never store one or let its order steer a rule.
class Name {
public:
    constexpr Name() = default;
    Name(std::string_view text);
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    const std::string& Text() const;
    uint32_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    friend auto operator<=>(Name, Name) = default;

private:
    uint32_t id = 0;
};

}  // namespace wardsim

template <>
struct std::hash<wardsim::Name> {
    size_t operator()(wardsim::Name name) const noexcept { return name.Id(); }
};
