/*
 * Turns launches and device data into named analytics events. GetData() takes the launch number
 * from CountLaunch(), compares the stored version with the running one, sends first-run or update
 * events where they apply and then a start event, and last stores the running version for the next
 * launch. The two other components report from OnStart() through the same static SendNewEvent(),
 * so they need no Ridu2017Stats instance.
 */
#include "services/stats.h"

#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/net/analytics.h"
#include "platform/store/store.h"
#include "services/statistics/stored_count.h"

namespace kerb {
namespace {

constexpr std::string_view kRunCountKey = "RunCount";
constexpr std::string_view kVersionKey = "ApplicationVersion";

/// Sizes are reported coarsely, so that like machines fall under one event name.
int Coarse(int size) { return size / 512 * 512; }

}  // namespace

void Ridu2017Stats::SendNewEvent(std::string_view eventName) {
    if (Application::isDevelopment) Log("SendNewEvent: {}", eventName);
    Analytics::Send(eventName);
}

void Ridu2017Stats::SendNewCustomEvent(std::string_view eventName, std::string_view customName,
                                       float customValue) {
    if (!Application::isDevelopment) Analytics::Send(eventName, customName, customValue);
}

int Ridu2017Stats::CountLaunch() {
    // Zero marks a launch that is not yet counted. The field is static, so a second caller gets
    // the number the first one found and the stored count is not raised again.
    if (runCount == 0) runCount = RaiseStoredCount(kRunCountKey);
    return runCount;
}

void Ridu2017Stats::GetData() {
    // The running version is the fallback, so with nothing stored the two versions match and no
    // update is reported. This has to be read before the SetText() at the end overwrites it.
    lastRunAppVersion = Store::GetText(kVersionKey, Application::version);
    firstRun = CountLaunch() == 1;
    firstRunAfterUpdate = !firstRun && lastRunAppVersion != Application::version;

    if (firstRun) {
        SendNewEvent("GameStats_FirstRun");
        SendNewEvent("GameStats_FirstRun: " + lastRunAppVersion);
    } else if (firstRunAfterUpdate) {
        SendNewEvent("GameStats_AppIsUpdated");
        SendNewEvent("GameStats_AppIsUpdated: " + lastRunAppVersion);
    }
    SendNewEvent("GameStats_App Start");
    Store::SetText(kVersionKey, Application::version);
}

void Ridu2017HWStats::OnStart() {
    const DeviceInfo device = Device::Describe();
    // Coarse() divides as integers before it multiplies: 6000 gives 11 * 512 = 5632, and a size
    // below 512 is reported as 0.
    const std::string profile[] = {
        fmt::format("HWS Pro 2 - Processor - Cores: {}", device.processorCount),
        fmt::format("HWS Pro 2 - Processor - {}", device.is64Bit ? "ARM64" : "ARM"),
        fmt::format("HWS Pro 2 - Memory - Size: {}", Coarse(device.memorySize)),
        fmt::format("HWS Pro 2 - Memory - Size - Graphics: {}", Coarse(device.graphics.memorySize)),
        fmt::format("HWS Pro 2 - Memory - Size - MaxTexture: {}", Coarse(device.graphics.maxTextureSize)),
        fmt::format("HWS Pro - Graphics - Shader Level: {}", device.graphics.shaderLevel),
    };
    Log("-------------------HWS-----------------");
    for (const std::string& event : profile) Ridu2017Stats::SendNewEvent(event);
    Log("---------------------------------------");
}

void Ridu2017UserGamePlayStats::OnStart() {
    Ridu2017Stats::SendNewEvent("GamePlayStats - App - Start");
    Ridu2017Stats::SendNewEvent("GamePlayStats - App - Start: " + Application::version);
}

}  // namespace kerb
