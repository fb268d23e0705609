/*
 * Runs the developer tool that fetches drivers by id, dresses the avatar from each reply and asks
 * for a picture of it. A loopback server gives the replies, so the tests can feed it odd values
 * and broken text. The fixture first brings the game into play and then sets the range of ids.
 */
#include "opening/avatar.h"
#include "platform/render/screen.h"
#include "support/loopback_server.h"
#include "support/shift.h"

namespace kerb {
namespace {

constexpr const char* kPath = "/analytics/playerid.php";

class AvatarLoader : public testing::Test {
protected:
    AvatarLoader() {
        player.TapWhenReady("Play");
        player.TapWhenReady("Arrows");
        player.Run(4);
        server.StandInForTheMakers();
        avatar = PlayerCustomise::INSTANCE;
        // The tool counts up before it asks, so 41 and 43 lead to requests for 42 and 43.
        avatar->myPlayerId = 41;
        avatar->myPlayerEndId = 43;
    }

    void Load(std::string reply) {
        server.Answer(kPath, std::move(reply));
        player.Tap("Tools");
        player.Tap("Load drivers");
        // Two ids need two requests; the third round leaves time for one too many to show up.
        for (int request = 0; request < 3; ++request) {
            PlayUntilRequestsEnd();
            PlayFrames(3);
        }
    }

    LoopbackServer server;
    Player player{{.dataDir = ScratchFolder(), .isDevelopment = true}};
    Ref<PlayerCustomise> avatar;
};

TEST_F(AvatarLoader, DressesAndPhotographsEachIdWhateverTheReplyHolds) {
    Load(
        R"({"id": "../../evil", "gender": "Other", "skin": "Africa", "top": 5, "bottom": -2147483648, "hat": 999, "headphones": 3})");
    ASSERT_EQ(server.RequestsTo(kPath).size(), 2U);
    EXPECT_EQ(server.RequestsTo(kPath)[1].body, "id=43");

    const PlayerCustomisePrefs& prefs = *avatar->prefs;
    // An unknown gender is taken as not male, and the numbers out of range come out as usable
    // indices: 999 as 16, the lowest int as 0.
    EXPECT_FALSE(prefs.IsMale());
    EXPECT_EQ((std::vector{prefs.SkinIdp(), prefs.Idp(1), prefs.Idp(2), prefs.Idp(6), prefs.Idp(11)}),
              (std::vector{2, 4, 0, 16, 0}));
    EXPECT_TRUE(avatar->Worn(PlayerCustomise::Element::HAT));

    const std::filesystem::path folder = ScratchFolder() / "taxi-2";
    // The pictures are named after the id that was asked for, not after the id in the reply.
    EXPECT_EQ(Screen::TakeScreenshotRequests(),
              (std::vector<std::string>{folder / "Player_42.png", folder / "Player_43.png"}));
}

TEST_F(AvatarLoader, StopsAtAMalformedReplyAndSkipsThePlainDriver) {
    const LogRecorder log;
    // The run halts at 42, so 43 is not asked for until the second Load, which carries on from
    // there.
    Load("<html>");
    EXPECT_EQ(avatar->myPlayerId, 42);
    EXPECT_EQ(log.Count("UploadPlayerData Error"), 1);

    Load(R"({"gender": "Male", "top": 1, "hat": 1})");
    EXPECT_EQ(avatar->myPlayerId, 43);
    EXPECT_TRUE(Screen::TakeScreenshotRequests().empty());
}

}  // namespace
}  // namespace kerb
