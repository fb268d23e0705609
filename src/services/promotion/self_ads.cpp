/*
 * Downloads the settings of two banners in one reply, then each banner's picture by itself, and
 * answers queries about them through static getters. A getter uses the downloaded value once that
 * banner's flag is set, and the instance's own field before that. The flags, pictures and
 * downloaded texts are static, so they outlast the component that fetched them.
 */
#include "services/promotion/self_ads.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "services/promotion/banner_picture.h"
#include "services/servers.h"

namespace kerb {
namespace {

using Ads = Ridu2017SelfAds;

// Positions of the pieces in the settings reply; kFieldCount is therefore 7, the fewest that a
// usable reply has. Further pieces are ignored.
enum Field {
    kMark,
    kBottomGame,
    kBottomImage,
    kBottomCode,
    kCornerGame,
    kCornerImage,
    kCornerCode,
    kFieldCount
};

// The pointer to a member lets one function serve both texts and pictures. Without an instance the
// result is an empty string or a null picture.
template <class Value>
Value Current(bool isDownloaded, const Value& downloaded, Value Ads::*fallback) {
    if (isDownloaded) return downloaded;
    return Ads::INSTANCE ? (*Ads::INSTANCE).*fallback : Value();
}

// An empty name stays empty, so that no store address is built without a game.
std::string StorePageIfAny(const std::string& game) { return game.empty() ? "" : StorePageOf(game); }

}  // namespace

std::string Ridu2017SelfAds::settingsUrl() { return AnalyticsAddress("/selfad/AdSettings.php"); }

std::string Ridu2017SelfAds::GetBottomBannerGameURL() {
    return StorePageIfAny(Current(bottomBannerIsOk, bottomBannerGameName, &Ads::staticBottomBannerGameName));
}

TexturePtr Ridu2017SelfAds::GetBottomBannerSprite() {
    return Current(bottomBannerIsOk, bottomBannerSprite, &Ads::staticBottomBannerSprite);
}

std::string Ridu2017SelfAds::GetBottomBannerCodeName() {
    return Current(bottomBannerIsOk, bottomBannerCodeName, &Ads::staticBottomBannerCodeName);
}

std::string Ridu2017SelfAds::GetCornerBannerGameURL() {
    return StorePageIfAny(Current(cornerBannerIsOk, cornerBannerGameName, &Ads::staticCornerBannerGameName));
}

TexturePtr Ridu2017SelfAds::GetCornerBannerSprite() {
    return Current(cornerBannerIsOk, cornerBannerSprite, &Ads::staticCornerBannerSprite);
}

std::string Ridu2017SelfAds::GetCornerBannerCodeName() {
    return Current(cornerBannerIsOk, cornerBannerCodeName, &Ads::staticCornerBannerCodeName);
}

void Ridu2017SelfAds::OnStart() {
    // Set before the request, so the getters can use the fallbacks while it is under way. The
    // latest component to start takes the place of an earlier one.
    INSTANCE = this;
    DownloadSettings();
}

Sequence Ridu2017SelfAds::DownloadSettings() {
    gameURL = settingsUrl() + "?game=" + PercentEncode(Application::productName);
    Log("Ad Test: {}", gameURL);
    const HttpRequest request = HttpRequest::Get(gameURL);
    co_await request.Finished();
    if (!request.Reply().IsOk()) {
        Log("DownloadSettings error {}", request.Reply().error);
        co_return;
    }

    const std::vector<std::string> fields = SplitReply(WithoutLineEnd(request.Reply().text));
    for (size_t i = 0; i < fields.size(); ++i) Log("param {}: {}", i, fields[i]);
    // The mark is checked before the count, and both game names must be package identifiers: one
    // bad name rejects the settings of both banners.
    if (fields[kMark] != "settings") {
        Log("Settings Error");
    } else if (fields.size() >= kFieldCount && IsPackageIdentifier(fields[kBottomGame]) &&
               IsPackageIdentifier(fields[kCornerGame])) {
        TakeSettings(fields);
    }
}

void Ridu2017SelfAds::TakeSettings(const std::vector<std::string>& fields) {
    // The instance's fallback is renewed together with the static value, so the text getters give
    // the new name even before the picture arrives, or if it never does.
    staticBottomBannerGameName = bottomBannerGameName = fields[kBottomGame];
    staticBottomBannerCodeName = bottomBannerCodeName = fields[kBottomCode];
    staticCornerBannerGameName = cornerBannerGameName = fields[kCornerGame];
    staticCornerBannerCodeName = cornerBannerCodeName = fields[kCornerCode];
    bottomBannerImageURL = fields[kBottomImage];
    cornerBannerImageURL = fields[kCornerImage];

    Log("DownloadBottomImage {}", bottomBannerImageURL);
    // Neither download is awaited, so one banner can become ready while the other is slow or
    // fails. The pointers lead to static members and stay valid even if the component goes away.
    DownloadImage(bottomBannerImageURL, &bottomBannerSprite, &bottomBannerIsOk);
    Log("{}", cornerBannerImageURL);
    DownloadImage(cornerBannerImageURL, &cornerBannerSprite, &cornerBannerIsOk);
}

// The address is taken by value because the sequence outlives the call and must not depend on the
// caller's string. The flag is raised after the picture is stored; a failure changes neither.
Sequence Ridu2017SelfAds::DownloadImage(std::string address, TexturePtr* sprite, bool* isOk) {
    const HttpRequest request = HttpRequest::GetImage(address);
    co_await request.Finished();
    if (request.Reply().IsOk()) {
        *sprite = BannerPicture(request.Reply());
        *isOk = true;
    } else {
        Log("{}", request.Reply().error);
    }
}

}  // namespace kerb
