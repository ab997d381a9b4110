#include "engine/Prefs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.hpp"

namespace engine {
namespace {

// Collects logged errors and keeps them off the console while a test runs.
class ErrorCapture {
public:
    ErrorCapture()
        : hook_(Log::AddHook([this](const LogMessage& m) {
              if (m.kind == LogKind::ERROR) errors.push_back(m.text);
          })) {
        Log::SetEcho(false);
    }
    ~ErrorCapture() {
        Log::RemoveHook(hook_);
        Log::SetEcho(true);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> errors;

private:
    int hook_;
};

// A directory of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marrowbeck-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Prefs::Open(":memory:", &error)) << error;
    }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(PrefsTest, SetGetOverwriteAndDelete) {
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);

    EXPECT_TRUE(Prefs::SetString("name", "Ædric ✓"));
    EXPECT_TRUE(Prefs::SetInt("volume", 3));
    EXPECT_TRUE(Prefs::SetInt("low", INT_MIN));
    EXPECT_EQ(Prefs::GetString("name"), "Ædric ✓");
    EXPECT_EQ(Prefs::GetInt("volume", 7), 3);
    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);

    EXPECT_TRUE(Prefs::SetString("name", ""));
    EXPECT_TRUE(Prefs::SetInt("volume", -1));
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_EQ(Prefs::GetInt("volume", 7), -1);

    EXPECT_TRUE(Prefs::DeleteKey("volume"));
    EXPECT_TRUE(Prefs::DeleteKey("never-set"));
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);

    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_EQ(Prefs::GetInt("low", 5), 5);
    EXPECT_EQ(Prefs::GetString("name"), "");
}

TEST_F(PrefsTest, StringsAndIntsAreSeparateKinds) {
    Prefs::SetString("text", "12");
    Prefs::SetInt("number", 12);
    EXPECT_EQ(Prefs::GetInt("text", -4), -4);
    EXPECT_EQ(Prefs::GetString("number"), "");
    // Setting a key again changes its kind.
    Prefs::SetInt("text", 5);
    EXPECT_EQ(Prefs::GetInt("text", -4), 5);
    EXPECT_EQ(Prefs::GetString("text"), "");
}

TEST_F(PrefsTest, KeysAndValuesAreDataNotSql) {
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value("nul\0inside 'quoted'", 19);
    EXPECT_TRUE(Prefs::SetString(key, value));
    EXPECT_EQ(Prefs::GetString(key), value);
    EXPECT_TRUE(Prefs::SetInt("after", 1));
    EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST(PrefsFileTest, ValuesSurviveReopening) {
    const TempDir dir;
    const std::string path = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetString("language", "english");
    Prefs::SetInt("difficulty", 2);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("language"), "english");
    EXPECT_EQ(Prefs::GetInt("difficulty"), 2);
    EXPECT_EQ(Prefs::GetInt("gone", -1), -1);
    Prefs::Close();
}

TEST(PrefsFileTest, FailedWriteKeepsOldValueAndLogsKey) {
    const TempDir dir;
    const std::string path = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    ASSERT_TRUE(Prefs::SetString("language", "english"));
    ASSERT_TRUE(Prefs::SetInt("volume", 4));
    Prefs::Close();

    std::string error;
    ASSERT_TRUE(Prefs::Open("file:" + path + "?mode=ro", &error)) << error;
    const ErrorCapture capture;
    EXPECT_FALSE(Prefs::SetString("language", "german"));
    EXPECT_FALSE(Prefs::SetInt("volume", 9));
    EXPECT_FALSE(Prefs::DeleteKey("volume"));
    EXPECT_FALSE(Prefs::DeleteAll());
    EXPECT_EQ(Prefs::GetString("language"), "english");
    EXPECT_EQ(Prefs::GetInt("volume"), 4);
    ASSERT_EQ(capture.errors.size(), 4u);
    EXPECT_NE(capture.errors[0].find("language"), std::string::npos) << capture.errors[0];
    EXPECT_NE(capture.errors[1].find("volume"), std::string::npos) << capture.errors[1];
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("language"), "english");
    Prefs::Close();
}

TEST(PrefsFileTest, UnusablePathFailsNamingItAndKeepsOpenDatabase) {
    const TempDir dir;
    ASSERT_TRUE(Prefs::Open(":memory:"));
    Prefs::SetInt("kept", 1);

    for (const std::string& path : {dir.File("missing-folder/prefs.db"), dir.File("")}) {
        std::string error;
        EXPECT_FALSE(Prefs::Open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    Prefs::Close();
}

TEST(PrefsFileTest, ClosedStoreGivesDefaultsAndRefusesWrites) {
    Prefs::Close();
    const ErrorCapture capture;
    EXPECT_EQ(Prefs::GetInt("volume", 6), 6);
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_FALSE(Prefs::SetInt("volume", 1));
    EXPECT_FALSE(Prefs::SetString("name", "x"));
    EXPECT_EQ(capture.errors.size(), 2u);
}

}  // namespace
}  // namespace engine
