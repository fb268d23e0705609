/*
 * Launches the program with bad command lines and bad configuration files, and reads a good one. A
 * refusal runs through RunProgram with Game::Configure and is judged by its exit status and by
 * what it prints to standard error, while the accepted settings come straight from
 * ReadConfiguration. Every configuration text goes to the same scratch file and replaces the one
 * before it, so a text has to be used before the next is written.
 */
#include <fstream>

#include "app/configuration.h"
#include "app/game.h"
#include "support/play.h"

namespace kerb {
namespace {

std::filesystem::path WriteConfig(std::string_view text) {
    const std::filesystem::path file = ScratchFolder() / "config.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before anyone gets its path.
    std::ofstream(file) << text;
    return file;
}

/// Expects the launch to fail with one line that contains `words`.
void ExpectRefusal(std::vector<const char*> arguments, std::string_view words) {
    // The program's own name comes first, as in any argv, so the options under test start at index
    // 1.
    arguments.insert(arguments.begin(), "kerbside");
    testing::internal::CaptureStderr();
    const int status = RunProgram(static_cast<int>(arguments.size()), arguments.data(), Game::Configure);
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0) << words;
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    EXPECT_NE(complaint.find(words), std::string::npos) << complaint;
}

TEST(Launch, RefusesABadCommandLineInOneLine) {
    ExpectRefusal({"--turbo"}, "--turbo");
    ExpectRefusal({"--edition", "tram"}, "no edition \"tram\"");
    for (const char* size : {"1280", "1280x", "x720", "0x0", "-800x600", "800x600x2", "99999x720"}) {
        ExpectRefusal({"--size", size}, "--size");
    }
    ExpectRefusal({"--seed", "lucky"}, "--seed");
    ExpectRefusal({"--config", "/nowhere/config.json"}, "/nowhere/config.json");
}

TEST(Launch, NamesTheFileAndThePlaceOfAMistakeInTheConfiguration) {
    constexpr std::pair<const char*, const char*> kMistakes[] = {
        {"{\n  \"ad_key\": \"k\",\n}", "config.json: parse error at line 3, column 1"},
        {"[]", "config.json: the file must be an object"},
        {R"({"analytics_url": 5})", "config.json: \"analytics_url\" must be a text"},
        {R"({"promotion_url": "ftp://x"})", "\"promotion_url\" must begin with https://"},
        {R"({"levels": {"count": 0}})", "\"levels.count\" must be a whole number"},
        {R"({"level": {}})", "\"level\" is not a setting"},
    };
    // The path is a temporary that lives until the whole call is over, so the pointer from c_str()
    // stays valid during the launch.
    for (const auto& [text, words] : kMistakes) ExpectRefusal({"--config", WriteConfig(text).c_str()}, words);
}

TEST(Launch, ReadsEveryKindOfSetting) {
    const Configuration read = ReadConfiguration(WriteConfig(R"({
        "analytics_url": "https://stats.example", "ad_unit": "unit",
        "remote_settings": {"PriceBonus": 300, "ShowBonusHealt": true},
        "levels": {"time_trial": true, "count": 20}})"));
    EXPECT_EQ(read.analyticsUrl, "https://stats.example");
    EXPECT_EQ(read.adUnit, "unit");
    EXPECT_EQ(read.remoteSettings,
              (Configuration::RemoteValues{{"PriceBonus", 300.0}, {"ShowBonusHealt", true}}));
    EXPECT_EQ(read.levels.timeTrial, true);
    // A setting that is left out stays empty, which is not the same as false.
    EXPECT_EQ(read.levels.moreCars, std::nullopt);
    EXPECT_EQ(read.levels.count, 20);
}

}  // namespace
}  // namespace kerb
