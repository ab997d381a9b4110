/*
 * Follows log entries and exceptions through CrashLogManager to a crash-report client and checks
 * what is sent. Faults are thrown inside guarded steps, so they reach the log as exceptions while
 * the test goes on. Recording clients are installed once the game is running and keep the events
 * and reports for inspection; another test uses the desktop client and reads back the file it
 * writes. Sending takes some frames, so each test runs a few before it looks at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "TestGame.hpp"
#include "core/CrashLogManager.hpp"
#include "engine/Device.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/services/CrashReportsStandIn.hpp"
#include "engine/services/RecordingCrashReports.hpp"
#include "engine/services/Services.hpp"

using engine::CrashReports;
using engine::RecordingCrashReports;
using engine::Services;
using mb::CrashLogManager;

namespace {
// Guarded catches the exception and logs it, so the caller carries on and can throw another in the
// same frame.
void ThrowInAStep(const char* what) {
    engine::Guarded("a routine step", [&] { throw std::runtime_error(what); });
}

// A client whose device reports no version.
class NoVersionCrashReports final : public RecordingCrashReports {
public:
    // Lets the recording client build its usual report, then takes the Version entry out before
    // handing it on. The manager thus sees an otherwise complete report.
    void CreateReport(ReportReady ready) override {
        RecordingCrashReports::CreateReport([ready = std::move(ready)](Report report) {
            std::erase_if(report.metadata, [](const auto& v) { return v.first == "Version"; });
            ready(std::move(report));
        });
    }
};

class CrashLogManagerTest : public ::testing::Test {
protected:
    // The echo switch belongs to the process and not to the fixture, so TearDown has to turn it
    // back on.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};
}  // namespace

TEST_F(CrashLogManagerTest, TwoExceptionsInOneFrameEnterTheLogAndSendOneTaggedReport) {
    mb::test::TestGame game;
    game.RunFrames(1);
    auto& client = Services::InstallCrashes(std::make_unique<RecordingCrashReports>());
    std::vector<std::string> traces;
    // Notes the stack traces as they are logged, to compare them with the events the client
    // received. It holds a reference to a local vector and is removed once the faults are thrown.
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION) traces.push_back(m.stackTrace);
    });
    CrashLogManager::Log("Played Strike");
    CrashLogManager::Log("[TE]", true);
    ThrowInAStep("first fault");
    ThrowInAStep("second fault");
    // Logged as an error and not as an exception, so it must add neither an event nor a report;
    // the count of four below depends on that.
    engine::Log::Error("an error is not an exception");
    engine::Log::RemoveHook(hook);
    game.RunFrames(3);

    // The second exception comes while the first report is still under way, so it joins the event
    // log without starting a report of its own.
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.created, 1);
    const CrashReports::Report& report = client.sent[0];
    const std::vector<std::string> events = client.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "Played Strike");
    EXPECT_EQ(events[1], "[TE]");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(events[2], traces[0]);
    EXPECT_EQ(events[3], traces[1]);
    // The report holds what was logged up to the first exception.
    EXPECT_EQ(report.events, std::vector<std::string>(events.begin(), events.begin() + 3));
    EXPECT_NE(report.message.find("first fault"), std::string::npos);
    // One tag joins platform and version with a dot, so version 1.2 on the desktop would read
    // Desktop.1.2.
    const CrashReports::NamedValues tags = {{"Platform.Version", "Desktop." + engine::Device::AppVersion()}};
    EXPECT_EQ(report.dimensions, tags);
    EXPECT_FALSE(CrashLogManager::isSendingReport);

    // Once the send is over, the next exception makes a new report, even after a failed send.
    client.SetSendResult(false);
    ThrowInAStep("third fault");
    game.RunFrames(3);
    ThrowInAStep("fourth fault");
    game.RunFrames(3);
    // One report for the first two faults together, then one each for the third and fourth. The
    // recording counts a report even when its send fails.
    EXPECT_EQ(client.sent.size(), 3u);
}

TEST_F(CrashLogManagerTest, DeviceWithoutAVersionTagsTheReportWithZeroPointZero) {
    mb::test::TestGame game;
    game.RunFrames(1);
    auto& client = Services::InstallCrashes(std::make_unique<NoVersionCrashReports>());
    // Called directly, since a report needs no exception before it.
    CrashLogManager::SendReport();
    game.RunFrames(2);
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0].dimensions, (CrashReports::NamedValues{{"Platform.Version", "Desktop.0.0"}}));
}

TEST_F(CrashLogManagerTest, TheDesktopClientWritesTheReportAsJsonUnderTheDataFolder) {
    mb::test::TestGame game;
    game.RunFrames(1);
    Services::InstallCrashes(std::make_unique<engine::CrashReportsStandIn>());
    // Line breaks and quotes are there on purpose: they must be escaped in the file and come back
    // unchanged when it is parsed.
    CrashLogManager::Log("Map node 7:\n{\n    \"gold\": 12\n}");
    ThrowInAStep("board fault");
    game.RunFrames(3);

    const auto dir = std::filesystem::path(game.dataDir()) / "crash-reports";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = engine::ParseJson(text.str());
    ASSERT_TRUE(json.has_value()) << text.str();
    // The logged entry and the trace of the exception.
    ASSERT_EQ((*json)["events"].size(), 2u);
    EXPECT_EQ((*json)["events"][0], "Map node 7:\n{\n    \"gold\": 12\n}");
    EXPECT_EQ((*json)["dimensions"]["Platform.Version"], "Desktop." + engine::Device::AppVersion());
    EXPECT_NE((*json)["message"].get<std::string>().find("board fault"), std::string::npos);
    // Searches the raw text and not a single field, so the device id may not turn up anywhere in
    // the report.
    EXPECT_EQ(text.str().find(engine::Device::DeviceId()), std::string::npos);
}
