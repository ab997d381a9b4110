#include "engine/services/Services.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/services/CrashReportsStandIn.hpp"
#include "engine/services/GameServicesStandIn.hpp"
#include "engine/services/RecordingCrashReports.hpp"
#include "engine/services/RewardedAdsStandIn.hpp"
#include "engine/services/ScriptedGameServices.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, so callers notice only through their next
// check on the text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sorted because directory iteration has no defined order and the tests compare by position. The
// error_code overload turns a folder that does not exist into an empty list instead of an
// exception.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A data folder of its own, a fixed UTC clock and a quiet log for each test.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string,
        // and the finished name is read back from it.
        std::string pattern = (fs::temp_directory_path() / "marrowbeck-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Saved before it is replaced: the data folder is a global setting that TearDown has to
        // put back.
        oldDataDir_ = Paths::DataDir();
        Paths::SetDataDir(dir.string());
        Services::Reset();
        Device::Reset();
        // These seconds are 2024-01-02 03:04:05 UTC, the moment the crash report test expects in
        // its file names and time field.
        Device::SetUtcNowOverride(Device::Clock::time_point(std::chrono::seconds(1704164645)));
        Device::SetSystemLanguageOverride("german");
        // The hook captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        hook_ = Log::AddHook([this](const LogMessage& m) {
            if (m.kind != LogKind::DEBUG) warnings.push_back(m.text);
        });
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::RemoveHook(hook_);
        Log::SetEcho(true);
        Services::Reset();
        Device::Reset();
        Paths::SetDataDir(oldDataDir_);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    fs::path dir;
    std::vector<std::string> warnings;

private:
    std::string oldDataDir_;
    int hook_ = 0;
};

TEST_F(ServicesTest, StandInsUnlessSomethingIsInstalled) {
    EXPECT_NE(dynamic_cast<RewardedAdsStandIn*>(&Services::Ads()), nullptr);
    EXPECT_NE(dynamic_cast<GameServicesStandIn*>(&Services::Games()), nullptr);
    EXPECT_NE(dynamic_cast<CrashReportsStandIn*>(&Services::Crashes()), nullptr);
    EXPECT_NE(dynamic_cast<SocialClientStandIn*>(&Services::Social()), nullptr);

    auto& social = Services::InstallSocial(std::make_unique<ScriptedSocialClient>());
    Services::Social().Initialize();
    EXPECT_EQ(social.initializations, 1);
    Services::InstallSocial<SocialClient>(nullptr);
    EXPECT_NE(dynamic_cast<SocialClientStandIn*>(&Services::Social()), nullptr);
}

TEST_F(ServicesTest, AdsKeyComesFromTheEnvironment) {
    // Cleared first, since the shell running the tests may have the variable set. The second read
    // then shows that an earlier empty answer is not remembered.
    unsetenv("MARROWBECK_ADS_KEY");
    EXPECT_EQ(Services::AdsAppKey(), "");
    setenv("MARROWBECK_ADS_KEY", "k-123", 1);
    EXPECT_EQ(Services::AdsAppKey(), "k-123");
    unsetenv("MARROWBECK_ADS_KEY");
}

