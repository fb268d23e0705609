#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace kerb {

using StoredValue = std::variant<int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Writes that reach the file together or not at all.
struct StoreChanges {
    /// What an amount is to become, and by how much this copy of the game changed it since it last saved.
    struct Addition {
        double result = 0;
        double change = 0;
    };

    bool removeAllFirst = false;
    StoredValues values;
    /// Added to what the file holds by then, so that what another copy of the game added is kept.
    std::map<std::string, Addition, std::less<>> additions;
    /// Written only where the file holds nothing by then, so that what another copy saved is kept.
    StoredValues defaults;

    bool IsEmpty() const {
        return !removeAllFirst && values.empty() && additions.empty() && defaults.empty();
    }
};

class StoreError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,  ///< the file is not a whole settings file
        Busy,     ///< another copy of the game is writing
        System    ///< no space, no permission, no such folder
    };

    StoreError(Cause errorCause, const std::string& what) : std::runtime_error(what), cause(errorCause) {}

    Cause cause;
};

/// The database behind the Store. Whatever goes wrong in it throws StoreError.
class SettingsFile {
public:
    enum class Patience { None, Some };

    /// Makes the file and its folder if need be, and checks that it is whole.
    static SettingsFile Open(const std::string& path);
    /// Reads without writing a byte, which works also on a full or read-only disk.
    static StoredValues ReadUntouched(const std::string& path);
    /// Renames a damaged file, with its journal, to a name that is not taken, and answers that name.
    static std::string SetAside(const std::string& path);

    StoredValues Read() const;
    void Write(const StoreChanges& changes, Patience patience);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    SettingsFile(const std::string& name, int flags);

    void Run(const char* sql) const;
    void CheckWhole() const;
    void UseJournal() const;

    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace kerb
