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
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

std::string JsonFields::WriteText(const Function<void(JsonFields&)>& transfer) {
    Json json;
    JsonFields root(&json, "", /*reading=*/false);
    transfer(root);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonFields::ReadText(std::string_view text, const Function<void(JsonFields&)>& transfer) {
    if (text.empty()) return;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    };
    Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw std::runtime_error("the text is not JSON");
    JsonFields root(&json, "", /*reading=*/true);
    transfer(root);
}

template <class T>
void JsonFields::TransferPlain(T& value, bool isRightType, const char* expected) {
    if (reading) {
        Expect(isRightType, expected);
        node->get_to(value);
    } else {
        *node = value;
    }
}

void JsonFields::Transfer(bool& value) { TransferPlain(value, node->is_boolean(), "true or false"); }

void JsonFields::Transfer(int& value) {
    TransferPlain(value, node->is_number_integer() && Fits<int>(*node), "a 32-bit whole number");
}

void JsonFields::Transfer(float& value) {
    if (!std::isfinite(value)) value = 0;  // would be written as null, which could not be read back
    TransferPlain(value, node->is_number() && Fits<float>(*node), "a number");
}

void JsonFields::Transfer(std::string& value) { TransferPlain(value, node->is_string(), "a text"); }

bool JsonFields::IsNull() const { return node->is_null(); }

bool JsonFields::BeginRecord() {
    if (!reading) *node = Json::object();
    Expect(IsNull() || node->is_object(), "an object");
    return !IsNull();
}

size_t JsonFields::BeginList(size_t size) {
    if (!reading) *node = Json::array_t(size);
    Expect(IsNull() || node->is_array(), "a list");
    return node->size();
}

JsonFields JsonFields::Member(const char* name) {
    return {!reading || node->contains(name) ? &(*node)[name] : nullptr, name, reading};
}

JsonFields JsonFields::Element(size_t index) { return {&(*node)[index], key, reading}; }

void JsonFields::Expect(bool condition, const char* expected) const {
    if (!condition) throw std::runtime_error(std::string(key) + (*key ? ": " : "") + "expected " + expected);
}

}  // namespace wardsim
