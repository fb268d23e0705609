// What the analytics server hears at a launch.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kerb {

class ProRunStatisticSettings : public Component {
public:
    static std::string runURL();
};

/// Counts the launch when it is created, and posts the count with the date of the first one.
class ProRunStatistic : public Component {
public:
    static inline Ref<ProRunStatistic> INSTANCE;

    Ref<ProRunStatisticSettings> _settings;

    /// This launch's number; 0 without a live counter.
    static int RunCount() { return INSTANCE ? INSTANCE->_runCount : 0; }
    static bool IsFirstStart() { return RunCount() == 1; }

private:
    void OnCreate() override;
    void CountLaunch();

    int _runCount = 0;
    std::string _firstRunDate;
};

class ProDeviceStatisticsSettings : public Component {
public:
    static std::string deviceURL();
};

/// Posts a description of the machine, at the first launch only.
class ProDeviceStatistics : public Component {
public:
    Ref<ProDeviceStatisticsSettings> _settings;

    void GetAllInfo();

private:
    void OnStart() override;
};

}  // namespace kerb
