/*
 * Checks what Device tells the game about the machine and does on its behalf: language, device id,
 * web addresses, time, clipboard, screenshots and build facts. Device, Paths and Log keep static
 * state, so the DeviceTest fixture resets Device, moves the data folder to a temporary one and
 * collects log texts, then restores it all. Tests install their own hooks and overrides to see
 * what Device passes on. The language tests work on environment variables instead, which ScopedEnv
 * puts back.
 */
#include "engine/Device.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using mb::test::TempDir;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable and an empty string sets it to empty, which the language
    // tests need to tell apart. The old value is copied before the change, as the pointer from
    // getenv may not survive it. name is kept as a bare pointer, so it must outlive the object;
    // string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after another test had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // Empty means that the variable was not set at all, in which case the destructor removes it
    // again.
    std::optional<std::string> old_;
};

// Reads the file byte for byte, so a trailing newline counts in comparisons. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::Reset();
        oldDataDir_ = Paths::DataDir();
        Paths::SetDataDir(dir.path.string());
        // Debug messages are left out, so tests can count the messages that matter, such as one
        // for each refused address.
        hook_ = Log::AddHook([this](const LogMessage& m) {
            if (m.kind != LogKind::DEBUG) logged.push_back(m.text);
        });
        Log::SetEcho(false);
    }
    void TearDown() override {
        // Goes before the other steps, so that nothing they log reaches a fixture that is being
        // taken down.
        Log::RemoveHook(hook_);
        Log::SetEcho(true);
        Paths::SetDataDir(oldDataDir_);
        // Tests leave hooks installed that refer to their own local variables. This Reset keeps
        // those from being called once the test is over.
        Device::Reset();
    }

    // The data folder during a test. TearDown runs before members are destroyed, so Paths has left
    // this folder by the time it goes away.
    TempDir dir;
    std::vector<std::string> logged;

private:
    std::string oldDataDir_;
    int hook_ = 0;
};

