/*
 * Converts records to compact JSON and back by way of nlohmann's tree. Writing visits every member
 * and lets overload resolution pick the ToTree for its kind, recursing through lists of records.
 * Reading is narrower: strings and integers at the top level are kept, the rest is dropped.
 */
#include "platform/net/json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace kerb {
namespace {

using Json = nlohmann::ordered_json;

// Declared ahead for the list overload, which would otherwise pick the template for a nested
// record.
Json ToTree(const JsonRecord& record);

template <class Plain>
Json ToTree(const Plain& value) {
    return value;
}

/// By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
Json ToTree(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

Json ToTree(const std::vector<JsonRecord>& records) {
    Json list = Json::array();
    for (const JsonRecord& record : records) list.push_back(ToTree(record));
    return list;
}

Json ToTree(const JsonRecord& record) {
    Json object = Json::object();
    for (const auto& [name, value] : record.Members()) {
        // A repeated name overwrites the earlier value here, whereas MemberOrDefault returns the
        // first match.
        object[name] = std::visit([](const auto& held) { return ToTree(held); }, value);
    }
    return object;
}

template <class T>
T MemberOrDefault(const JsonRecord& record, std::string_view wanted) {
    for (const auto& [name, value] : record.Members()) {
        if (name == wanted && std::holds_alternative<T>(value)) return std::get<T>(value);
    }
    return {};
}

}  // namespace

std::optional<JsonRecord> JsonRecord::Parse(std::string_view text) {
    // Not the ordered kind: that copies its members as it grows, which deep nesting turns into deep
    // recursion.
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    // Malformed text ends here too: with exceptions off, the parser returns a discarded value,
    // which is no object.
    if (!tree.is_object()) return std::nullopt;

    JsonRecord record;
    for (const auto& [name, value] : tree.items()) {
        if (value.is_string()) record.Add(name, value.get<std::string>());
        // Compared as a double because get<int>() would wrap: 3000000000 is dropped, and Int()
        // then gives 0.
        if (value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max()) {
            record.Add(name, value.get<int>());
        }
    }
    return record;
}

JsonRecord& JsonRecord::Add(std::string name, Value value) {
    members.emplace_back(std::move(name), std::move(value));
    return *this;
}

int JsonRecord::Int(std::string_view name) const { return MemberOrDefault<int>(*this, name); }

std::string JsonRecord::Text(std::string_view name) const {
    return MemberOrDefault<std::string>(*this, name);
}

std::string JsonRecord::ToJson() const {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return ToTree(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kerb
