// From launch to the first drive, by touch.
#include <fstream>

#include "career/vehicle/car_prefab.h"
#include "opening/avatar.h"
#include "opening/car_door.h"
#include "opening/director.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "screens/car_select.h"
#include "shared/car_shop_prefab.h"
#include "support/loopback_server.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Element = PlayerCustomise::Element;

// The tests below use these by position: the counts come in this order, the look is read at index
// 2, and indexes pick which records fail or hang.
constexpr const char* kRecordPaths[] = {"/analytics/v2/srun.php", "/analytics/v2/sdevice.php",
                                        "/analytics/v2/splayer.php", "/analytics/v2/selements.php",
                                        "/analytics/v2/scar.php"};

/// Waits for each to come to rest, and then for whatever it set sliding to be gone.
void TapThrough(Player& player, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        player.TapWhenReady(button);
        player.Run(0.55f);
    }
}

// The three Selects accept the gender, skin and clothes panels as they stand. The caller lands
// where hats and headphones are offered, and one more Select finishes the dressing.
void GoToLastPanel(Player& player) { TapThrough(player, {"Play", "Arrows", "Select", "Select", "Select"}); }

/// A dark-skinned woman with the third top and the last hat, and something in her right hand.
void DressUp(Player& player) {
    TapThrough(player, {"Play", "Arrows", "Female", "Select", "Skin 3", "Select"});
    // Choices count from one, so two steps of Next reach the third top. The first Select takes it
    // and the second leaves the panel.
    TapThrough(player, {"Top", "Next", "Next", "Select", "Select"});
    // Previous from the first choice wraps round to the last hat, number 17. The panel stays open,
    // so callers tap the finishing Select themselves.
    TapThrough(player, {"Hat", "Previous", "Select", "Right hand", "Next", "Select"});
}

bool GarageIsOpen() { return Ridu2017GUIStartCarSelect::GetObject()->IsActive(); }

Ref<CarDoor> DriversDoor() {
    return PlayerVehicle()->GetInChildren<Ridu2017CarPrefab>()->doorFL.body->Get<CarDoor>();
}
// Measured against the door's own shut rotation in local space, so zero means shut whichever way
// the car is facing.
float DoorAngle() { return Angle(DriversDoor()->object->LocalRotation(), DriversDoor()->_closeRotation); }

Options ReportingTo(const std::string& address) {
    const std::filesystem::path file = ScratchFolder() / "config.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before a Player is given its path.
    std::ofstream(file) << R"({"analytics_url": ")" << address << R"("})";
    return {.configFile = file};
}

struct Edition {
    const char* name;
    float handOver;  ///< seconds from the end of the dressing
    // If true, "Go to car" must be logged once and the door must swing past 45 degrees; if false,
    // neither may happen.
    bool walks;
};

// GoogleTest finds this by argument-dependent lookup and prints the edition's name instead of the
// raw bytes of the struct.
void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }

class OpeningOf : public testing::TestWithParam<Edition> {};