TEST(DeviceLanguage, FromLocaleStrings) {
    // Encoding and modifier suffixes do not matter, and neither does case: it_IT@euro is italian
    // and KO_kr is korean. The region decides between the two Chinese scripts, with a bare zh
    // counting as simplified. A language name such as english is not a locale, so it gives
    // unknown.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de_DE.UTF-8", "german"},
        {"en_US", "english"},
        {"en_GB.ISO-8859-1", "english"},
        {"fr", "french"},
        {"pt_BR", "portuguese"},
        {"zh_CN.UTF-8", "chinesesimplified"},
        {"zh", "chinesesimplified"},
        {"zh_TW", "chinesetraditional"},
        {"zh_HK.UTF-8", "chinesetraditional"},
        {"zh-Hant", "chinesetraditional"},
        {"es", "spanish"},
        {"hi_IN", "hindi"},
        {"ru_RU", "russian"},
        {"it_IT@euro", "italian"},
        {"ja_JP.eucJP", "japanese"},
        {"KO_kr", "korean"},
        {"tr_TR", "turkish"},
        {"pl_PL", "polish"},
        {"nb_NO", "norwegian"},
        {"C", "unknown"},
        {"C.UTF-8", "unknown"},
        {"POSIX", "unknown"},
        {"", "unknown"},
        {"xx_YY", "unknown"},
        {"english", "unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
}

TEST(DeviceLanguage, LcAllThenLcMessagesThenLang) {
    struct Case {
        const char *all, *messages, *lang, *expected;
    };
    // An empty LC_ALL is passed over as if it were unset, so de_DE decides. C is a real setting
    // and ends the search, giving unknown although LC_MESSAGES names German.
    const Case cases[] = {
        {"ja_JP.UTF-8", "de_DE", "fr_FR", "japanese"}, {"", "de_DE", "fr_FR", "german"},
        {nullptr, nullptr, "fr_FR", "french"},         {"C", "de_DE", "fr_FR", "unknown"},
        {nullptr, nullptr, nullptr, "unknown"},
    };
    for (const Case& c : cases) {
        // All three live until the end of the pass, so each case starts from the original
        // environment.
        const ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(Device::SystemLanguage(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The override must win even over LC_ALL, and clearing it must bring the environment's answer
    // back.
    const ScopedEnv all("LC_ALL", "ja_JP");
    Device::SetSystemLanguageOverride("korean");
    EXPECT_EQ(Device::SystemLanguage(), "korean");
    Device::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::SystemLanguage(), "japanese");
}

TEST_F(DeviceTest, DeviceIdIsMadeOnceAndReadBack) {
    const std::string id = Device::DeviceId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(Device::DeviceId(), id);
    EXPECT_EQ(ReadFile(dir.path / "device-id"), id + "\n");

    // Stands in for a restart: after it, the same id can only come from the file.
    Device::Reset();
    EXPECT_EQ(Device::DeviceId(), id) << "a fresh start reads the kept id";

    const TempDir other;
    // No Reset here: changing the folder alone must be enough to change the id, and going back
    // must find the first one again.
    Paths::SetDataDir(other.path.string());
    EXPECT_NE(Device::DeviceId(), id) << "each data folder has its own id";
    Paths::SetDataDir(dir.path.string());
    EXPECT_EQ(Device::DeviceId(), id);
}

TEST_F(DeviceTest, UnreadableDeviceIdFileIsReplaced) {
    const std::string kept = "0123456789abcdef0123456789abcdef";
    // The contents are empty, plain words, 31 digits, 34 digits, and 32 characters whose last one,
    // g, is not a hex digit. Each must be replaced by a new id, in memory and on disk.
    for (const std::string& contents : {std::string(), std::string("not an id"), kept.substr(1), kept + "00",
                                        std::string("0123456789abcdef0123456789abcdeg")}) {
        Device::Reset();
        { std::ofstream(dir.path / "device-id") << contents; }
        const std::string id = Device::DeviceId();
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << contents;
        EXPECT_NE(id, contents);
        EXPECT_EQ(ReadFile(dir.path / "device-id"), id + "\n") << contents;
    }
    // logged is not cleared between passes, so this asks for at least one message over the whole
    // loop.
    EXPECT_FALSE(logged.empty());

    Device::Reset();
    { std::ofstream(dir.path / "device-id") << kept; }
    EXPECT_EQ(Device::DeviceId(), kept) << "a valid id without a newline is kept as it is";
}

TEST_F(DeviceTest, OpenUrlPassesOnlyWebAddressesToTheOpener) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // An accepted address has http or https in any case, then two slashes and something after
    // them. A space or line break anywhere refuses the whole address.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://marrowbeck.example/news?id=3&x=y", true},
        {"http://localhost:8080/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"http://", false},
        {"https:/example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"httpx://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& [url, accepted] : cases) {
        logged.clear();
        EXPECT_EQ(Device::OpenUrl(url), accepted) << url;
        EXPECT_EQ(logged.size(), accepted ? 0u : 1u) << "refusals are logged: " << url;
        if (accepted) expected.push_back(url);
    }
    // Compares the whole list, which proves that refused addresses never reached the opener and
    // that accepted ones arrived unchanged and in order.
    EXPECT_EQ(opened, expected);

    // An exception from the opener must stay inside OpenUrl and come out as false with one log
    // message.
    Device::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no browser"); });
    logged.clear();
    EXPECT_FALSE(Device::OpenUrl("https://example.org"));
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(DeviceTest, UtcNowOverride) {
    const auto fixed = Device::Clock::time_point(std::chrono::seconds(1704164645));
    Device::SetUtcNowOverride(fixed);
    EXPECT_EQ(Device::UtcNow(), fixed);
    EXPECT_EQ(Device::UtcNowSeconds(), 1704164645);

    Device::SetUtcNowOverride(std::nullopt);
    // The two clocks are read at slightly different moments, so they are compared with some slack
    // instead of for equality.
    const auto lag = Device::Clock::now() - Device::UtcNow();
    EXPECT_LT(std::chrono::abs(lag), std::chrono::seconds(5));
}

TEST_F(DeviceTest, ClipboardUsesTheHooksOnceInstalled) {
    // Without hooks Device keeps the text itself. That copy is left alone while hooks are
    // installed, which is why seed 42 is back at the end, not the text set in between.
    Device::SetClipboard("seed 42");
    EXPECT_EQ(Device::GetClipboard(), "seed 42");

    std::string system = "from the system";
    Device::SetClipboardHooks([&](const std::string& text) { system = text; }, [&] { return system; });
    EXPECT_EQ(Device::GetClipboard(), "from the system");
    Device::SetClipboard("run code ✓");
    EXPECT_EQ(system, "run code ✓");

    Device::SetClipboardHooks(nullptr, nullptr);
    EXPECT_EQ(Device::GetClipboard(), "seed 42");
}

TEST_F(DeviceTest, CaptureScreenshotMakesTheFolderAndCallsTheHook) {
    EXPECT_FALSE(Device::CaptureScreenshot((dir.path / "shot.png").string())) << "no hook yet";

    std::vector<std::pair<std::string, int>> calls;
    Device::SetScreenshotHook([&](const std::string& path, int supersize) {
        calls.emplace_back(path, supersize);
        // Checked inside the hook, because the folders have to exist by the time the picture is
        // written and not just afterwards.
        EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
        return true;
    });
    const std::string path = (dir.path / "shots" / "today" / "fight.png").string();
    EXPECT_TRUE(Device::CaptureScreenshot(path, 2));
    EXPECT_TRUE(Device::CaptureScreenshot(path, 0));
    // A supersize of 0 is raised to 1 before the hook sees it, while 2 is passed on as it is.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>>{{path, 2}, {path, 1}}));
}

TEST(DeviceFacts, VersionAndIdentity) {
    EXPECT_EQ(Device::AppVersion(), MARROWBECK_VERSION);
    // Accepts numbers joined by dots, such as 1 or 1.2.3, and refuses any suffix such as 1.2-beta.
    EXPECT_TRUE(std::regex_match(Device::AppVersion(), std::regex("[0-9]+(\\.[0-9]+)*")))
        << Device::AppVersion();
    EXPECT_EQ(Device::AppIdentifier(), "com.marrowbeck.game");
    EXPECT_EQ(Device::PlatformName(), "Desktop");
}

}  // namespace
}  // namespace engine
