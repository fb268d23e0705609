/*
 * Counts launches in the store and posts this launch's number with the date of the first; at the
 * first launch a description of the device is posted as well. ProRunStatistic does the counting as
 * it is created, and ProDeviceStatistics asks it for the number in OnStart. The counter must exist
 * by then, or the number reads as 0 and no description is sent.
 */
#include "services/statistics/launch_statistics.h"

#include "platform/core.h"
#include "platform/device/date.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/store/store.h"
#include "services/servers.h"
#include "services/statistics/stored_count.h"
#include "services/statistics/upload.h"

namespace kerb {
namespace {

// The count and the date live in the store under these keys, so a changed key would lose what
// earlier launches stored.
constexpr std::string_view kRunCountKey = "ProRunCount";
constexpr std::string_view kFirstRunKey = "ProFirstRun";

/// In the order of BatteryState.
constexpr const char* kBatteryTexts[] = {"Unknown", "Charging", "Discharging", "NotCharging", "Full"};

JsonRecord RunInfo(int runCount, const std::string& firstRun) {
    return JsonRecord().Add("runCount", runCount).Add("firstRun", firstRun);
}

JsonRecord DeviceRecord(const DeviceInfo& device) {
    return RecordFromThisBuild()
        .Add("system", device.system)
        .Add("systemLanguage", device.language)
        .Add("deviceModel", device.model)
        .Add("processorType", device.processor)
        .Add("processorFrequency", device.processorFrequency)
        .Add("processorCount", device.processorCount)
        .Add("systemMemorySize", device.memorySize)
        .Add("graphicsName", device.graphics.name)
        .Add("graphicsVersion", device.graphics.version)
        .Add("graphicsMemorySize", device.graphics.memorySize)
        .Add("graphicsMaxTextureSize", device.graphics.maxTextureSize)
        .Add("graphicsShaderLevel", device.graphics.shaderLevel)
        .Add("screenWidth", Screen::Width())
        .Add("screenHeight", Screen::Height())
        .Add("screenRefreshRate", static_cast<float>(Screen::RefreshRate()))
        .Add("screenDpi", fmt::format("{}", device.screenDpi))
        .Add("batteryStatus", kBatteryTexts[static_cast<int>(device.battery)]);
}

}  // namespace

std::string ProRunStatisticSettings::runURL() { return AnalyticsAddress("/analytics/v2/srun.php"); }

void ProRunStatistic::OnCreate() {
    if (INSTANCE) {
        LogError("ProRunStatistic is duplicate!");
    } else {
        INSTANCE = this;
    }
    // Fills _runCount and _firstRunDate, so it has to come before the record is made from them.
    CountLaunch();
    UploadRecord(*this, _settings->runURL(), "info", RunInfo(_runCount, _firstRunDate),
                 {"UploadRun Form upload complete! ", "UploadRun Error"});
}

void ProRunStatistic::CountLaunch() {
    // A stored count below 0 is taken as 0, so that launch is number 1 and writes the date anew.
    _runCount = RaiseStoredCount(kRunCountKey);
    if (_runCount == 1) Store::SetText(kFirstRunKey, LocalTime::Now().Format("%Y/%m/%d %H:%M:%S"));
    // Read back at each launch, since only launch 1 writes it. If the count is past 1 and no date
    // is stored, "-1" is sent.
    _firstRunDate = Store::GetText(kFirstRunKey, "-1");
}

std::string ProDeviceStatisticsSettings::deviceURL() { return AnalyticsAddress("/analytics/v2/sdevice.php"); }

void ProDeviceStatistics::OnStart() {
    if (ProRunStatistic::IsFirstStart()) GetAllInfo();
}

// Does not look at the launch number itself; that check is in OnStart, so a direct call posts at
// any launch.
void ProDeviceStatistics::GetAllInfo() {
    UploadRecord(*this, _settings->deviceURL(), "device", DeviceRecord(Device::Describe()),
                 {"UploadDevice Form upload complete! ", "UploadDevice Error"});
}

}  // namespace kerb
