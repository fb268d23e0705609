#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kerb {

/// Tells the log which launch this is.
class ProAnalyticsStatistics : public Component {
public:
    void SendData();

private:
    int _runCount = 0;
};

/// The events of the opening scene and the garage. They go to the log and no further, and need no instance.
class ProAnalytics : public Component {
public:
    static inline Ref<ProAnalytics> INSTANCE;

    Ref<ProAnalyticsStatistics> _statistics;

    static void SendEvent(std::string_view eventName);
    static void SendEvent(std::string_view eventName, float eventValue);
    static void SendEvent(std::string_view eventName, const std::map<std::string, std::string>& customFields);

private:
    void OnCreate() override;
};

/// Remote A/B settings. There never are any, so callers keep their own choices.
class ProAnalyticsAB : public Component {
public:
    static inline Ref<ProAnalyticsAB> INSTANCE;

    static bool IsRemoteConfigsReady() { return false; }
    /// Empty, not the default.
    static std::string GetRemoteConfigsValueAsString(std::string_view /*key*/,
                                                     std::string_view /*defaultValue*/) {
        return {};
    }
    static void MyOnRemoteConfigsUpdateFunction() {}

private:
    void OnCreate() override;
};

}  // namespace kerb
