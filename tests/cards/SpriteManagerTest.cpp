// The artwork cache: one lookup per card name through the three class folders, kept until the
// scene flow empties it.
#include <gtest/gtest.h>

#include "BareEngine.hpp"
#include "TempDir.hpp"

#include <filesystem>
#include <fstream>

#include "cards/DeckCatalogue.hpp"
#include "cards/SpriteManager.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {
namespace fs = std::filesystem;

// The head of a PNG file: enough for the engine to read its size.
void WritePng(const fs::path& file, int width, int height) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // Each size goes out as four bytes, highest first, as PNG requires: 20 becomes 0, 0, 0, 20.
    // The file ends there, so it serves tests that need the size and no pixels.
    for (const int v : {width, height})
        for (const int shift : {24, 16, 8, 0})
            out.put(static_cast<char>((v >> shift) & 0xff));
}

class SpriteManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartBareEngine();
        // Saved so that TearDown can put the folder back before the temporary one is destroyed
        // along with this object.
        previous = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(content.path.string());
        // Drops assets cached from the former content folder, which could otherwise answer a
        // lookup.
        engine::Resources::UnloadAll();
    }
    void TearDown() override {
        engine::Paths::SetContentDir(previous);
        engine::Resources::UnloadAll();
        test::StopBareEngine();
    }
    fs::path Art(const std::string& folder, const std::string& name) const {
        return content.path / "CardArtworks" / folder / (name + ".png");
    }

    test::TempDir content;
    std::string previous;
};

TEST_F(SpriteManagerTest, AnArtworkOnlyInThePaladinFolderIsFoundAndThenServedFromTheCache) {
    WritePng(Art("Paladin", "Dawn Oath"), 10, 20);
    SpriteManager& sprites = SpriteManager::Get();
    const engine::SpritePtr first = sprites.GetCardArtwork("Dawn Oath");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size.y, 20);
    ASSERT_EQ(sprites.spriteList.size(), 1u);
    // The recorded path is relative to the content folder and has no extension.
    EXPECT_EQ(sprites.spriteList[0].path, "CardArtworks/Paladin/Dawn Oath");

    // The file on disk now differs from the cached sprite, so getting the same pointer back shows
    // that it was not read again.
    WritePng(Art("Paladin", "Dawn Oath"), 30, 40);
    EXPECT_EQ(sprites.GetCardArtwork("Dawn Oath"), first);
    EXPECT_EQ(sprites.spriteList.size(), 1u);

    // The scene flow empties the cache; the next lookup reads the file again.
    DeckCatalogue().UnloadArtwork();
    EXPECT_TRUE(sprites.spriteDictionary.empty());
    EXPECT_TRUE(sprites.spriteList.empty());
    const engine::SpritePtr reloaded = sprites.GetCardArtwork("Dawn Oath");
    ASSERT_NE(reloaded, nullptr);
    // Height 40 and not 20 shows that the rewritten file was read.
    EXPECT_EQ(reloaded->size.y, 40);
}

TEST_F(SpriteManagerTest, AMissingArtworkIsLookedUpOnceUntilTheCacheEmpties) {
    SpriteManager& sprites = SpriteManager::Get();
    // The failed lookup is remembered as well: the file written next stays unseen until UnloadAll,
    // so artwork added while running needs that call.
    EXPECT_EQ(sprites.GetCardArtwork("Rend"), nullptr);
    WritePng(Art("Warrior", "Rend"), 8, 8);
    EXPECT_EQ(sprites.GetCardArtwork("Rend"), nullptr);
    sprites.UnloadAll();
    EXPECT_NE(sprites.GetCardArtwork("Rend"), nullptr);
}

TEST_F(SpriteManagerTest, TheWarriorFolderComesFirst) {
    // The Warlock file is written first and the widths differ, so width 7 can come just from the
    // Warrior folder and not from the order of writing.
    WritePng(Art("Warlock", "Twin"), 5, 5);
    WritePng(Art("Warrior", "Twin"), 7, 7);
    const engine::SpritePtr art = SpriteManager::Get().GetCardArtwork("Twin");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->size.x, 7);
}

}  // namespace
}  // namespace mb
