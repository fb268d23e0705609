/*
 * Chooses, downloads and shows one promoted banner, with a stand-by until it is ready.
 * SelfAdvertisement asks its settings component for a configuration, copies the answer into the
 * downloader when DownloadComplete is raised, and starts the picture download. Each
 * SelfAdvertisementBanner on a screen reads the shared instance when its Init is called, so a
 * picture that arrives later appears only at the next call. Showing and touching a banner send
 * events to Ridu2017Stats.
 */
#include "services/promotion/self_advertisement.h"

#include "career/state/edition.h"
#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "services/promotion/banner_picture.h"
#include "services/stats.h"

namespace kerb {
namespace {

// The mark at index 0 and the six values of SelfAdvertisementBannerSettings after it.
constexpr size_t kFieldCount = 7;

constexpr std::pair<GameName, const char*> kProjectCodes[] = {
    {GameName::Bus_1, "bus1"},
    {GameName::Taxi_1, "taxi1"},
    {GameName::Taxi_2, "taxi2"},
    {GameName::DrivingSimulator, "driving"},
};

// An edition that is not in the table is sent to the server as "Error"; the request is still made.
std::string ProjectCode() {
    for (const auto& [edition, code] : kProjectCodes) {
        if (EditionOf(Application::identifier) == edition) return code;
    }
    return "Error";
}

const char* NameOf(SelfAdvertisementBannerScreen screen) {
    // Indexed by the enum's value, so the order must match SelfAdvertisementBannerScreen:
    // PauseScreen is 3 and gives the fourth name. A new screen needs a name at the same place.
    constexpr const char* kNames[] = {"StartScreen",   "SteeringScreen",   "ClientScreen", "PauseScreen",
                                      "SummaryScreen", "DailyBonusScreen", "Game",         "ServiceScreen",
                                      "FuelScreen",    "AssistanceScreen"};
    return kNames[static_cast<int>(screen)];
}

}  // namespace

Sequence SelfAdvertisementSettings::Download(std::string projectName) {
    projectCodeName = std::move(projectName);
    const std::string address = settingsUrl + "?app=" + PercentEncode(projectCodeName);
    Log("SelfAdvertisementSettings GetConfiguration - {}", address);
    const HttpRequest request = HttpRequest::Get(address);
    co_await request.Finished();
    const HttpReply& reply = request.Reply();
    if (!reply.IsOk()) {
        Log("Banner Settings Error: {}", reply.error);
        co_return;
    }

    Log("Banner Settings url: {}", address);
    Log("Banner Settings param: {}", reply.text);
    const std::vector<std::string> fields = SplitReply(WithoutLineEnd(reply.text));
    if (fields[0] != "Banner_Settings") co_return;
    // A reply with the mark counts as received, even if it is too short or too odd to be used.
    settingsIsOk = true;
    if (fields.size() < kFieldCount || !IsPackageIdentifier(fields[1])) co_return;
    // Filled by position, so this relies on the order in which the struct declares its members:
    // fields[1] is game_url and fields[6] is image_url.
    bannerSettings = {fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
    // Raised last, because the listener reads bannerSettings straight away.
    DownloadComplete.Raise();
}

Sequence SelfAdvertisementDownloader::Download() {
    const HttpRequest request = HttpRequest::GetImage(imageURL);
    co_await request.Finished();
    if (request.Reply().IsOk()) {
        sprite = texture = BannerPicture(request.Reply());
        // Set only once the picture is in place. After a failed download it stays as it was, so
        // the stand-by remains in use if no picture came before.
        isReady = true;
    } else {
        Log("Banner Error: {}", request.Reply().error);
    }
}

void SelfAdvertisement::Init() {
    // A later component leaves the first in charge: it neither listens nor downloads.
    if (INSTANCE) return;
    INSTANCE = this;
    projectName = ProjectCode();
    // The listener is added before the request starts, so the answer cannot come too early for it.
    settings->DownloadComplete.Add(this, &SelfAdvertisement::SettingsDownloadComplete);
    settings->Download(projectName);
}

void SelfAdvertisement::SettingsDownloadComplete() {
    Log("SettingsDownloadComplete");
    const SelfAdvertisementBannerSettings& chosen = settings->bannerSettings;
    // The downloader must have its address before Download is called, which reads imageURL for the
    // request.
    banner->imageURL = chosen.image_url;
    banner->gameURL = chosen.game_url;
    banner->gameName = chosen.game_name;
    banner->name = chosen.name;
    banner->version = chosen.version;
    banner->type = chosen.type;
    banner->Download();
}

bool SelfAdvertisement::BannerIsReady() { return INSTANCE && INSTANCE->banner->isReady; }

Ref<SelfAdvertisementDownloader> SelfAdvertisement::GetBannerSettings() {
    if (!INSTANCE) return nullptr;
    // The switch from the stand-by to the downloaded banner happens here, as soon as its picture
    // is ready.
    return BannerIsReady() ? INSTANCE->banner : INSTANCE->fakeBanner;
}

TexturePtr SelfAdvertisement::GetBannerSprite() { return INSTANCE ? GetBannerSettings()->sprite : nullptr; }

// Unlike the sprite, this never falls back to the stand-by: it is whatever the downloaded banner
// holds, null until a picture has come.
TexturePtr SelfAdvertisement::GetBannerTexture() { return INSTANCE ? INSTANCE->banner->texture : nullptr; }

// Meant to be called repeatedly. A first call before the picture is ready shows the stand-by and
// sends its event; a second, still too early, sends the event but leaves the Image alone. The
// first call after the picture has arrived swaps in the downloaded banner and sets initComplete,
// and from then on a call only logs and sends the event.
void SelfAdvertisementBanner::Init() {
    if (initComplete) {
        LogAndSendShowEvent();
        return;
    }
    if (fakeInitComplete) Ridu2017Stats::SendNewEvent(ShowEvent());
    // Neither flag has changed yet, so a later call can still set the banner up once an instance
    // exists.
    if (!SelfAdvertisement::INSTANCE) return;
    if (SelfAdvertisement::BannerIsReady()) {
        initComplete = true;
        ShowCurrentBanner();
        LogAndSendShowEvent();
    } else if (!std::exchange(fakeInitComplete, true)) {
        ShowCurrentBanner();
        Ridu2017Stats::SendNewEvent(ShowEvent());
    }
}

// Reads bannerData unchecked, so it relies on ShowCurrentBanner having run: that sets the data
// before it connects this handler.
void SelfAdvertisementBanner::BannerOnClick() {
    const std::string event = fmt::format("Banner - Click - {} - {} - {} - {}", NameOf(screen),
                                          bannerData->gameName, bannerData->name, bannerData->version);
    Log("{} - {}", event, bannerData->gameURL);
    Ridu2017Stats::SendNewEvent(event);
    Device::OpenAddress(StorePageOf(bannerData->gameURL));
}

void SelfAdvertisementBanner::ShowCurrentBanner() {
    bannerData = SelfAdvertisement::GetBannerSettings();
    imageSptrite = object->Get<Image>();
    imageSptrite->texture = SelfAdvertisement::GetBannerSprite();

    Event<>& onClick = object->Get<Button>()->onClick;
    // This can run twice on one button, for the stand-by and then for the downloaded banner.
    // Without clearing, one touch would open the store twice. Handlers that others added are
    // dropped as well.
    onClick.Clear();
    onClick.Add(this, &SelfAdvertisementBanner::BannerOnClick);
}

std::string SelfAdvertisementBanner::ShowEvent() const {
    const std::string event = fmt::format("Banner - Show - {}", NameOf(screen));
    // Without bannerData the text ends at the screen, as in "Banner - Show - FuelScreen";
    // otherwise the banner's name and version follow.
    return bannerData ? fmt::format("{} - {} - {}", event, bannerData->name, bannerData->version) : event;
}

void SelfAdvertisementBanner::LogAndSendShowEvent() const {
    Log("{}", ShowEvent());
    Ridu2017Stats::SendNewEvent(ShowEvent());
}

}  // namespace kerb