TEST_F(ServicesTest, LeaderboardKeepsBestScoresAcrossReload) {
    auto& games = Services::InstallGames(std::make_unique<GameServicesStandIn>());
    games.Activate();
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };

    // A score reported before sign-in is answered with false and dropped: no file appears, and 50
    // is absent from the lists further down.
    games.ReportScore("wins", 50, record);
    Services::PumpCallbacks();
    EXPECT_EQ(results, (std::vector<bool>{false})) << "not signed in yet";
    EXPECT_FALSE(fs::exists(dir / "leaderboard.json"));

    games.SignIn(record);
    // Signing in takes effect at the pump, not at the call.
    EXPECT_FALSE(games.IsSignedIn());
    Services::PumpCallbacks();
    EXPECT_TRUE(games.IsSignedIn());
    for (const std::int64_t score : {100, 300, 200})
        games.ReportScore("wins", score, record);
    games.ReportScore("floors", 7, record);
    Services::PumpCallbacks();
    // One false from the early report, one true for the sign-in, then one for each of the four
    // accepted scores.
    EXPECT_EQ(results, (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(FilesIn(dir), (std::vector<fs::path>{dir / "leaderboard.json"})) << "no temporary file left";

    // A new instance starts without the old one's memory, so the scores it returns after Activate
    // come from the file.
    auto& reloaded = Services::InstallGames(std::make_unique<GameServicesStandIn>());
    reloaded.Activate();
    EXPECT_EQ(reloaded.BestScore("wins"), 300);
    EXPECT_EQ(reloaded.TopScores("wins"), (std::vector<std::int64_t>{300, 200, 100}));
    EXPECT_EQ(reloaded.BestScore("floors"), 7);
    EXPECT_EQ(reloaded.BestScore("never"), std::nullopt);

    reloaded.SignIn(nullptr);
    Services::PumpCallbacks();
    // Reports 10 to 200 on top of the stored 300, 200 and 100. Both 200s stay, and the old 100
    // falls off the end of the ten kept. There is no pump before the check, as a score counts at
    // the call and only its callback waits.
    for (std::int64_t score = 1; score <= 20; ++score)
        reloaded.ReportScore("wins", score * 10, nullptr);
    EXPECT_EQ(reloaded.TopScores("wins"),
              (std::vector<std::int64_t>{300, 200, 200, 190, 180, 170, 160, 150, 140, 130}))
        << "the best " << GameServicesStandIn::kKeptScores << ", ties kept";
}

TEST_F(ServicesTest, UnreadableLeaderboardStartsEmptyAndIsRewritten) {
    // The temporary stream closes at the end of this statement, so the truncated JSON is on disk
    // before Activate reads it.
    std::ofstream(dir / "leaderboard.json") << "{\"leaderboards\": [1, 2";
    auto& games = Services::InstallGames(std::make_unique<GameServicesStandIn>());
    games.Activate();
    EXPECT_EQ(games.BestScore("wins"), std::nullopt);
    // The bad file is reported exactly once, and loading goes on with no scores.
    EXPECT_EQ(warnings.size(), 1u);

    games.SignIn(nullptr);
    Services::PumpCallbacks();
    games.ReportScore("wins", 42, nullptr);
    // Read without another pump: ReportScore has already rewritten the file by the time it
    // returns.
    const auto json = ParseJson(ReadFile(dir / "leaderboard.json"));
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["leaderboards"]["wins"], Json::array({42}));
}

TEST_F(ServicesTest, ScriptedGameServicesFollowTheirScript) {
    auto& games = Services::InstallGames(std::make_unique<ScriptedGameServices>());
    games.SetSignInResult(false);
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };
    games.SignIn(record);
    Services::PumpCallbacks();
    // Reported while signed out and not pumped yet, so the next pump delivers its false ahead of
    // the second sign-in's true.
    games.ReportScore("wins", 5, record);
    games.SetSignInResult(true);
    games.SetReportResult(false);
    games.SignIn(record);
    Services::PumpCallbacks();
    games.ReportScore("wins", 6, record);
    Services::PumpCallbacks();
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(games.IsSignedIn());
    // Both attempts are recorded, including the ones answered with false.
    EXPECT_EQ(games.reports.size(), 2u);
}

