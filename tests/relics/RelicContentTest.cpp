/*
 * Loads the relic and curse content under MARROWBECK_CONTENT_DIR and checks rules that the game's
 * logic leans on: the number of templates, counters that start at zero, and at least four boss
 * relics for each of three classes. The fixture redirects the content directory and drops cached
 * resources before the bare engine starts. Each test then builds the tables it needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "BareEngine.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"

namespace mb {
namespace {

// The game's own relic and curse files, read by the loaders the game uses.
class RelicContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Resources::UnloadAll();
        test::StartBareEngine();
    }
    // The relic tables are static and would outlive the fixture, so they are emptied by hand.
    void TearDown() override {
        Relic::relicDictionary.clear();
        Relic::availableRelics.clear();
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }
    std::string previousContent;
};

TEST_F(RelicContentTest, EveryRelicKindButNullHasOneTemplateStartingAtZero) {
    ASSERT_NO_THROW(Relic::InitializeDictionary());
    // The null kind has a name but no template, so one more kind without a file makes the size
    // fall short.
    EXPECT_EQ(Relic::relicDictionary.size(), relicTypeNames.size() - 1);
    for (const auto& [type, relic] : Relic::relicDictionary)
        // A saved 0 comes back as the template's X, so any other start would re-arm spent relics.
        EXPECT_EQ(relic->X, 0) << relicTypeNames.MemberName(type);
}

TEST_F(RelicContentTest, EachClassHasEnoughBossRelicsForTheBossChoice) {
    Relic::InitializeDictionary();
    Relic::InitializeAvailableRelicLists();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* saves = managers->AddComponent<SaveLoadManager>();
    for (const int playerClass :
         {Stored(PlayerClass::WARRIOR), Stored(PlayerClass::WARLOCK), Stored(PlayerClass::PALADIN)}) {
        // The class filter reads the run record, so writing this field switches class without
        // refilling the pool.
        saves->gameData.playerClass = playerClass;
        int bosses = 0;
        for (const Relic::Type type : Relic::GetClassRelics())
            if (Relic::IsBoss(type)) ++bosses;
        EXPECT_GE(bosses, 4) << "class " << playerClass;
    }
}

TEST_F(RelicContentTest, EveryCurseKindHasItsTemplateStartingAtZero) {
    // The index doubles as the enum value, so a newly named curse is covered without a change
    // here.
    for (size_t i = 0; i < curseTypeNames.size(); ++i) {
        const auto type = static_cast<Curse::Type>(i);
        ASSERT_NO_THROW(Curse::GetTemplate(type)) << curseTypeNames[i];
        EXPECT_EQ(Curse::GetTemplate(type).X, 0) << curseTypeNames[i];
    }
}

}  // namespace
}  // namespace mb
