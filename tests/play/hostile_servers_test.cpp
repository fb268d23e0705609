// Servers that hang, lie, or send pictures that are huge or broken: play goes on as if there were none. And
// what servers that answer hear, which is what README's "Your data" says.
#include <fstream>

#include "playtest/commands.h"
#include "support/dispatch.h"
#include "support/level_run.h"
#include "support/loopback_server.h"
#include "support/shift.h"

namespace kerb {
namespace {

// Plays a stretch of each edition against loopback servers and checks both what the servers do to
// play and what play tells the servers. Every launch goes through ServedBy, which writes the
// server addresses into a config file beside the launch's saved data and fixes the seed, so that
// two plays can be compared. The first suite records the final state of a play with a dead
// address, then expects the same state with an armed server. The second gives analytics and
// promotion a server each and compares the paths and field names each one heard with the tables
// below.
constexpr const char* kAnalytics[] = {"/analytics/v2/srun.php", "/analytics/v2/sdevice.php",
                                      "/analytics/v2/splayer.php", "/analytics/v2/selements.php",
                                      "/analytics/v2/scar.php"};
constexpr const char* kBannerLists[] = {
    "/sa/banner",          "/selfad/AdSettings.php",          "/settings_.php",
    "/_selfb/banner_.php", "/_selfb/smart/bottom_banner.php", "/_selfb/smart/banner.php"};
// These must agree with the lists in OfferPictures: /p.png is named there by its full address, the
// others only by the bare words poster, strip and side, which the game turns into these paths.
constexpr const char* kPictures[] = {"/p.png", "/_selfb/images/poster.jpg",
                                     "/_selfb/smart/images/banner/strip.png",
                                     "/_selfb/smart/images/side.png"};

/// Every list of banners names a picture, and each picture is answered by `picture`.
void OfferPictures(LoopbackServer& server, const std::string& picture) {
    // The full address leads back to the server that named it, which is why /p.png is expected at
    // both servers in the career tables.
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

// The analytics answer is JSON cut short under a status of 200, so only reading the body shows
// that it is bad. The lists are separators with nothing between them, then two bytes that are not
// valid UTF-8, then 70,000 more separators.
void Lie(LoopbackServer& server) {
    for (const char* path : kAnalytics) server.Answer(path, R"({"status": [)", 200);
    for (const char* path : kBannerLists) server.Answer(path, "*****\n\xff\xfe" + std::string(70'000, '*'));
}

// Each picture is 16 << 20 = 16,777,216 bytes of 0x89. That is the first byte of a PNG signature,
// but the second already breaks it, so the size comes with nothing to decode.
void SendHugePictures(LoopbackServer& server) { OfferPictures(server, std::string(16 << 20, '\x89')); }

// A PNG has 8 bytes of signature and 25 of header chunk, 33 in all. A cut at 40 leaves the
// picture's size readable and its pixels missing.
void SendBrokenPictures(LoopbackServer& server) { OfferPictures(server, PngFile(64, 10).substr(0, 40)); }

// The lists still have to answer, or the game would never learn of a picture to ask for; only then
// are the pictures themselves made to hang.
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

// A failed assertion returns from this function only, so PlayServedBy still goes on to read the
// state.
void WinTheFirstLevel(Player& player) {
    player.Run(20);
    OpenLevel(player, 0);
    ASSERT_TRUE(WinLevel(player));
}

// GoogleTest finds these by the type of the parameter; without them it would print the raw bytes
// of the struct, pointers included.
void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.edition; }
void PrintTo(const Hostility& hostility, std::ostream* out) { *out << hostility.name; }

constexpr Stretch kStretches[] = {{"taxi-2", GiveARide},
                                  {"driving-simulator", GiveARide},
                                  {"taxi-1", DoAJobOnThePhone},
                                  {"bus-1", DriveABusRoute},
                                  {"levels", WinTheFirstLevel}};

/// Each launch starts from a store of its own.
Options ServedBy(const Stretch& stretch, const std::string& analytics, const std::string& promotion,
                 const char* folder) {
    const std::filesystem::path file = ScratchFolder() / folder / "config.json";
    std::filesystem::create_directories(file.parent_path());
    // The addresses go in unescaped, so they must hold no quotes or backslashes. The unnamed
    // stream closes at the end of the statement, so the file is whole before a Player is made.
    std::ofstream(file) << fmt::format(R"({{"analytics_url": "{}", "promotion_url": "{}"}})", analytics,
                                       promotion);
    return {.edition = stretch.edition, .dataDir = file.parent_path(), .configFile = file, .seed = 3};
}

// Both services get the one address, so a single armed server stands for analytics and promotion
// alike.
std::string PlayServedBy(const Stretch& stretch, const std::string& address, const char* folder) {
    Player player(ServedBy(stretch, address, address, folder));
    stretch.play(player);
    return RunCommand(player, "state");
}

struct WithAServerThat : testing::TestWithParam<std::tuple<Stretch, Hostility>> {};

TEST_P(WithAServerThat, PlayGoesOnAsWithoutOne) {
    const auto& [stretch, hostility] = GetParam();
    const std::filesystem::path record = ScratchFolder() / "state";
    InAnEarlierLaunch([&] { std::ofstream(record) << PlayServedBy(stretch, DeadAddress(), "without"); });
    std::string withoutOne;
    // Only the first line is read back, so the state must fit on one. If the record is missing,
    // the string stays empty and the comparison below fails.
    std::getline(std::ifstream(record), withoutOne);

    LoopbackServer server;
    // Armed before the game starts, so that even its first request meets the hostility.
    hostility.arm(server);
    EXPECT_EQ(PlayServedBy(stretch, server.Address(), "with"), withoutOne);
    // Equal states would also come from a game that asked for nothing. The sum need only be above
    // zero, because an edition asks for its own lists and not for all of them.
    size_t asked = 0;
    for (const char* path : kBannerLists) asked += server.RequestsTo(path).size();
    EXPECT_GT(asked, 0U) << "the game never asked for its banners";
}

INSTANTIATE_TEST_SUITE_P(Every, WithAServerThat,
                         testing::Combine(testing::ValuesIn(kStretches), testing::ValuesIn(kHostilities)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores: "taxi-2"
                             // and "sends huge pictures" become taxi_2_sends_huge_pictures.
                             std::string name = std::string(std::get<0>(info.param).edition) + " " +
                                                std::get<1>(info.param).name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

/// Each path asked for, answered or not, with the names of the fields that came with it.
using Heard = std::map<std::string, std::set<std::string>>;

/// The pictures are the ones the lists of banners name.
const Heard kCareerAnalytics = {{"/analytics/v2/srun.php", {"info", "app"}},
                                {"/analytics/v2/sdevice.php", {"device", "app"}},
                                {"/analytics/v2/splayer.php", {"player", "app"}},
                                {"/analytics/v2/selements.php", {"elements", "app"}},
                                {"/analytics/v2/scar.php", {"stats", "app", "appVersion", "appIdentifier"}},
                                {"/selfad/AdSettings.php", {"game"}},
                                {"/p.png", {}}};
const Heard kCareerPromotion = {{"/sa/banner", {"app"}}, {"/p.png", {}}};
// An empty map is a strict expectation: a single request to the analytics server fails the level
// game.
const Heard kNothing;
const Heard kLevelPromotion = {{"/settings_.php", {"app"}},
                               {"/_selfb/banner_.php", {"idp", "app"}},
                               {"/_selfb/images/poster.jpg", {}},
                               {"/_selfb/smart/bottom_banner.php", {"idp", "cid", "app"}},
                               {"/_selfb/smart/images/banner/strip.png", {}},
                               {"/_selfb/smart/banner.php", {"idp", "cid", "app"}},
                               {"/_selfb/smart/images/side.png", {}}};

/// The title and its banner, the level menu, a won level, the next one's pause screen, and back to the title,
/// where the banner shows again.
void PlayTheMenusAndALevel(Player& player) {
    for (const char* button : {"Close", "Play", "Arrows", "Level 1"}) {
        player.TapWhenReady(button);
        player.Run(0.3f);
    }
    ASSERT_TRUE(WinLevel(player));
    // The short run after each tap gives the screen time to change, which matters most for the two
    // Backs in a row, as each belongs to a different screen.
    for (const char* button : {"Next", "Pause", "Levels", "Back", "Back", "Close"}) {
        player.TapWhenReady(button);
        player.Run(0.3f);
    }
    ASSERT_TRUE(player.CanTap("Play"));
}

struct Hearing {
    Stretch stretch;
    const Heard& analytics;
    const Heard& promotion;
};

void PrintTo(const Hearing& hearing, std::ostream* out) { *out << hearing.stretch.edition; }

const Hearing kHearings[] = {{{"taxi-2", GiveARide}, kCareerAnalytics, kCareerPromotion},
                             {{"driving-simulator", GiveARide}, kCareerAnalytics, kCareerPromotion},
                             {{"taxi-1", DoAJobOnThePhone}, kCareerAnalytics, kCareerPromotion},
                             {{"bus-1", DriveABusRoute}, kCareerAnalytics, kCareerPromotion},
                             {{"levels", PlayTheMenusAndALevel}, kNothing, kLevelPromotion}};

struct ServersThatAnswer : testing::TestWithParam<Hearing> {};

TEST_P(ServersThatAnswer, HearNoMoreAndNoLessThanTheReadmeSays) {
    // Two servers, so that a request sent to the wrong one of the two addresses shows up as extra
    // in one map and missing from the other.
    LoopbackServer analytics;
    LoopbackServer promotion;
    OfferPictures(analytics, PngFile(64, 10));
    OfferPictures(promotion, PngFile(64, 10));
    const Stretch& stretch = GetParam().stretch;
    Player player(ServedBy(stretch, analytics.Address(), promotion.Address(), "first launch"));
    stretch.play(player);
    // Requests may still be under way when the stretch ends; comparing before they finish could
    // miss a path.
    PlayUntilRequestsEnd();
    // The whole maps are compared, so an extra path or field fails just as a missing one does. How
    // often a path was asked for, and the values of its fields, are not compared.
    EXPECT_EQ(analytics.Heard(), GetParam().analytics);
    EXPECT_EQ(promotion.Heard(), GetParam().promotion);
}

INSTANTIATE_TEST_SUITE_P(Every, ServersThatAnswer, testing::ValuesIn(kHearings), [](const auto& info) {
    std::string name = info.param.stretch.edition;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace kerb
