/*
 * Carries the build's description between JSON text and a record of three strings, reading it from
 * a resource and writing it to a file.
 */
#include "devtools/project_info.h"

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/net/json.h"
#include "platform/scene/resources.h"

namespace kerb {

ProjectInfoData ProjectInfoData::CreateFromJSON(std::string_view json) {
    // Text that does not parse becomes an empty record, so the lookups below still work. Their
    // order must follow the order of the struct's fields.
    const JsonRecord record = JsonRecord::Parse(json).value_or(JsonRecord{});
    return {record.Text("version"), record.Text("bundleVersionCode"), record.Text("targetArchitectures")};
}

void ProjectInfo::GetData() {
    info = ProjectInfoData::CreateFromJSON(Resources::Load<std::string>(kResource));
}

// Writes info as it stands, under the same keys that CreateFromJSON reads.
void ProjectInfo::SaveData() const {
    constexpr const char* kFile = "Assets/Resources/runtime-config.json";
    const std::string json = JsonRecord()
                                 .Add("version", info.version)
                                 .Add("bundleVersionCode", info.bundleVersionCode)
                                 .Add("targetArchitectures", info.targetArchitectures)
                                 .ToJson();
    Log("ProjectInfo: {}", json);
    if (!WriteTextFile(kFile, json)) LogError("cannot write {}", kFile);
}

}  // namespace kerb