TEST_F(ServicesTest, CrashReportIsWrittenWithEventsMetadataAndDimensions) {
    setenv("MARROWBECK_ADS_KEY", "sekrit-ads-key", 1);
    Services::Ads().Initialize(Services::AdsAppKey(), nullptr);
    unsetenv("MARROWBECK_ADS_KEY");

    auto& crashes = Services::InstallCrashes(std::make_unique<CrashReportsStandIn>());
    // Five more events than are kept, so the oldest five, 0 to 4, are pushed out.
    for (int i = 0; i < 105; ++i)
        crashes.AddEvent("event " + std::to_string(i));
    std::optional<CrashReports::Report> made;
    crashes.CreateReport([&](CrashReports::Report report) { made = std::move(report); });
    // The report's events are fixed when CreateReport is called. Had this one been let in at the
    // pump, the list would run from event 6 to this text.
    crashes.AddEvent("after the report");
    EXPECT_FALSE(made.has_value()) << "reports arrive at the pump";
    Services::PumpCallbacks();
    ASSERT_TRUE(made.has_value());

    CrashReports::Report report = *made;
    ASSERT_EQ(report.events.size(), CrashReports::kKeptEvents);
    EXPECT_EQ(report.events.front(), "event 5");
    EXPECT_EQ(report.events.back(), "event 104");
    const CrashReports::NamedValues metadata = {
        {"Platform", "Desktop"}, {"Version", Device::AppVersion()}, {"Language", "german"}};
    EXPECT_EQ(report.metadata, metadata);
    report.message = "NullReference in BoardManager";
    report.stackTrace = "at DrawRoutine\nat Frame";
    report.AddDimension("scene", "Fight");
    report.AddDimension("act", "1");
    // Adding a name again replaces its value, so the written scene is Map and not Fight.
    report.AddDimension("scene", "Map");

    std::vector<bool> sent;
    EXPECT_TRUE(crashes.Send(report, [&](bool ok) { sent.push_back(ok); }));
    EXPECT_TRUE(crashes.SendInFlight());
    // A refused Send returns false and never runs its callback, which is why a single result is
    // recorded after the pump.
    EXPECT_FALSE(crashes.Send(report, [&](bool ok) { sent.push_back(ok); })) << "one report in flight";
    Services::PumpCallbacks();
    EXPECT_EQ(sent, (std::vector<bool>{true}));
    EXPECT_FALSE(crashes.SendInFlight());
    EXPECT_TRUE(crashes.Send(report, nullptr));
    Services::PumpCallbacks();

    const auto files = FilesIn(dir / "crash-reports");
    ASSERT_EQ(files.size(), 2u);
    // The clock stands still, so both names carry the same time and the running number keeps them
    // apart. The refused send used up no number.
    EXPECT_EQ(files[0].filename(), "crash-20240102T030405Z-001.json");
    EXPECT_EQ(files[1].filename(), "crash-20240102T030405Z-002.json");
    const std::string text = ReadFile(files[0]);
    EXPECT_EQ(text.find("sekrit"), std::string::npos) << "no secrets in a report";
    const auto json = ParseJson(text);
    ASSERT_TRUE(json.has_value()) << text;
    EXPECT_EQ((*json)["message"], "NullReference in BoardManager");
    EXPECT_EQ((*json)["stackTrace"], "at DrawRoutine\nat Frame");
    EXPECT_EQ((*json)["time"], "2024-01-02T03:04:05Z");
    EXPECT_EQ((*json)["events"].size(), 100u);
    EXPECT_FALSE((*json)["metadata"].contains("DeviceId"));
    EXPECT_EQ(text.find(Device::DeviceId()), std::string::npos) << "nothing that names the device";
    EXPECT_EQ((*json)["dimensions"], Json::parse(R"({"scene": "Map", "act": "1"})"));
    EXPECT_NE(text.find("\n    \"message\""), std::string::npos) << "laid out for people";
}

TEST_F(ServicesTest, RecordingCrashReportsKeepOneInFlight) {
    auto& crashes = Services::InstallCrashes(std::make_unique<RecordingCrashReports>());
    // The scripted result reaches the callback only. Send still returns true, since that says the
    // report was accepted.
    crashes.SetSendResult(false);
    crashes.AddEvent("opened map");
    CrashReports::Report report;
    crashes.CreateReport([&](CrashReports::Report r) { report = std::move(r); });
    Services::PumpCallbacks();
    EXPECT_EQ(report.events, (std::vector<std::string>{"opened map"}));

    std::vector<bool> sent;
    EXPECT_TRUE(crashes.Send(report, [&](bool ok) { sent.push_back(ok); }));
    EXPECT_FALSE(crashes.Send(report, nullptr));
    Services::PumpCallbacks();
    // A failed send also ends the flight, so the next report is accepted after the pump.
    EXPECT_TRUE(crashes.Send(report, nullptr));
    EXPECT_EQ(sent, (std::vector<bool>{false}));
    // Counts the first and third calls. The third has not been pumped, so a report is recorded
    // when Send accepts it.
    EXPECT_EQ(crashes.sent.size(), 2u);
    EXPECT_EQ(crashes.refusedSends, 1);
}

}  // namespace
}  // namespace engine
