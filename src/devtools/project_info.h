#pragma once

#include <string>
#include <string_view>

namespace kerb {

/// What the build says of itself in the text resource "runtime-config".
struct ProjectInfoData {
    std::string version;
    std::string bundleVersionCode;
    std::string targetArchitectures;

    /// Empty texts for whatever is missing or malformed.
    static ProjectInfoData CreateFromJSON(std::string_view json);
};

using PlayerInfo = ProjectInfoData;

class ProjectInfo {
public:
    static constexpr const char* kResource = "runtime-config";

    ProjectInfoData info;

    /// Loads the record. The game has no editor to run in, so a development start loads it too: that is where
    /// the overlay shows it.
    void GetData();
    /// Writes the record to Assets/Resources/runtime-config.json, below the working folder.
    void SaveData() const;

    const std::string& GetVersion() const { return info.version; }
    const std::string& GetBundleVersionCode() const { return info.bundleVersionCode; }
    const std::string& GetTargetArchitectures() const { return info.targetArchitectures; }
};

}  // namespace kerb
