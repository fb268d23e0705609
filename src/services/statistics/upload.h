#pragma once

#include <string>

#include "platform/net/http.h"
#include "platform/net/json.h"

namespace kerb {

/// How an upload's outcome begins in the log.
struct UploadLog {
    const char* complete;
    const char* error;
};

inline constexpr UploadLog kPlayerDataLog{"UploadPlayerData Form upload complete! ",
                                          "UploadPlayerData Error"};

/// Posts the form once and logs what came of it. The request goes on when its sender is destroyed.
Sequence Upload(Ref<Component> sender, std::string address, HttpFields form, UploadLog log);
/// The same for the usual form: the record as JSON in `field`, then the application's identifier.
Sequence UploadRecord(Component& sender, std::string address, std::string field, const JsonRecord& record,
                      UploadLog log);
void LogOutcome(const HttpReply& reply, UploadLog log);

/// A record that begins with the four members that say which build sends it.
JsonRecord RecordFromThisBuild();

}  // namespace kerb