TEST_P(OpeningOf, EndsInTheGarageWithOneWalkAndNoJumpOfTheCamera) {
    Player player({.edition = GetParam().name});
    const LogRecorder log;
    GoToLastPanel(player);
    player.TapWhenReady("Select");
    // These two taps follow with no wait. They must neither start a second walk nor step back and
    // delay the hand-over.
    player.Tap("Select");
    player.Tap("Back");
    ASSERT_TRUE(player.RunUntil([&] { return log.Count("PlayerCustomise:OutfitComplete") > 0; }, 1));

    const float start = Time::Now();
    float widestDoor = 0;
    bool driverWasGone = false;
    Vec3 lastView = kZero;
    ASSERT_TRUE(player.RunUntil(
        [&] {
            // Returning before the samples are taken leaves them as they were at the last check
            // before the garage opened. Sampling first would compare the garage's camera with
            // itself.
            if (GarageIsOpen()) return true;
            if (GetParam().walks) widestDoor = std::max(widestDoor, DoorAngle());
            // Assigned afresh at each check, not accumulated, so it tells whether the driver had
            // already gone just before the garage opened.
            driverWasGone = !FindFirst<PlayerManager>()->Player();
            lastView = Camera::Main()->object->Position();
            return false;
        },
        10));
    EXPECT_NEAR(Time::Now() - start, GetParam().handOver, 0.1f);
    EXPECT_TRUE(driverWasGone);
    EXPECT_EQ(log.Count("Go to car"), GetParam().walks ? 1 : 0);
    EXPECT_EQ(widestDoor > 45, GetParam().walks);

    player.Run(1.1f);
    // The search includes inactive objects, so a start scene that was merely switched off would
    // still fail here.
    EXPECT_FALSE(FindFirst<StartScene>(Inactive::Include));
    EXPECT_TRUE(IsNear(Camera::Main()->object->Position(), lastView, 0.2f));
    StartEngine(player);
    const Vec3 home = PlayerVehicle()->Position();
    player.Hold("Up", 2.5f);
    EXPECT_GT(Distance(PlayerVehicle()->Position(), home), 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, OpeningOf,
                         testing::Values(Edition{"taxi-2", 6.75f, true},
                                         Edition{"driving-simulator", 6.75f, true},
                                         Edition{"taxi-1", 6.75f, true}, Edition{"bus-1", 7.5f, false}));

class FirstFare : public testing::TestWithParam<std::string> {};

TEST_P(FirstFare, IsPaidToADriverWhoWasDressedByTouch) {
    Player player({.edition = GetParam(), .seed = 3});
    DressUp(player);
    TapThrough(player, {"Select"});
    // Both editions hand over 6.75 seconds after the dressing, so eight seconds carry the test
    // into the garage.
    player.Run(8);
    StartEngine(player);
    PickUpClient(player);
    DeliverClient(player);
    const float before = *ReadState().wallet;
    player.TapWhenReady("Collect");
    player.Run(3);
    EXPECT_GT(*ReadState().wallet, before);
}

INSTANTIATE_TEST_SUITE_P(OpenCity, FirstFare, testing::Values("taxi-2", "driving-simulator"));

TEST(Opening, ThePanelsLeadBackAndForthAndReportEachStep) {
    Player player;
    const LogRecorder log;
    TapThrough(player, {"Play", "Arrows", "Select", "Select"});
    player.TapWhenReady("Beard");
    TapThrough(player, {"Previous"});
    EXPECT_TRUE(player.Reads("16/16"));
    // Select takes the beard, the two Backs return through skin to gender, and the rest chooses a
    // woman and goes forward again.
    TapThrough(player, {"Select", "Back", "Back", "Female", "Select", "Skin 4", "Select"});
    player.Run(1);
    EXPECT_TRUE(player.CanTap("Hair"));
    EXPECT_FALSE(player.CanTap("Beard"));

    // The counts cover the whole path: the gender panel shows twice, at the start and after the
    // two Backs. The spelling "Famale" is what gets logged and must match as it stands.
    const std::pair<std::string, int> kEvents[] = {{"ShowScreen:Gender", 2},
                                                   {"Gender:Press:Famale", 1},
                                                   {"Skin:Select:MaleEurope", 1},
                                                   {"Skin:Press:FamaleAsia", 1},
                                                   {"ShowScreen:Outfit:Famale", 1},
                                                   {"Outfit:Press:MaleBEARD", 1},
                                                   {"Outfit:ShowElement:MaleBEARD:16", 1},
                                                   {"Outfit:ShowElementLocked:MaleBEARD", 1},
                                                   {"Outfit:SelectElement:MaleBEARD:16", 1}};
    for (const auto& [event, times] : kEvents)
        EXPECT_EQ(log.Count("PlayerCustomise:" + event), times) << event;
}

TEST(Opening, AWalkThatIsStillGoingAtTheHandOverLeavesTheDoorShut) {
    Player player;
    GoToLastPanel(player);
    // Moving the driver six units off lengthens the walk, so that it is unfinished when the garage
    // takes over.
    FindFirst<PlayerManager>()->Player()->Translate({0, 0, 6});
    TapThrough(player, {"Select"});
    player.Run(6.5f);
    // Without seeing the door open first, finding it shut at the end would prove nothing.
    ASSERT_GT(DoorAngle(), 10);
    player.Run(3);
    EXPECT_TRUE(GarageIsOpen());
    EXPECT_LT(DoorAngle(), 0.1f);
}

TEST(Opening, TheCabInTheYardShowsItsCoat) {
    Player player;
    player.TapWhenReady("Play");
    const std::vector<MaterialPtr>& skins =
        PlayerVehicle()->FindDeep("Shell")->Get<MeshRenderer>()->materials;
    const auto body =
        std::ranges::find_if(skins, [](const MaterialPtr& skin) { return skin->texture != nullptr; });
    // This must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(body, skins.end());
    EXPECT_NE((*body)->color, kWhite);
}

TEST(Opening, HeadphonesRunTheirBandBehindTheNeckOnlyUnderAHat) {
    Player player;
    GoToLastPanel(player);
    TapThrough(player, {"Headphones", "Next", "Select"});
    const PlayerCustomise& avatar = *PlayerCustomise::INSTANCE;
    // The band over the crown reaches well above the eyes; behind the neck it stays below them.
    const auto bandOver = [&] {
        // Looked up on each call, so the answer is about the pair worn now, after any change of
        // hat. Callers first assert that a pair is worn.
        const Ref<Object> phones = avatar.Worn(Element::HEADPHONES);
        return phones->Get<MeshRenderer>()->mesh->ComputeBounds().max.y > 0.12f;
    };
    ASSERT_TRUE(avatar.Worn(Element::HEADPHONES));
    EXPECT_TRUE(bandOver());

    TapThrough(player, {"Hat", "Next", "Select"});
    ASSERT_TRUE(avatar.Worn(Element::HAT));
    EXPECT_FALSE(bandOver()) << "it would show through the hat";

    // The first choice in the hat list is no hat at all, so one step back from the first hat takes
    // it off.
    TapThrough(player, {"Hat", "Previous", "Select"});
    EXPECT_FALSE(avatar.Worn(Element::HAT));
    EXPECT_TRUE(bandOver());
}

TEST(Opening, TheLookAndTheCarComeBackAfterARestart) {
    InAnEarlierLaunch([] {
        Player player({.dataDir = ScratchFolder()});
        DressUp(player);
        // A car that is not bought shows as locked and cannot be selected, so the second car is
        // marked as bought before the garage is paged.
        Store::SetBool(CarBoughtKey(Ridu2017GUIStartCarSelect::INSTANCE->carPrefabNames.at(1)), true);
        TapThrough(player, {"Glasses", "Next", "Select", "Select", "Next"});
        StartEngine(player);
    });
    // The same data folder as in the earlier launch: whatever is found below came through the
    // store, since nothing but Play has been tapped.
    Player player({.dataDir = ScratchFolder()});
    player.TapWhenReady("Play");
    const PlayerCustomise& avatar = *PlayerCustomise::INSTANCE;
    EXPECT_EQ(avatar._data->_player->name, "Driver Woman(Clone)");
    EXPECT_EQ(avatar.PlayerMaterial()->layers[0].uvOffset, Vec2(0, 0));
    EXPECT_EQ(avatar.PlayerMaterial()->layers[1].uvOffset, Vec2(0.5f, 0.75f));
    EXPECT_TRUE(avatar.Worn(Element::HAT) && avatar.Worn(Element::GLASSES) &&
                avatar.Worn(Element::HAND_ITEMS_R));
    EXPECT_FALSE(avatar.Worn(Element::HAND_ITEMS));

    TapThrough(player, {"Arrows", "Select", "Select", "Select", "Select"});
    player.Run(8);
    EXPECT_TRUE(player.Reads("2/6"));
    EXPECT_TRUE(player.CanTap("Select"));
}

TEST(Opening, TheServerHearsEachOfTheFiveRecordsAtItsMoment) {
    // Declared before the player, so it is destroyed after it and can still answer during the
    // player's shutdown.
    LoopbackServer server;
    for (const char* path : kRecordPaths) server.Answer(path, "ok");
    const auto heard = [&] {
        // An upload still under way would be missed, so the requests are played out before
        // counting. The counts are running totals, not those since the last call.
        PlayUntilRequestsEnd();
        std::vector<size_t> counts;
        for (const char* path : kRecordPaths) counts.push_back(server.RequestsTo(path).size());
        return counts;
    };
    Player player(ReportingTo(server.Address()));
    DressUp(player);
    EXPECT_EQ(heard(), (std::vector<size_t>{1, 1, 0, 0, 0}));
    TapThrough(player, {"Select"});
    // Finishing the dressing sends the third and fourth records; the Select in the garage below
    // sends the fifth.
    EXPECT_EQ(heard(), (std::vector<size_t>{1, 1, 1, 1, 0}));
    TapThrough(player, {"Select"});
    ASSERT_EQ(heard(), (std::vector<size_t>{1, 1, 1, 1, 1}));

    const std::string look = server.RequestsTo(kRecordPaths[2])[0].fields.at("player");
    for (const char* member :
         {R"("gender":"Famale")", R"("skin":"Africa")", R"("top":3)", R"("hat":17)", R"("hand_right":2)"}) {
        EXPECT_NE(look.find(member), std::string::npos) << member << " in " << look;
    }
}

TEST(Opening, AServerThatFailsOrNeverAnswersChangesNothing) {
    LoopbackServer server;
    // Two records get an error status and the other three no answer at all, so both kinds of
    // failure occur in one launch.
    for (const size_t record : {0, 3}) server.Answer(kRecordPaths[record], "broken", 500);
    for (const size_t record : {1, 2, 4}) server.Hang(kRecordPaths[record]);
    Player player(ReportingTo(server.Address()));
    StartShift(player);
    EXPECT_TRUE(PlayerHasControl());
}

TEST(Opening, AServerThatIsDownChangesNothing) {
    Player player(ReportingTo(DeadAddress()));
    const LogRecorder log;
    StartShift(player);
    PlayUntilRequestsEnd();
    EXPECT_TRUE(PlayerHasControl());
    EXPECT_EQ(log.Count("UploadCarStats Error"), 1);
    EXPECT_EQ(log.Count("UploadPlayerData Error"), 2);
    // "No server" would mean that an upload gave up without trying. The banner settings may log
    // the same words, so their lines are allowed for.
    EXPECT_EQ(log.Count("No server"), log.Count("Banner Settings Error: No server"))
        << "an upload was not tried";
}

}  // namespace
}  // namespace kerb
