/*
 * Wraps a parsed JSON document in small handles, each a pointer to one node plus a share in the
 * document that owns it. Reading a member or an item gives another such handle, so any of them
 * keeps the whole document alive. The checked readers end in Fail, which throws, so the code after
 * a check can rely on it. Fail works out the node's path only then, by searching the document from
 * its root.
 */
#include "platform/base/Data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/base/Assets.h"
#include "platform/base/Guarded.h"

namespace wardsim {

using Json = nlohmann::ordered_json;

// Const once it is shared, so the node pointers into root stay valid for as long as any Data holds
// it.
struct Data::Document {
    Json root;
    std::string fileName;
};

namespace {

// Paths are only needed for a fault, so they are searched for then instead of being carried by every node.
bool FindPath(const Json& from, const Json& target, std::string& path) {
    // Compares addresses, not values: equal values elsewhere in the document must not match.
    if (&from == &target) return true;
    if (!from.is_structured()) return false;
    for (const auto& member : from.items()) {
        if (!FindPath(member.value(), target, path)) continue;
        // Built from the inside out as the search returns: ".fee", then "[3].fee", then
        // ".zones[3].fee". Fail drops the leading dot.
        path.insert(0, from.is_array() ? "[" + member.key() + "]" : "." + member.key());
        return true;
    }
    return false;
}

template <class T>
std::string DescribeRange(T min, T max) {
    // The type's own limits stand for no limit, so 1 up to the largest int reads " of at least 1".
    // It is lowest(), since a float's min() is its smallest positive value.
    const bool hasMin = min != std::numeric_limits<T>::lowest();
    const bool hasMax = max != std::numeric_limits<T>::max();
    if (hasMin && hasMax) return fmt::format(" from {} to {}", min, max);
    if (hasMin) return fmt::format(" of at least {}", min);
    return hasMax ? fmt::format(" of at most {}", max) : "";
}

}  // namespace

Data::Data(std::shared_ptr<const Document> document, const Json& node) : document(std::move(document)), node(&node) {}

Data Data::Parse(std::string_view text, std::string fileName) {
    try {
        Json root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // The root moves into the document before its address is taken, as a pointer to the local
        // one would dangle. The file name also moves only here, after parsing, so the handler
        // below can still use it.
        const auto document = std::make_shared<const Document>(std::move(root), std::move(fileName));
        return {document, document->root};
    } catch (const Json::exception& failure) {
        // The library's messages open with a bracketed identifier and a space, which are cut off.
        const std::string_view message = failure.what();
        throw FatalError(fmt::format("{}: {}", fileName, message.substr(message.find(']') + 2)));
    }
}

void Data::Fail(std::string_view expected) const {
    std::string path;
    FindPath(document->root, *node, path);
    if (path.starts_with('.')) path.erase(0, 1);
    throw FatalError(fmt::format("{}: {}{}expected {}", document->fileName, path, path.empty() ? "" : ": ", expected));
}

// False on anything but a record, without a fault, so Get then gives its fallback. A key whose
// value is null does count as present.
bool Data::Has(std::string_view key) const { return node->is_object() && node->contains(key); }

Data Data::operator[](std::string_view key) const {
    Expect(IsRecord(), "a record");
    const auto member = node->find(key);
    // Reported at the record, since a missing member has no node to find a path to.
    if (member == node->end()) Fail(fmt::format("the key \"{}\"", key));
    return {document, *member};
}

Data Data::operator[](size_t index) const {
    // Size() has already refused anything but a list. Index 2 in a list of two asks for "a list of
    // at least 3".
    if (index >= Size()) Fail(fmt::format("a list of at least {}", index + 1));
    return {document, (*node)[index]};
}

size_t Data::Size() const {
    Expect(IsList(), "a list");
    return node->size();
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    // Size() is also the check for a list: iterating a record would quietly give its values.
    items.reserve(Size());
    for (const Json& item : *node) items.push_back({document, item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : node->items()) members.emplace_back(member.key(), Data(document, member.value()));
    return members;
}

std::vector<Data> Data::OneOrMany() const { return IsList() ? Items() : std::vector{*this}; }

std::vector<Data> Data::ItemsOf(std::string_view key) const {
    if (!Has(key)) return {};
    return (*this)[key].Items();
}

std::vector<std::pair<std::string, Data>> Data::MembersOf(std::string_view key) const {
    if (!Has(key)) return {};
    return (*this)[key].Members();
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    Expect(IsRecord(), "a record");
    for (const auto& member : node->items()) {
        if (std::ranges::find(keys, member.key()) != keys.end()) continue;
        // Fails at the stray member instead of the record, so that the path shows the misspelt
        // key.
        Data(document, member.value()).Fail(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
    }
}

bool Data::IsNumber() const { return node->is_number(); }
bool Data::IsText() const { return node->is_string(); }
bool Data::IsList() const { return node->is_array(); }
bool Data::IsRecord() const { return node->is_object(); }

bool Data::AsBool() const {
    Expect(node->is_boolean(), "true or false");
    return node->get<bool>();
}

int Data::AsInt(int min, int max) const {
    // Compared as double, which holds every int exactly, so 3000000000 is refused before get<int>
    // could wrap it. A number written as 3.0 is no integer here.
    if (!node->is_number_integer() || node->get<double>() < min || node->get<double>() > max) {
        Fail("a whole number" + DescribeRange(min, max));
    }
    return node->get<int>();
}

float Data::AsFloat(float min, float max) const {
    if (!IsNumber() || node->get<float>() < min || node->get<float>() > max) Fail("a number" + DescribeRange(min, max));
    return node->get<float>();
}

// The reference points into the document: it lasts only while some Data of that document does.
const std::string& Data::AsText() const {
    Expect(IsText(), "a text");
    return node->get_ref<const std::string&>();
}

Vec2 Data::AsVec2() const {
    Expect(IsList() && Size() == 2, "a list of two numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}

Vec3 Data::AsVec3() const {
    Expect(IsList() && Size() == 3, "a list of three numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat(), (*this)[2].AsFloat()};
}

Color Data::AsColor() const {
    if (IsText()) {
        // Hex comes first. A text that fails to parse is still tried as a palette name before it
        // is a fault.
        if (const auto parsed = Color::Parse(AsText())) return *parsed;
        if (const Color* named = Assets::FindPaletteColor(AsName())) return *named;
    }
    Fail("a colour of the palette, or \"#rrggbb\"");
}

// Gives the position in the list, so "high" among {"low", "high"} is 1. A caller that casts it to
// an enumeration must list the choices in that order.
size_t Data::AsChoice(std::initializer_list<std::string_view> choices) const {
    const auto* choice = IsText() ? std::ranges::find(choices, AsText()) : choices.end();
    if (choice == choices.end()) Fail(fmt::format("one of {}", fmt::join(choices, ", ")));
    return choice - choices.begin();
}

}  // namespace wardsim
