// The icon path rule on a small content folder: which templates want a picture, what counts as
// missing, and the one warning that names it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "core/IconArt.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {

// Builds a tiny content folder on disk and runs the icon lookup against it, so each outcome has
// one known file behind it. FromTemplates turns template files into expected names, Missing
// compares these with the icon folder, and LogMissing reports the result through the log. The
// folder is a member, so it still exists while TearDown switches the content folder back.
class IconLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(content.path.string());
        engine::Resources::UnloadAll();
        // Two relics have only letters and one names its own image. Of the first two, only ANVIL
        // gets a picture, which leaves BELL missing.
        Write("Relics/ANVIL.json", R"({"type": "ANVIL", "icon": {"glyph": "An"}})");
        Write("Relics/BELL.json", R"({"type": "BELL", "icon": {"glyph": "Be"}})");
        Write("Relics/CROWN.json", R"({"type": "CROWN", "icon": {"image": "Art/Crown"}})");
        Write("Icons/Relics/ANVIL.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"></svg>)");
        Write("Icons/Intents/ATTACK.png", "");
    }
    void TearDown() override {
        engine::Paths::SetContentDir(previous);
        engine::Resources::UnloadAll();
    }
    // Creates the folders on the way. The stream is a temporary, so the file is closed and
    // complete when the statement ends.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = content.path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    test::TempDir content;
    std::string previous;
};

TEST_F(IconLookupTest, ATemplateNamingItsOwnPictureWantsNoneFromTheIconFolder) {
    // CROWN names an image of its own and drops out, though that image does not exist in this
    // folder.
    const IconArt::Expected relics = IconArt::FromTemplates("Relics");
    EXPECT_EQ(relics.folder, "Relics");
    EXPECT_EQ(relics.names, (std::vector<std::string>{"ANVIL", "BELL"}));
}

TEST_F(IconLookupTest, MissingListsWhatHasNoReadablePictureInOrder) {
    // The PNG is empty: a picture whose header cannot be read is as good as none.
    const std::vector<IconArt::Expected> set{IconArt::FromTemplates("Relics"),
                                             {"Intents", {"BUFF", "ATTACK"}}};
    // The order is that of the set and of the names within each folder: BUFF stays before ATTACK,
    // so nothing is sorted.
    EXPECT_EQ(IconArt::Missing(set),
              (std::vector<std::string>{"Relics/BELL", "Intents/BUFF", "Intents/ATTACK"}));
    ASSERT_TRUE(IconArt::Find("Relics", "ANVIL"));
    EXPECT_TRUE(IconArt::Find("Relics", "ANVIL")->vector);
    // The path would lead back to the ANVIL file that exists, so a null result shows that the name
    // itself is refused.
    EXPECT_FALSE(IconArt::Find("Relics", "../Relics/ANVIL")) << "a name never leaves its folder";
}

TEST_F(IconLookupTest, OneWarningNamesEveryMissingPictureAndAWholeSetSaysNothing) {
    std::vector<std::string> lines;
    // The hook writes into a local list by reference, so it has to be removed before the test
    // ends.
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) { lines.push_back(m.text); });
    IconArt::LogMissing({IconArt::FromTemplates("Relics"), {"Intents", {"BUFF"}}});
    // ANVIL has its picture, so this call must add no line; the count of one below covers both
    // calls.
    IconArt::LogMissing({{"Relics", {"ANVIL"}}});
    engine::Log::RemoveHook(hook);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2 icon(s)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Icons/Relics/BELL"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Icons/Intents/BUFF"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace mb
