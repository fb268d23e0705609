// Servers that hang, lie, or send pictures that are huge or broken: play goes on as if there were none.
#include <fstream>

#include "playtest/commands.h"
#include "support/dispatch.h"
#include "support/level_run.h"
#include "support/loopback_server.h"
#include "support/shift.h"

namespace kerb {
namespace {

constexpr const char* kAnalytics[] = {"/analytics/v2/srun.php", "/analytics/v2/sdevice.php",
                                      "/analytics/v2/splayer.php", "/analytics/v2/selements.php",
                                      "/analytics/v2/scar.php"};
constexpr const char* kBannerLists[] = {
    "/sa/banner",          "/selfad/AdSettings.php",          "/settings_.php",
    "/_selfb/banner_.php", "/_selfb/smart/bottom_banner.php", "/_selfb/smart/banner.php"};
constexpr const char* kPictures[] = {"/p.png", "/_selfb/images/poster.jpg",
                                     "/_selfb/smart/images/banner/strip.png",
                                     "/_selfb/smart/images/side.png"};

/// Every list of banners names a picture, and each picture is answered by `picture`.
void OfferPictures(LoopbackServer& server, const std::string& picture) {
    const std::string address = server.Address("/p.png");
    server.Answer("/sa/banner", "Banner_Settings*com.maker.ferry*Ferry*Spring*7*wide*" + address);
    server.Answer("/selfad/AdSettings.php", "settings*com.a*" + address + "*A*com.b*" + address + "*B");
    server.Answer("/settings_.php", "true*false");
    server.Answer("/_selfb/banner_.php", "com.full*poster");
    server.Answer("/_selfb/smart/bottom_banner.php", "com.bottom*strip");
    server.Answer("/_selfb/smart/banner.php", "com.side*side");
    for (const char* path : kPictures) server.Answer(path, picture);
}

void HangUp(LoopbackServer& server) {
    for (const char* path : kAnalytics) server.Hang(path);
    for (const char* path : kBannerLists) server.Hang(path);
}

void Lie(LoopbackServer& server) {
    for (const char* path : kAnalytics) server.Answer(path, R"({"status": [)", 200);
    for (const char* path : kBannerLists) server.Answer(path, "*****\n\xff\xfe" + std::string(70'000, '*'));
}

void SendHugePictures(LoopbackServer& server) { OfferPictures(server, std::string(16 << 20, '\x89')); }

void SendBrokenPictures(LoopbackServer& server) { OfferPictures(server, PngFile(64, 10).substr(0, 40)); }

void HangOnPictures(LoopbackServer& server) {
    OfferPictures(server, "");
    for (const char* path : kPictures) server.Hang(path);
}

struct Hostility {
    const char* name;
    void (*arm)(LoopbackServer&);
};

constexpr Hostility kHostilities[] = {{"hangs", HangUp},
                                      {"lies", Lie},
                                      {"sends huge pictures", SendHugePictures},
                                      {"sends broken pictures", SendBrokenPictures},
                                      {"hangs on its pictures", HangOnPictures}};

/// A ride in the open city, a job on the phone, a bus route, or the first level after a look at the title.
struct Stretch {
    const char* edition;
    void (*play)(Player&);
};

void GiveARide(Player& player) {
    StartShift(player);
    PickUpClient(player);
    DeliverClient(player);
    player.Tap("Collect");
    player.Run(2);
}

void DoAJobOnThePhone(Player& player) {
    StartShift(player);
    DoATaxiJob(player);
}

void DriveABusRoute(Player& player) {
    StartShift(player);
    DriveARoute(player);
}

void WinTheFirstLevel(Player& player) {
    player.Run(20);
    OpenLevel(player, 0);
    ASSERT_TRUE(WinLevel(player));
}

void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.edition; }
void PrintTo(const Hostility& hostility, std::ostream* out) { *out << hostility.name; }

constexpr Stretch kStretches[] = {{"taxi-2", GiveARide},
                                  {"driving-simulator", GiveARide},
                                  {"taxi-1", DoAJobOnThePhone},
                                  {"bus-1", DriveABusRoute},
                                  {"levels", WinTheFirstLevel}};

/// Each launch starts from a store of its own.
std::string PlayServedBy(const Stretch& stretch, const std::string& address, const char* folder) {
    const std::filesystem::path file = ScratchFolder() / folder / "config.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << fmt::format(R"({{"analytics_url": "{0}", "promotion_url": "{0}"}})", address);
    Player player({.edition = stretch.edition, .dataDir = file.parent_path(), .configFile = file, .seed = 3});
    stretch.play(player);
    return RunCommand(player, "state");
}

struct WithAServerThat : testing::TestWithParam<std::tuple<Stretch, Hostility>> {};

TEST_P(WithAServerThat, PlayGoesOnAsWithoutOne) {
    const auto& [stretch, hostility] = GetParam();
    const std::filesystem::path record = ScratchFolder() / "state";
    InAnEarlierLaunch([&] { std::ofstream(record) << PlayServedBy(stretch, DeadAddress(), "without"); });
    std::string withoutOne;
    std::getline(std::ifstream(record), withoutOne);

    LoopbackServer server;
    hostility.arm(server);
    EXPECT_EQ(PlayServedBy(stretch, server.Address(), "with"), withoutOne);
    size_t asked = 0;
    for (const char* path : kBannerLists) asked += server.RequestsTo(path).size();
    EXPECT_GT(asked, 0U) << "the game never asked for its banners";
}

INSTANTIATE_TEST_SUITE_P(Every, WithAServerThat,
                         testing::Combine(testing::ValuesIn(kStretches), testing::ValuesIn(kHostilities)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).edition) + " " +
                                                std::get<1>(info.param).name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace kerb
