/*
 * Turns int and float arrays into text settings and back. Storing lays the type byte and the raw
 * bits of the elements out as bytes, encodes them as Base64 and hands the text to the store.
 * Loading runs the same steps backwards, and checks length and type before it builds a value. The
 * public functions only pair an element type with its code, so the storing and loading function of
 * a type must name the same pair.
 */
#include "levelgame/state/stored_arrays.h"

#include <bit>
#include <cstdint>
#include <string>

#include "platform/device/log.h"
#include "platform/store/store.h"

namespace kerb {
namespace {

using Bytes = std::vector<uint8_t>;

// The code goes into the saved bytes. The name is only for messages.
struct ElementType {
    uint8_t code;
    const char* name;
};

// These codes are part of the saved data: with other values, arrays stored earlier would be
// refused on loading.
constexpr ElementType kFloatElements{0, "Float"};
constexpr ElementType kIntElements{1, "Int32"};
constexpr size_t kElementSize = 4;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const Bytes& bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (const uint8_t byte : bytes) {
        // Old bits may run off the top, since only the lowest `bits` bits are still to be written.
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
    }
    // The 2 or 4 bits left over become the high bits of a last letter. The single byte 1 gives
    // "A", then 01 widened to 010000, which is "Q", and so "AQ==".
    if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

/// Empty for a text that is not Base64.
Bytes FromBase64(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    Bytes bytes;
    uint32_t pending = 0;
    int bits = 0;
    for (const char letter : text) {
        const size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return {};
        pending = pending << 6 | static_cast<uint32_t>(value);
        bits += 6;
        // Fewer than 8 bits left at the end are the encoder's filling, and are dropped.
        if (bits < 8) continue;
        bits -= 8;
        bytes.push_back(static_cast<uint8_t>(pending >> bits));
    }
    return bytes;
}

template <class Element>
void StoreArray(std::string_view key, std::span<const Element> values, ElementType type,
                Overwrite overwrite) {
    if (values.empty()) return LogError("The {} array cannot have 0 entries when setting {}", type.name, key);
    Bytes bytes{type.code};
    for (const Element value : values) {
        // The cast compiles only for elements of the word's size. The int 258 is then written as
        // 2, 1, 0, 0.
        const auto word = std::bit_cast<uint32_t>(value);
        for (size_t i = 0; i < kElementSize; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    }
    if (overwrite == Overwrite::Always) {
        Store::SetText(key, ToBase64(bytes));
    } else {
        Store::SetTextUnlessSaved(key, ToBase64(bytes));
    }
}

template <class Element>
std::vector<Element> LoadArray(std::string_view key, ElementType type) {
    if (!Store::Has(key)) return {};
    const Bytes bytes = FromBase64(Store::GetText(key));
    // A type byte and n elements make 4n + 1 bytes. Text that could not be decoded has 0 bytes and
    // fails here too, so `bytes[0]` below exists and the loop never reads past the end.
    if (bytes.size() % kElementSize != 1) {
        LogError("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes[0] != type.code) {
        LogError("{} is not a {} array", key, type.name);
        return {};
    }

    std::vector<Element> values;
    for (size_t at = 1; at < bytes.size(); at += kElementSize) {
        uint32_t word = 0;
        for (size_t i = 0; i < kElementSize; ++i) word |= uint32_t{bytes[at + i]} << (8 * i);
        values.push_back(std::bit_cast<Element>(word));
    }
    return values;
}

}  // namespace

void StoreIntArray(std::string_view key, std::span<const int> values, Overwrite overwrite) {
    StoreArray(key, values, kIntElements, overwrite);
}

void StoreFloatArray(std::string_view key, std::span<const float> values, Overwrite overwrite) {
    StoreArray(key, values, kFloatElements, overwrite);
}

std::vector<int> LoadIntArray(std::string_view key) { return LoadArray<int>(key, kIntElements); }

std::vector<float> LoadFloatArray(std::string_view key) { return LoadArray<float>(key, kFloatElements); }

}  // namespace kerb
