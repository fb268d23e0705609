// Arrays in the saved settings. Each is a Base64 text: one byte for the element type, then four little-endian
// bytes for each element.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kerb {

/// An empty array is refused, and the key keeps what it had.
void StoreIntArray(std::string_view key, std::span<const int> values);
void StoreFloatArray(std::string_view key, std::span<const float> values);

/// Empty when the key is missing, damaged or of the other type.
std::vector<int> LoadIntArray(std::string_view key);
std::vector<float> LoadFloatArray(std::string_view key);

}  // namespace kerb
