#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kerb {

/// A plain record on its way to or from JSON text. Members keep the order in which they were added.
class JsonRecord {
public:
    using Value = std::variant<int, float, std::string, std::vector<int>, std::vector<std::string>,
                               std::vector<JsonRecord>>;

    /// Reads the ints and texts of one JSON object. Nothing, for anything but an object.
    static std::optional<JsonRecord> Parse(std::string_view text);

    JsonRecord& Add(std::string name, Value value);
    /// 0 and empty for a member that is absent or of another kind.
    int Int(std::string_view name) const;
    std::string Text(std::string_view name) const;

    /// One compact object.
    std::string ToJson() const;

    const auto& Members() const { return members; }

private:
    std::vector<std::pair<std::string, Value>> members;
};

}  // namespace kerb
