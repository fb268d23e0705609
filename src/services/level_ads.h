// The level game's ad front, the flags that its server may clear, and its notification texts.
#pragma once

#include <string>

#include "platform/time/sequence.h"
#include "services/servers.h"

namespace kerb {

/// What the level game's screens call when an ad or a banner would be due. It shows none.
class Advertisement : public Component {
public:
    static inline Ref<Advertisement> INSTANCE;
    static inline float banner1Height = 120;  ///< pixels, as are the next three
    static inline float banner2Height = 120;
    static inline float AD_HEIGHT = 0;
    static inline float AD_WIDTH = 0;
    static inline int addType = 2;
    static inline bool firstShow = true;

    static void showAd();
    static void ShowNoSkipAd() {}
    static void showAdAfterClick() {}
    static void ShowBanner1() {}
    static void ShowBanner2() {}
    static void HideBanner1() {}
    static void HideBanner2() {}

private:
    void OnStart() override;
};

class ServerSettings : public Component {
public:
    static inline bool firstLevelAds = true;
    static inline bool startAppEnabled = true;

    std::string serverURL = PromotionAddress("/settings_.php");
};

/// Asks for the two flags, once in a process. The answer can clear them, but never set them.
class Server : public ServerSettings {
public:
    static inline bool firstRun = true;

    static bool ShowFirstLevelAds() { return firstLevelAds; }
    static bool ShowStartapp() { return startAppEnabled; }

private:
    void OnStart() override;
    Sequence DownloadFlags();
};

class LocalNotificationSettings : public Component {
public:
    std::string title;
    std::string message;
    std::string icon;
};

/// Picks the edition's reminder, once in a process. Nothing schedules it.
class LocalNotification : public LocalNotificationSettings {
public:
    static inline bool firstRun = true;

private:
    void OnStart() override;
};

}  // namespace kerb
