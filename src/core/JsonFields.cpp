/*
 * Moves a record to or from JSON through one set of functions; a non-null text pointer means
 * writing. Writing appends straight to one string that all nested JsonFields share, while reading
 * walks the nodes of a parsed document. Member and Element make short-lived children that point
 * back to their parent, which lets a failed check name its place.
 */
#include "core/JsonFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wardsim {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any record. The library copies values recursively, so deep nesting would overflow the stack.
constexpr int kMaxDepth = 32;

template <class T>
bool Fits(const Json& number) {
    // Compared as a double, which holds every 32-bit int exactly, so 2147483648 is refused for an
    // int instead of wrapping.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

std::string JsonFields::WriteText(const Function<void(JsonFields&)>& transfer) {
    std::string text;
    JsonFields root(nullptr, &text, nullptr);
    transfer(root);
    return text;
}

void JsonFields::ReadText(std::string_view text, std::vector<std::string>* faults,
                          const Function<void(JsonFields&)>& transfer) {
    if (text.empty()) return;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Turning exceptions off below covers syntax errors only, which give a discarded value;
        // this one still leaves parse and reaches the caller.
        if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    };
    const Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw std::runtime_error("the text is not JSON");
    JsonFields root(&json, nullptr, faults);
    transfer(root);
}

template <class T>
void JsonFields::ReadPlain(T& value, bool isRightType, const char* expected) const {
    Expect(isRightType, expected);
    node->get_to(value);
}

void JsonFields::Append(std::string_view piece) {
    if (text) text->append(piece);
}

void JsonFields::Transfer(bool& value) {
    if (text) return Append(value ? "true" : "false");
    ReadPlain(value, node->is_boolean(), "true or false");
}

void JsonFields::Transfer(int& value) {
    if (text) return Append(std::to_string(value));
    ReadPlain(value, node->is_number_integer() && Fits<int>(*node), "a 32-bit whole number");
}

void JsonFields::Transfer(float& value) {
    if (!std::isfinite(value)) value = 0;  // would be written as null, which could not be read back
    if (text) return Append(Json(value).dump());
    ReadPlain(value, node->is_number() && Fits<float>(*node), "a number");
}

void JsonFields::Transfer(std::string& value) {
    // Bytes that are not valid UTF-8 are replaced, since the library's default is to throw, which
    // would abandon the whole write.
    if (text) return Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    ReadPlain(value, node->is_string(), "a text");
}

bool JsonFields::IsNull() const { return node->is_null(); }

bool JsonFields::BeginRecord() {
    Append("{");
    if (text) return true;
    Expect(IsNull() || node->is_object(), "an object");
    return !IsNull();
}

size_t JsonFields::BeginList(size_t size) {
    Append("[");
    if (text) return size;
    Expect(IsNull() || node->is_array(), "a list");
    // The library gives null a size of 0, which is what makes a null list empty.
    return node->size();
}

JsonFields JsonFields::Member(const char* name) {
    // The last character tells whether a comma is due. It is a brace only before the first member,
    // because a finished text ends in its quote and a finished record in a closing brace.
    if (text) text->append(text->back() == '{' ? "\"" : ",\"").append(name).append("\":");
    JsonFields member(node && node->contains(name) ? &(*node)[name] : nullptr, text, faults);
    member.outer = this;
    member.key = name;
    return member;
}

JsonFields JsonFields::Element(size_t index) {
    if (index > 0) Append(",");
    JsonFields element(node ? &(*node)[index] : nullptr, text, faults);
    element.outer = this;
    element.index = index;
    return element;
}

std::string JsonFields::Place() const {
    if (!outer) return "";
    std::string place = outer->Place();
    if (!place.empty()) place += "/";
    // An empty key marks an element of a list, which goes by its index.
    return place + (*key ? std::string(key) : std::to_string(index));
}

void JsonFields::Expect(bool condition, const char* expected) const {
    if (condition) return;
    // The outer pointers lead to objects on the callers' stack, so the place is made into text
    // before the throw unwinds them.
    const std::string place = Place();
    throw std::runtime_error(place + (place.empty() ? "" : ": ") + "expected " + expected);
}

}  // namespace wardsim
