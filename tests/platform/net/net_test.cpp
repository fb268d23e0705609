/*
 * Checks what goes out over HTTP, what is accepted back, and how records and events are written as
 * JSON. The HTTP tests set up replies on a loopback server, start a request, and play frames until
 * it has ended before they read its reply. The event test writes to a scratch folder and reads the
 * result from disk.
 */
#include <fstream>

#include "platform/device/application.h"
#include "platform/net/analytics.h"
#include "platform/net/http.h"
#include "platform/net/json.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace kerb {
namespace {

// Plays until no request is pending, not just this one, so a slow request elsewhere lengthens the
// wait.
HttpReply Await(const HttpRequest& request) {
    PlayUntilRequestsEnd();
    return request.Reply();
}

TEST(Http, AFormArrivesWithEveryValueWhole) {
    LoopbackServer server;
    server.Answer("/form", "thanks");
    const std::string awkward = "a&b=c +%\"ż\n";
    EXPECT_EQ(Await(HttpRequest::PostForm(server.Address("/form"), {{"z", awkward}, {"a", "1"}})).text,
              "thanks");

    const LoopbackServer::Request request = server.RequestsTo("/form").at(0);
    // The space becomes %20 rather than a plus, the two bytes of the Polish letter are escaped one
    // by one, and the fields keep the order they were given in, z before a.
    EXPECT_EQ(request.body, "z=a%26b%3Dc%20%2B%25%22%C5%BC%0A&a=1");
    EXPECT_EQ(request.fields.at("z"), awkward);
}

TEST(Http, AFormNeverTravelsInTheClearToAnotherMachine) {
    for (const char* address :
         {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/"}) {
        // A refusal is settled inside PostForm: nothing is pending and the error can be read
        // without playing a frame. The last two addresses only look local, since their host is
        // under example.com.
        const HttpRequest request = HttpRequest::PostForm(address, {});
        EXPECT_EQ(HttpRequest::PendingCount(), 0) << address;
        EXPECT_EQ(request.Reply().error, "Forms are only sent over https") << address;
    }

    LoopbackServer server;
    server.Redirect("/form", server.Address("/elsewhere"));
    EXPECT_FALSE(Await(HttpRequest::PostForm(server.Address("/form"), {})).IsOk());
    EXPECT_TRUE(server.RequestsTo("/elsewhere").empty());
}

TEST(Http, OnlyASoundPictureFromTheWebIsTaken) {
    LoopbackServer server;
    const std::string png = PngFile(60, 30);
    const std::string onDisk = "file://" + (ScratchFolder() / "own.png").string();
    std::ofstream(ScratchFolder() / "own.png") << png;
    server.Answer("/good", png);
    server.Redirect("/moved", server.Address("/good"));
    EXPECT_EQ(Await(HttpRequest::GetImage(server.Address("/moved"))).image.width, 60);

    server.Answer("/error", png, 500);
    server.Answer("/cut", png.substr(0, png.size() / 2));
    server.Answer("/svg", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    // Each reply breaks one condition. This one is a whole picture followed by 5 MiB of spaces,
    // the next has 2100 x 2100 = 4,410,000 pixels, and the ribbon has only 9000 pixels but is very
    // wide.
    server.Answer("/many-bytes", png + std::string(5 << 20, ' '));
    server.Answer("/many-pixels", PngFile(2100, 2100));
    server.Answer("/ribbon", PngFile(9000, 1));
    server.Redirect("/circle", server.Address("/circle"));
    server.Redirect("/to-disk", onDisk);
    std::vector<std::string> addresses = {onDisk, DeadAddress(), "/no-server", ""};
    for (const char* path :
         {"/error", "/cut", "/svg", "/many-bytes", "/many-pixels", "/ribbon", "/circle", "/to-disk"}) {
        addresses.push_back(server.Address(path));
    }
    for (const std::string& address : addresses) {
        const HttpReply reply = Await(HttpRequest::GetImage(address));
        EXPECT_FALSE(reply.IsOk()) << address;
        EXPECT_TRUE(reply.image.IsEmpty()) << address;
    }
}

TEST(Http, AServerThatNeverAnswersHoldsUpNeitherFramesNorOtherRequestsAndIsGivenUp) {
    LoopbackServer server;
    server.Hang("/slow");
    server.Answer("/quick", "here");
    const HttpRequest slow = HttpRequest::Get(server.Address("/slow"));
    // Started second, yet it has to finish while the first request is still open.
    const HttpRequest quick = HttpRequest::Get(server.Address("/quick"));
    while (!quick.Finished().isOver()) PlayFrames();
    EXPECT_EQ(quick.Reply().text, "here");
    EXPECT_FALSE(slow.Finished().isOver());
    EXPECT_EQ(Await(slow).error, "Timeout was reached");
}

TEST(Json, WritesMembersInOrderAndReadsOnlyWhatFits) {
    JsonRecord record;
    // A lone 0xFF byte is not valid UTF-8 and is written as the replacement character; 0.1f is
    // written in its short form, without the digits of its rounding error.
    record.Add("z", "a \"b\"\xff").Add("rate", 0.1f).Add("list", std::vector{1, 2});
    EXPECT_EQ(record.ToJson(), "{\"z\":\"a \\\"b\\\"\uFFFD\",\"rate\":0.1,\"list\":[1,2]}");

    const auto read = JsonRecord::Parse(R"({"top": 3, "skin": "Asia", "hat": 99999999999, "hair": "4"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Int("top"), 3);
    EXPECT_EQ(read->Text("skin"), "Asia");
    // 99999999999 does not fit a 32-bit int, and the text "4" is not turned into a number, so both
    // read as 0.
    EXPECT_EQ(read->Int("hat"), 0);
    EXPECT_EQ(read->Int("hair"), 0);
    EXPECT_FALSE(JsonRecord::Parse("[1]"));
    EXPECT_FALSE(JsonRecord::Parse(std::string(60000, '[')));
}

TEST(Analytics, TheEventFileKeepsTheLatestAndStaysSmall) {
    Application::dataFolder = ScratchFolder();
    for (int frame = 0; frame < 200; ++frame) {
        // 200 frames of 50 events with names of 100 letters make 1,000,000 bytes of names alone,
        // well over the limit checked below.
        for (int i = 0; i < 50; ++i) Analytics::Send(std::string(100, 'x'));
        PlayFrames();
    }
    Analytics::Send("Pay", "Bill", 12.5f);
    PlayFrames();

    uintmax_t bytes = 0;
    // Sums the whole folder, so older events moved to a second file would count too.
    for (const auto& file : std::filesystem::directory_iterator(ScratchFolder())) bytes += file.file_size();
    EXPECT_LT(bytes, 600'000U);
    std::ifstream file(ScratchFolder() / "events.jsonl");
    const std::string lines(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(lines.ends_with("\"event\":\"Pay\",\"Bill\":12.5}\n"));
}

}  // namespace
}  // namespace kerb
