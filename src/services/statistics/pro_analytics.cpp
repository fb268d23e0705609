/*
 * Writes named events to the log. The overloads with a value fold it into the name and pass one
 * text on to the plain SendEvent. At creation ProAnalytics logs the start of the game, then has
 * its statistics log the launch number.
 */
#include "services/statistics/pro_analytics.h"

#include <fmt/ranges.h>

#include "platform/core.h"
#include "platform/scene/scenes.h"
#include "services/stats.h"

namespace kerb {

void ProAnalyticsStatistics::SendData() {
    _runCount = Ridu2017Stats::CountLaunch();
    // The first launch logs this as well as its count; launch 3 logs only "Game:Run:Count:3".
    if (_runCount == 1) ProAnalytics::SendEvent("Game:Run:FirstTime");
    ProAnalytics::SendEvent(fmt::format("Game:Run:Count:{}", _runCount));
}

void ProAnalytics::OnCreate() {
    if (INSTANCE) {
        LogError("ProAnalytics is Duplicate!! -- {}", object->name);
    } else {
        INSTANCE = this;
    }
    Scenes::KeepAcrossLoads(object);
    SendEvent("Game:Run:StartGame");
    _statistics->SendData();
}

void ProAnalytics::SendEvent(std::string_view eventName) { Log("ProAnalytics SendEvent - {}", eventName); }

void ProAnalytics::SendEvent(std::string_view eventName, float eventValue) {
    // A value of 2.5 for "Speed" is logged as "Speed = 2.5".
    SendEvent(fmt::format("{} = {}", eventName, eventValue));
}

void ProAnalytics::SendEvent(std::string_view eventName,
                             const std::map<std::string, std::string>& customFields) {
    // Formatting a whole map needs fmt/ranges.h.
    SendEvent(fmt::format("{} = {}", eventName, customFields));
}

void ProAnalyticsAB::OnCreate() {
    if (INSTANCE) {
        LogError("ProAnalyticsAB is Duplicate!! -- {}", object->name);
    } else {
        INSTANCE = this;
    }
}

}  // namespace kerb
