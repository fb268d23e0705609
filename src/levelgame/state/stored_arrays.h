// Arrays in the saved settings. Each is a Base64 text: one byte for the element type, then four little-endian
// bytes for each element.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kerb {

/// Whether an array that is stored may take the place of one that the file holds already.
enum class Overwrite {
    Always,
    UnlessSaved  ///< for a new game's arrays, which must not undo what another copy of the game saved
};

/// An empty array is refused, and the key keeps what it had.
void StoreIntArray(std::string_view key, std::span<const int> values,
                   Overwrite overwrite = Overwrite::Always);
void StoreFloatArray(std::string_view key, std::span<const float> values,
                     Overwrite overwrite = Overwrite::Always);

/// Empty when the key is missing, damaged or of the other type.
std::vector<int> LoadIntArray(std::string_view key);
std::vector<float> LoadFloatArray(std::string_view key);

}  // namespace kerb
