#pragma once

#include <string>
#include <string_view>

namespace kerb {

/// The saved settings: ints, floats and texts by key. Reads and writes go to memory, and all writes of a
/// frame reach the file together when it ends. Until Open() there is no file.
///
/// A key that is absent, or holds another kind than is asked for, reads as the fallback; an int serves as a
/// float.
class Store {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    /// Never infinite or not a number.
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});
    /// A bool is kept as the int 1 or 0; any other int reads as false.
    static bool GetBool(std::string_view key, bool fallback = false);
    static bool Has(std::string_view key);

    static void SetInt(std::string_view key, int value);
    /// A value that is infinite or not a number is refused, and the key keeps what it had.
    static void SetFloat(std::string_view key, float value);
    /// Sets an amount that two copies of the game may change at once: the file gains the difference from
    /// what this copy last read or set, so that what the other added is kept. A key that holds no number
    /// counts as `fallback`.
    static void SetSharedFloat(std::string_view key, float value, float fallback = 0);
    static void SetText(std::string_view key, std::string_view value);
    /// Sets a value that reaches the file only if the file holds none for the key by then: a first start's
    /// defaults, which must not undo what a second copy of the game saved meanwhile.
    static void SetTextUnlessSaved(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);
    static void RemoveAll();

    // For the application and the loop

    /// Takes the settings from `file`, in place of those in memory, and saves there from now on. Makes its
    /// folder. Trouble is told on stderr and never stops the game; a damaged file is set aside.
    static void Open(const std::string& file);
    /// Saves this frame's writes. It never waits: what cannot be saved now is kept and tried again.
    static void Commit();
    /// Saves what is left and lets go of the file. The settings stay readable.
    static void Close();
};

}  // namespace kerb
