/*
 * Sets up banner sizes, server flags and reminder texts for the level game as its components
 * start. Server writes the flags into statics inherited from ServerSettings, and
 * Advertisement::showAd reads one of them later. Server and LocalNotification each guard their
 * work with their own static firstRun, so a second instance does nothing.
 */
#include "services/level_ads.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/net/http.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

struct Reminder {
    std::string_view identifier;
    const char* title;
    const char* message;
    const char* icon;
};

constexpr Reminder kReminders[] = {
    {"com.tarnwick.bus.simulator", "Hey bus driver!", "People need to get to work. Hurry!", "bus"},
    {"com.tarnwick.taxi.simulator", "Hey taxi driver!", "Client is waiting, hurry up!", "taxi"},
};

}  // namespace

void Advertisement::OnStart() {
    INSTANCE = this;
    // Keeps the proportion of 240 to a width of 1456: a screen 728 pixels wide gives 120.
    banner1Height = banner2Height = AD_HEIGHT = Screen::Size().x * 240 / 1456;
}

void Advertisement::showAd() {
    if (!Application::isDevelopment && !ServerSettings::firstLevelAds) firstShow = false;
}

void Server::OnStart() {
    if (std::exchange(firstRun, false)) DownloadFlags();
}

Sequence Server::DownloadFlags() {
    const HttpRequest request =
        HttpRequest::Get(serverURL + "?app=" + PercentEncode(Application::identifier));
    co_await request.Finished();
    if (!request.Reply().IsOk()) co_return;

    const std::vector<std::string> flags = SplitReply(request.Reply().text);
    // Only the exact text "false" clears a flag; any other piece, or a missing second one, leaves
    // it as it was.
    if (flags[0] == "false") firstLevelAds = false;
    if (flags.size() > 1 && flags[1] == "false") startAppEnabled = false;
}

void LocalNotification::OnStart() {
    if (!std::exchange(firstRun, false)) return;
    for (const Reminder& reminder : kReminders) {
        if (reminder.identifier != Application::identifier) continue;
        title = reminder.title;
        message = reminder.message;
        icon = reminder.icon;
    }
    Log("InitSettings {}", title);
}

}  // namespace kerb
