/*
 * Posts forms and logs how they fared. UploadRecord wraps a JSON record and the app's identifier
 * in a form for Upload, which waits for the reply and passes it to LogOutcome.
 */
#include "services/statistics/upload.h"

#include "career/state/settings.h"
#include "platform/device/application.h"
#include "platform/device/log.h"

namespace kerb {

// The parameters are values because the sequence outlives the call: references to the caller's
// strings could dangle during the wait.
Sequence Upload(Ref<Component> /*sender*/, std::string address, HttpFields form, UploadLog log) {
    const HttpRequest request = HttpRequest::PostForm(address, form);
    co_await request.Finished();
    LogOutcome(request.Reply(), log);
}

Sequence UploadRecord(Component& sender, std::string address, std::string field, const JsonRecord& record,
                      UploadLog log) {
    // The record becomes text here, before any waiting, so the caller's record may be a temporary.
    HttpFields form = {{std::move(field), record.ToJson()}, {"app", Application::identifier}};
    return Upload(sender, std::move(address), std::move(form), log);
}

void LogOutcome(const HttpReply& reply, UploadLog log) {
    if (reply.IsOk()) {
        Log("{}Success", log.complete);
    } else {
        Log("{}", log.error);
        Log("{}", reply.error);
    }
    Log("Response: {}", reply.text);
}

JsonRecord RecordFromThisBuild() {
    return JsonRecord()
        .Add("appName", Application::productName)
        .Add("appVersion", Application::version)
        .Add("appIdentifier", ProSettings::ANDROID_BUNDLE_VERSION_CODE)
        .Add("engineVersion", Application::version);  // The platform layer is released with the game.
}

}  // namespace kerb
