#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"

using namespace engine;

namespace {
// Restores the echo settings a test changes.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetEcho(true);
        Log::SetMinimumEchoKind(Log::DefaultMinimumEchoKind());
    }
};
}  // namespace

TEST_F(LogTest, AReleaseBuildEchoesNoDebugLinesByDefault) {
#ifdef NDEBUG
    EXPECT_EQ(Log::DefaultMinimumEchoKind(), LogKind::WARNING);
#else
    EXPECT_EQ(Log::DefaultMinimumEchoKind(), LogKind::DEBUG);
#endif
    Log::SetMinimumEchoKind(LogKind::WARNING);
    testing::internal::CaptureStderr();
    Log::Debug("quiet line");
    Log::Warning("loud line");
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed.find("quiet line"), std::string::npos);
    EXPECT_NE(echoed.find("loud line"), std::string::npos);
}

TEST_F(LogTest, HooksSeeEveryMessageWhateverTheEcho) {
    Log::SetMinimumEchoKind(LogKind::ERROR);
    std::vector<LogKind> seen;
    const int hook = Log::AddHook([&](const LogMessage& m) { seen.push_back(m.kind); });
    Log::SetEcho(false);
    Log::Debug("d");
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Warning("w");
    testing::internal::GetCapturedStderr();
    Log::RemoveHook(hook);
    Log::Debug("after");
    EXPECT_EQ(seen, (std::vector<LogKind>{LogKind::DEBUG, LogKind::WARNING}));
}

TEST_F(LogTest, AHookMayAddOrRemoveHooksWhileAMessageIsDelivered) {
    int first = 0, second = 0;
    int added = 0;
    int self = 0;
    self = Log::AddHook([&](const LogMessage&) {
        ++first;
        Log::RemoveHook(self);
        added = Log::AddHook([&](const LogMessage&) { ++second; });
    });
    Log::SetEcho(false);
    Log::Debug("one");
    Log::Debug("two");
    Log::RemoveHook(added);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
