/*
 * Tests how settings, player, run, owned cards, achievements and tutorial state are loaded from
 * and saved to a key-value store, mostly as JSON text. The fixture opens an in-memory store, puts
 * hook functions in place of the game's subsystems and builds a scene with the random and save
 * managers. A test then prepares stored text or hooks, calls a load or save, and compares the
 * memory, the stored text and the log. Later tests swap in stores that refuse writes, are locked
 * or are damaged; they close the default store first and open it again at the end. Two rules run
 * through them: unreadable data is not lost, and a save stores its records together or not at all.
 */
#include "core/SaveLoadManager.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include "BareEngine.hpp"
#include "SaveSeams.hpp"
#include "Seams.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreFaults.hpp"
#include "TempDir.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"

namespace mb {
namespace {

using engine::Prefs;

// The order a new manager starts with. Comparing with it tells whether the first-launch shuffle
// has run, and visual seeds are taken from it by position: 0 gives 2, 4 gives 9 and 25, the last,
// gives 53.
const std::vector<int> UNSHUFFLED_SEEDS = {2,  3,  5,  6,  9,  10, 11, 12, 13, 14, 15, 19, 20,
                                           25, 26, 27, 28, 35, 38, 39, 40, 49, 50, 51, 52, 53};

using mb::test::TempDir;

// The base scene's SaveLoadManager and RandomManager on an in-memory store, a stand-in
// MasterManager that runs no start-up, and the log collected off the console.
class SaveLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before the store is opened, so that messages from opening it are collected too.
        // The hook refers to this fixture, so TearDown has to remove it.
        logHook = engine::Log::AddHook([this](const engine::LogMessage& m) { logs.push_back(m); });
        engine::Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(":memory:"));
        // A fixed seed, so that shuffles and map seeds do not change from one run of the tests to
        // the next.
        engine::Random::InitState(1234);
        seams = {};
        // Installed once here, yet tests assign hooks later and expect them to be called, so the
        // installed seams have to go on reading this object. A hook left unset stands for a
        // subsystem that is not running.
        seams.Install();
        // The singleton points at a member of the fixture, not at a component of the scene, so
        // TearDown has to clear it before the fixture goes.
        MasterManager::instance = &master;
        StartBaseScene();
    }
    void TearDown() override {
        MasterManager::instance = nullptr;
        mb::test::ResetSeams();
        mb::test::StopBareEngine();
        Prefs::Close();
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
    }

    // A new launch: the base scene built again from nothing.
    void StartBaseScene() {
        // Replaces both manager pointers, so a pointer taken before this call must not be used
        // after it. The store is left alone, which is what makes the call a new launch on the same
        // data.
        mb::test::StartBareEngine();
        engine::GameObject* object = engine::GameObject::Create("Managers");
        random = object->AddComponent<RandomManager>();
        manager = object->AddComponent<SaveLoadManager>();
    }

    // Writes the marker a first launch leaves behind. With it in place, LoadPlayerData keeps the
    // store instead of wiping it and leaves the seed list in order.
    static void MarkStore() { Prefs::SetString("resetVersion", "beta8"); }
    // An absent key reads as empty text, so a comparison with "" cannot tell a deleted record from
    // one stored empty.
    static std::string StoredText(std::string_view key) { return Prefs::GetString(key); }

    // Kind and text have to match in the same message. Tests with several cases clear the log
    // first, so that a message from an earlier case cannot satisfy a later one.
    bool Logged(engine::LogKind kind, std::string_view part) const {
        return std::any_of(logs.begin(), logs.end(), [&](const engine::LogMessage& m) {
            return m.kind == kind && m.text.find(part) != std::string::npos;
        });
    }

    MasterManager master;
    mb::test::SaveSeams seams;
    RandomManager* random = nullptr;
    SaveLoadManager* manager = nullptr;
    std::vector<engine::LogMessage> logs;
    int logHook = 0;
};

TEST_F(SaveLoadManagerTest, CreationSetsInstanceAndTheSeedListInOrder) {
    EXPECT_EQ(SaveLoadManager::instance.get(), manager);
    EXPECT_EQ(manager->mapSeedList, UNSHUFFLED_SEEDS);
}

TEST_F(SaveLoadManagerTest, FirstLaunchWipesTheStoreShufflesAndMarks) {
    // A missing marker, an older one and one in the wrong case all count as a first launch: the
    // comparison is exact.
    for (const char* marker : {"", "beta7", "BETA8"}) {
        // The pass before left the seed list shuffled and the marker written. The new scene
        // restores the list, and DeleteAll removes the marker.
        StartBaseScene();
        Prefs::DeleteAll();
        if (*marker) Prefs::SetString("resetVersion", marker);
        Prefs::SetString("playerData", R"({"level":9})");
        Prefs::SetString("gameData", R"({"gold":5})");
        Prefs::SetInt("tutorialState", 0);
        // Set in memory only. The wipe happens in LoadPlayerData, after the settings are in use,
        // so the language would be lost if they were not written back.
        manager->settingsSaveData.languageString = "english";

        manager->LoadPlayerData();

        EXPECT_EQ(StoredText("resetVersion"), "beta8") << marker;
        EXPECT_EQ(StoredText("gameData"), "") << marker;
        EXPECT_EQ(StoredText("playerData"), "") << marker;  // the fresh record is not written here
        // The default of -1 tells a deleted key from the 0 stored above.
        EXPECT_EQ(Prefs::GetInt("tutorialState", -1), -1) << marker;
        // The settings in use this launch are written back after the wipe.
        EXPECT_EQ(StoredText("settingsData"), engine::WriteJson(manager->settingsSaveData.ToJson()));

        // The sorted copy shows that the shuffle lost and doubled no seed; the check on the list
        // itself shows that the order did change.
        std::vector<int> sorted = manager->mapSeedList;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, UNSHUFFLED_SEEDS) << marker;
        EXPECT_NE(manager->mapSeedList, UNSHUFFLED_SEEDS) << marker;

        const PlayerData& p = manager->playerData;
        EXPECT_EQ(p.level, 1);
        EXPECT_EQ(p.warlockLevel, 1);
        EXPECT_EQ(p.paladinLevel, 1);
        // A fresh player is at level 1 in the three classes, so there are no earlier levels to pay
        // for: the award counts as made, with 0 points.
        EXPECT_TRUE(p.initialUpgradePointsAwarded);
        EXPECT_EQ(p.availableUpgradePoints, 0);
        EXPECT_EQ(p.dailyChallengeDifficulties, std::vector<int>(21, 0));
        // std::stof reads only the leading number, so a version text such as 1.2.3 would be kept
        // as 1.2.
        EXPECT_EQ(p.installVersion, std::stof(engine::Device::AppVersion()));
        EXPECT_EQ(p.timeCapsuleRelicType, Stored(RelicType::NONE));
    }
}

TEST_F(SaveLoadManagerTest, MarkedStoreIsKeptAndTheSeedListStaysInOrder) {
    MarkStore();
    // The load must leave this text untouched; an unmarked store would have lost it.
    Prefs::SetString("gameData", R"({"gold":5})");
    manager->LoadPlayerData();
    EXPECT_EQ(StoredText("gameData"), R"({"gold":5})");
    EXPECT_EQ(manager->mapSeedList, UNSHUFFLED_SEEDS);
}

TEST_F(SaveLoadManagerTest, UpgradePointsForEarlierLevelsAreGrantedOnceAndWrittenAtOnce) {
    // Points are the levels above 1, summed over the three classes: levels 5, 3 and 1 give 4 + 2 +
    // 0 = 6. The sum replaces the stored points, so the 4 in the second case does not make 10. A
    // flag already true keeps the stored 2. Three levels of 2147483647 would add up to more than
    // an int holds, so the result stops at the largest int.
    const struct {
        const char* stored;
        int points;
        bool rewritten;
    } cases[] = {
        {R"({"level":5,"warlockLevel":3,"paladinLevel":1})", 6, true},
        {R"({"level":5,"warlockLevel":3,"paladinLevel":1,"availableUpgradePoints":4,"initialUpgradePointsAwarded":false})",
         6, true},
        {R"({"level":5,"warlockLevel":3,"paladinLevel":1,"availableUpgradePoints":2,"initialUpgradePointsAwarded":true})",
         2, false},
        // Each level counts as at least 1, as a stored 0 reads as 1: never negative points.
        {R"({"level":0,"warlockLevel":0,"paladinLevel":0})", 0, true},
        {R"({"level":4,"warlockLevel":0,"paladinLevel":-7})", 3, true},
        {R"({"level":2147483647,"warlockLevel":2147483647,"paladinLevel":2147483647})", 2147483647, true},
    };
    for (const auto& c : cases) {
        // Without the marker the load would wipe the record this case is about.
        MarkStore();
        Prefs::SetString("playerData", c.stored);
        manager->LoadPlayerData();
        EXPECT_EQ(manager->playerData.availableUpgradePoints, c.points) << c.stored;
        EXPECT_TRUE(manager->playerData.initialUpgradePointsAwarded) << c.stored;
        const std::string after = StoredText("playerData");
        if (c.rewritten) {
            // Read back from the store, not from memory: if the grant were not written at once, a
            // launch that ended early would leave the flag unset in the store.
            EXPECT_EQ(PlayerData::FromJson(*engine::ParseJson(after)).availableUpgradePoints, c.points);
            EXPECT_NE(after.find(R"("initialUpgradePointsAwarded":true)"), std::string::npos) << after;
        } else {
            // With the flag already set the load has nothing to write, so the text stays exactly
            // as it was stored.
            EXPECT_EQ(after, c.stored);
        }
        // The stored records leave this list out, so the load has to fill it to its full length of
        // 21 zeros.
        EXPECT_EQ(manager->playerData.dailyChallengeDifficulties, std::vector<int>(21, 0));
    }
}

TEST_F(SaveLoadManagerTest, VisualSeedWalksTheListAndWrapsAfterTheLast) {
    // Index 25 is the last position and steps back to 0. An index outside the list, such as 26 or
    // -3, is treated as 0: it returns the first seed, 2, and leaves 1 as the next index.
    const struct {
        int index;
        int value;
        int next;
    } cases[] = {{0, 2, 1}, {1, 3, 2}, {25, 53, 0}, {26, 2, 1}, {-3, 2, 1}};
    for (const auto& c : cases) {
        manager->playerData.visualSeedIndex = c.index;
        EXPECT_EQ(manager->GetNewVisualMapSeed(), c.value) << c.index;
        EXPECT_EQ(manager->playerData.visualSeedIndex, c.next) << c.index;
    }
}

TEST_F(SaveLoadManagerTest, ShuffleIsDrivenByTheSharedGenerator) {
    std::vector<int> a = UNSHUFFLED_SEEDS, b = UNSHUFFLED_SEEDS;
    // The same seed must give the same order and also leave the generator in the same state, so
    // both the source of the draws and their number are fixed.
    engine::Random::InitState(5);
    SaveLoadManager::Shuffle(a);
    const engine::RandomState afterA = engine::Random::GetState();
    engine::Random::InitState(5);
    SaveLoadManager::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(engine::Random::GetState(), afterA);

    // Lists with nothing to swap. Size 0 matters most, as an unsigned size minus 1 would wrap to a
    // huge loop bound.
    std::vector<int> empty, one{7};
    SaveLoadManager::Shuffle(empty);
    SaveLoadManager::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(SaveLoadManagerTest, AbsentRunIsCreatedAndWrittenWithThePlayerRecord) {
    // Marked, so that the player load leaves the seed list in order and the run's visual seed is
    // the first entry, 2.
    MarkStore();
    manager->LoadPlayerData();
    // A new run takes its difficulty from the settings, which is where the 3 in the expected text
    // comes from.
    manager->settingsSaveData.difficultyLevel = 3;
    std::vector<std::string> calls;
    seams.initializeEventDictionary = [&] { calls.push_back("dictionary"); };
    seams.initializeAvailableEventLists = [&] {
        calls.push_back("events");
        return std::vector<std::string>{"Shrine", "Well"};
    };
    // The map seed has to be the first number the load draws from the shared generator. The
    // expected value comes from a separate generator, which leaves the shared one unmoved; a draw
    // added ahead of the map seed would break the match.
    engine::Random::InitState(77);
    const int seed = engine::RandomGenerator(77).Range(0, 10000);

    manager->LoadGameData();

    // The event dictionary has to be set up before the lists of available events are asked for.
    EXPECT_EQ(calls, (std::vector<std::string>{"dictionary", "events"}));
    // Comparing the whole text fixes the key order and the difference between null and empty: the
    // relic list is null until a class sets it, while the card list is already an empty array.
    EXPECT_EQ(
        StoredText("gameData"),
        R"({"normalEncountersCount":[0,0,0],"eliteEncountersCount":[0,0,0],"eventEncountersCount":[0,0,0],)"
        R"("difficultyLevel":3,"difficultyLocked":false,"gameMode":0,"activeDailyChallengeIds":null,)"
        R"("playerClass":0,"currentAct":0,"currentHp":0,"maxHp":0,"gold":0,"maxEnergy":0,"drawCount":0,)"
        R"("isResurrected":false,"relicDataList":null,"baseLibraryCardList":[],)"
        R"("mapStateData":{"seed":)" +
            std::to_string(seed) +
            R"(,"visualSeed":2,"nodeIds":[]},)"
            R"("eventSaveData":{"availableEvents":["Shrine","Well"],"canMeetGondarf":false,"canMeetKnight":false},)"
            R"("curseDataList":[],"cardWeightDictionary":{},"buildCardDataList":[],"hasTimeCapsule":false})");
    // Taking the first visual seed moved the index from 0 to 1. The player record is stored along
    // with the run, so the next map does not get the same visual seed after a restart.
    EXPECT_EQ(PlayerData::FromJson(*engine::ParseJson(StoredText("playerData"))).visualSeedIndex, 1);
}

TEST_F(SaveLoadManagerTest, StoredRunGetsEmptyWeightsAndBuildsWhenTheyAreNull) {
    // The weights are null and the builds are missing; both come back as empty containers, while
    // the missing relic list stays absent. The filling is done in memory only, so the stored text
    // does not change.
    const std::string stored = R"({"gold":5,"cardWeightDictionary":null,"mapStateData":{"seed":8}})";
    Prefs::SetString("gameData", stored);
    manager->LoadGameData();
    EXPECT_EQ(manager->gameData.gold, 5);
    ASSERT_TRUE(manager->gameData.cardWeightDictionary.has_value());
    EXPECT_TRUE(manager->gameData.cardWeightDictionary->empty());
    ASSERT_TRUE(manager->gameData.buildCardDataList.has_value());
    EXPECT_FALSE(manager->gameData.relicDataList.has_value());
    EXPECT_EQ(manager->gameData.mapStateData->seed, 8);
    EXPECT_EQ(StoredText("gameData"), stored);
}

TEST_F(SaveLoadManagerTest, FreshSettingsAndAchievementsAreNotWrittenAtLoad) {
    seams.achievementTitles = [] { return std::vector<std::string>{"Slayer", "Hoarder"}; };
    size_t listSizeSeenByTable = 0;
    // Looks at the list through the singleton while the load is still running: a size of 2 shows
    // that the list was filled before the table is set up.
    seams.initializeAchievementDictionary = [&] {
        listSizeSeenByTable = SaveLoadManager::instance->achievementSaveDataList.size();
    };
    manager->LoadSettingsData();
    manager->LoadAchievementData();

    EXPECT_EQ(manager->settingsSaveData, SettingsSaveData(0, 0, 1, false));
    EXPECT_EQ(manager->achievementSaveDataList,
              (std::vector<AchievementSaveData>{{"Slayer", 0}, {"Hoarder", 0}}));
    EXPECT_EQ(listSizeSeenByTable, 2u);
    EXPECT_EQ(StoredText("settingsData"), "");
    EXPECT_EQ(StoredText("achievementData"), "");

    // A stored list is taken as it stands. Its title is not among those the hook gives, yet it is
    // kept, and the hook's two titles are not added.
    Prefs::SetString("achievementData", R"([{"title":"Erschlager","currentProgress":4}])");
    manager->LoadAchievementData();
    EXPECT_EQ(manager->achievementSaveDataList, (std::vector<AchievementSaveData>{{"Erschlager", 4}}));
}

TEST_F(SaveLoadManagerTest, StoredMusicOffMutesTheMusic) {
    // Only option 1 mutes. Empty text loads as fresh settings, whose music option is 0, so it does
    // not mute either.
    const struct {
        const char* stored;
        int mutes;
    } cases[] = {
        {R"({"musicOption":1})", 1}, {R"({"musicOption":0})", 0}, {R"({"musicOption":2})", 0}, {"", 0}};
    for (const auto& c : cases) {
        int mutes = 0;
        // The hook is replaced on each pass because it refers to that pass's own counter.
        seams.muteMusic = [&] { ++mutes; };
        Prefs::SetString("settingsData", c.stored);
        manager->LoadSettingsData();
        EXPECT_EQ(mutes, c.mutes) << c.stored;
    }
}

TEST_F(SaveLoadManagerTest, TutorialStateIsOneWhenAbsent) {
    manager->LoadTutorialState();
    EXPECT_EQ(manager->tutorialState, 1);
    // A stored 0 has to be told apart from a missing value, which reads as 1.
    Prefs::SetInt("tutorialState", 0);
    manager->LoadTutorialState();
    EXPECT_EQ(manager->tutorialState, 0);
}

TEST_F(SaveLoadManagerTest, FreshOwnedCardsSkipHandicapsAndAreWrittenAtOnce) {
    // The results show how the flags count: the first unlocks the card, the second overrules that,
    // as for Strike, and the third leaves the card out altogether, as for Burden.
    seams.cardDefinitions = [] {
        return std::vector<CardSummary>{{"Smite", true, false, false},
                                        {"Strike", true, true, false},
                                        {"Burden", true, false, true},
                                        {"Vow", false, false, false}};
    };
    const std::vector<CardData> owned = manager->LoadOwnedCardsData();
    EXPECT_EQ(owned, (std::vector<CardData>{{"Smite", true}, {"Strike", false}, {"Vow", false}}));
    // The returned list is also in the store straight after the load, without a separate save.
    EXPECT_EQ(
        StoredText("ownedCardsData"),
        R"({"cardDataList":[{"isBlocked":false,"isUpgraded":false,"cardName":"Smite","isUnlocked":true},)"
        R"({"isBlocked":false,"isUpgraded":false,"cardName":"Strike","isUnlocked":false},)"
        R"({"isBlocked":false,"isUpgraded":false,"cardName":"Vow","isUnlocked":false}]})");
}

TEST_F(SaveLoadManagerTest, StoredOwnedCardsGetNewCatalogueCardsAtTheEndWithoutAWrite) {
    const std::string stored =
        R"({"cardDataList":[{"isBlocked":true,"isUpgraded":true,"cardName":"Smite","isUnlocked":true},)"
        R"({"isBlocked":false,"isUpgraded":false,"cardName":"Retired","isUnlocked":true}]})";
    Prefs::SetString("ownedCardsData", stored);
    // The catalogue has Smite twice and the store once, and the result holds two: the stored one
    // and the catalogue's unlocked one at the end. The catalogue's locked Smite neither adds a
    // card nor locks the stored one.
    seams.catalogueCards = [] {
        return std::vector<CardSummary>{{"Vow", true, false, false},
                                        {"Smite", false, false, false},
                                        {"Strike", true, true, false},
                                        {"Smite", true, false, false}};
    };
    const std::vector<CardData> owned = manager->LoadOwnedCardsData();

    // The stored flags survive the merge. Retired, which the catalogue does not have, is kept as
    // well.
    CardData kept("Smite", true);
    kept.isBlocked = true;
    kept.isUpgraded = true;
    EXPECT_EQ(owned, (std::vector<CardData>{
                         kept, {"Retired", true}, {"Vow", true}, {"Strike", false}, {"Smite", true}}));
    // New cards are added in memory only; the store gets them with a later save.
    EXPECT_EQ(StoredText("ownedCardsData"), stored);
}

// Class assets in a content folder of the test's own.
class SaveLoadClassTest : public SaveLoadManagerTest {
protected:
    // The base part runs first and is undone last in TearDown. The content folder is switched only
    // once the three class files are in place.
    void SetUp() override {
        SaveLoadManagerTest::SetUp();
        std::filesystem::create_directories(content.path / "ClassProperties");
        const auto write = [&](const char* name, const char* text) {
            std::ofstream(content.path / "ClassProperties" / (std::string(name) + ".json")) << text;
        };
        // The three classes differ in health, gold and deck, so values taken from the wrong class
        // file would show.
        write(
            "WARRIOR",
            R"({"startingEnergy":3,"startingHP":80,"startingGold":99,"baseDrawCount":5,"startingCards":["Strike","Strike","Bash"]})");
        write(
            "WARLOCK",
            R"({"startingEnergy":3,"startingHP":65,"startingGold":120,"baseDrawCount":5,"startingCards":["Hex"]})");
        write(
            "PALADIN",
            R"({"startingEnergy":4,"startingHP":72,"startingGold":80,"baseDrawCount":4,"startingCards":["Smite","Ward"]})");
        // The content folder is a static setting shared by the whole test program, so the old one
        // is kept for TearDown to put back.
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(content.path.string());
    }
    void TearDown() override {
        // Loaded class assets are dropped before the folder is switched back, so that a later test
        // does not meet assets read from this folder.
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(previousContent);
        SaveLoadManagerTest::TearDown();
    }

    // Lives as long as the fixture and so outlasts TearDown: by the time it goes, the content path
    // points elsewhere again.
    TempDir content;
    std::string previousContent;
};

TEST_F(SaveLoadClassTest, ClassSetsStartingValuesRelicsAndDeck) {
    // WARLOCK gets no starting relic, but its list must be present and empty. An absent list would
    // not compare equal to the empty one given here.
    const struct {
        int playerClass;
        int hp;
        int energy;
        std::vector<RelicData> relics;
        std::vector<std::string> deck;
    } cases[] = {
        {Stored(PlayerClass::WARRIOR),
         80,
         3,
         {{Stored(RelicType::COGWHEEL), 0}},
         {"Strike", "Strike", "Bash"}},
        {Stored(PlayerClass::WARLOCK), 65, 3, {}, {"Hex"}},
        {Stored(PlayerClass::PALADIN),
         72,
         4,
         {{Stored(RelicType::HOLYSYMBOL), 0}, {Stored(RelicType::BOOKOFPRAYERS), 0}},
         {"Smite", "Ward"}},
    };
    for (const auto& c : cases) {
        // A new run for each class, so that relics and cards of the class before cannot carry
        // over.
        manager->gameData = GameData();
        manager->gameData.playerClass = c.playerClass;
        manager->InitializeClass();
        const GameData& g = manager->gameData;
        EXPECT_EQ(g.maxHp, c.hp) << c.playerClass;
        // A run starts at full health, so the same file value sets both the maximum and the
        // current health.
        EXPECT_EQ(g.currentHp, c.hp) << c.playerClass;
        EXPECT_EQ(g.maxEnergy, c.energy) << c.playerClass;
        EXPECT_EQ(g.relicDataList, c.relics) << c.playerClass;
        EXPECT_EQ(g.baseLibraryCardList, c.deck) << c.playerClass;
    }
    // A number that stands for no class is refused with an exception instead of starting a run
    // without health or a deck.
    manager->gameData.playerClass = 3;
    EXPECT_THROW(manager->InitializeClass(), std::invalid_argument);
}

TEST_F(SaveLoadClassTest, DailyCurseChallengeAddsSevenRelicsAfterTheClassRelics) {
    // The ids reach the run in the order held here, 5 before 3, without sorting.
    master.activeDailyChallengeIds = {5, 3};
    manager->gameData.playerClass = Stored(PlayerClass::WARRIOR);
    manager->gameData.gameMode = 1;
    manager->InitializeClass();
    // Has to follow InitializeClass, because it appends to the relic list and replaces the health
    // that the class has set: WARRIOR starts at 80 and ends at 1000.
    manager->InitializeGameMode();

    EXPECT_EQ(manager->gameData.activeDailyChallengeIds, (std::vector<int>{5, 3}));
    EXPECT_EQ(manager->gameData.currentHp, 1000);
    // The class's own COGWHEEL, stored as 25, stays first and seven more follow. Comparing JSON
    // also fixes the counters, which are 0 except for relic 64.
    EXPECT_EQ(
        engine::WriteJson(manager->gameData.ToJson()["relicDataList"]),
        R"([{"relicType":25,"X":0},{"relicType":52,"X":0},{"relicType":64,"X":1},{"relicType":59,"X":0},)"
        R"({"relicType":43,"X":0},{"relicType":51,"X":0},{"relicType":50,"X":0},{"relicType":49,"X":0}])");
}

TEST_F(SaveLoadClassTest, OtherModesAndChallengesAddNoRelics) {
    // Mode 0 ignores the challenge ids even though they include 3, and leaves the run's list
    // absent. Mode 1 stores 4 and 9, but these two change neither the relics nor WARLOCK's health
    // of 65.
    const struct {
        int gameMode;
        std::vector<int> ids;
        std::optional<std::vector<int>> stored;
    } cases[] = {{0, {3, 4}, std::nullopt}, {1, {4, 9}, std::vector<int>{4, 9}}};
    for (const auto& c : cases) {
        master.activeDailyChallengeIds = c.ids;
        manager->gameData = GameData();
        manager->gameData.playerClass = Stored(PlayerClass::WARLOCK);
        manager->gameData.gameMode = c.gameMode;
        manager->InitializeClass();
        manager->InitializeGameMode();
        EXPECT_EQ(manager->gameData.activeDailyChallengeIds, c.stored);
        EXPECT_TRUE(manager->gameData.relicDataList->empty());
        EXPECT_EQ(manager->gameData.currentHp, 65);
    }
}

TEST_F(SaveLoadManagerTest, RunSaveSnapshotsEverySubsystemInOrder) {
    // Each reading hook adds its name here, so the list gives both the order of the calls and the
    // fact that each was made once.
    std::vector<std::string> calls;
    std::vector<std::pair<size_t, int>> counterWrites;
    auto& h = seams;
    h.playerStats = [&] {
        calls.push_back("player");
        // Five different numbers, so that two swapped fields would show. They arrive as maximum
        // energy, maximum health, current health, gold and draw count.
        return LivePlayerStats{4, 75, 33, 210, 6};
    };
    h.encounterAct = [&] {
        calls.push_back("act");
        return std::optional<int>(2);
    };
    h.playerRelics = [&] {
        calls.push_back("relics");
        return std::vector<RelicData>{
            {Stored(RelicType::COGWHEEL), 0}, {Stored(RelicType::CURSEDCHEST), 3}, {8, 2}};
    };
    // Records writes to the live relics. Of the three relics only CURSEDCHEST, at index 1, has its
    // counter reset to 0, both there and in the stored run; relic 8 keeps its 2.
    h.setPlayerRelicCounter = [&](size_t index, int x) { counterWrites.emplace_back(index, x); };
    h.playerCurses = [&] {
        calls.push_back("curses");
        return std::vector<CurseData>{{3, 0}};
    };
    h.deckCardNames = [&] {
        calls.push_back("deck");
        return std::optional<std::vector<std::string>>({"Strike", "Bash"});
    };
    h.ownedCards = [&] {
        calls.push_back("owned");
        return std::optional<std::vector<CardData>>({{"Bash", true}});
    };
    h.availableEvents = [&] {
        calls.push_back("events");
        return std::vector<std::string>{"Well"};
    };
    h.achievementProgress = [&] {
        calls.push_back("achievements");
        return std::vector<AchievementSaveData>{{"Slayer", 7}};
    };
    // A state other than 0, so that the save has something to change: it sets the state to 0 and
    // writes it.
    manager->tutorialState = 2;

    manager->SaveGameData();

    EXPECT_EQ(calls, (std::vector<std::string>{"player", "act", "relics", "curses", "deck", "owned", "events",
                                               "achievements"}));
    EXPECT_EQ(counterWrites, (std::vector<std::pair<size_t, int>>{{1, 0}}));
    const GameData stored = GameData::FromJson(*engine::ParseJson(StoredText("gameData")));
    // Reading the stored text back must give the run in memory, so nothing in the snapshot is lost
    // on its way through JSON. The checks that follow tie single fields to the hooks they came
    // from.
    EXPECT_EQ(stored, manager->gameData);
    EXPECT_EQ(stored.maxEnergy, 4);
    EXPECT_EQ(stored.maxHp, 75);
    EXPECT_EQ(stored.currentHp, 33);
    EXPECT_EQ(stored.gold, 210);
    EXPECT_EQ(stored.drawCount, 6);
    EXPECT_EQ(stored.currentAct, 2);
    EXPECT_EQ(stored.relicDataList,
              (std::vector<RelicData>{
                  {Stored(RelicType::COGWHEEL), 0}, {Stored(RelicType::CURSEDCHEST), 0}, {8, 2}}));
    EXPECT_EQ(stored.curseDataList, (std::vector<CurseData>{{3, 0}}));
    EXPECT_EQ(stored.baseLibraryCardList, (std::vector<std::string>{"Strike", "Bash"}));
    EXPECT_EQ(stored.eventSaveData->availableEvents, std::vector<std::string>{"Well"});
    EXPECT_EQ(
        StoredText("ownedCardsData"),
        R"({"cardDataList":[{"isBlocked":false,"isUpgraded":false,"cardName":"Bash","isUnlocked":true}]})");
    EXPECT_EQ(StoredText("achievementData"), R"([{"title":"Slayer","currentProgress":7}])");
    EXPECT_EQ(manager->tutorialState, 0);
    EXPECT_EQ(Prefs::GetInt("tutorialState", -1), 0);
    EXPECT_EQ(StoredText("playerData"), engine::WriteJson(manager->playerData.ToJson()));
}

// Subsystems that are not running must not have their parts of the run wiped by a save.
TEST_F(SaveLoadManagerTest, RunSaveWithoutSubsystemsKeepsWhatItCannotSee) {
    // No hooks are set in this test. Relics and deck have to come from what the run already holds,
    // and achievements from the list in memory.
    manager->gameData.relicDataList = std::vector<RelicData>{{8, 1}};
    manager->gameData.baseLibraryCardList = std::vector<std::string>{"Hex"};
    manager->achievementSaveDataList = {{"Slayer", 2}};
    // Owned cards are not kept in a member the save could fall back on here, so their stored text
    // has to stay as it is.
    Prefs::SetString("ownedCardsData", R"({"cardDataList":[]})");
    // The state is already 0, so the save has nothing to change and must leave the 5 under the key
    // alone.
    manager->tutorialState = 0;
    Prefs::SetInt("tutorialState", 5);

    manager->SaveGameData();

    const GameData stored = GameData::FromJson(*engine::ParseJson(StoredText("gameData")));
    EXPECT_EQ(stored.relicDataList, (std::vector<RelicData>{{8, 1}}));
    EXPECT_EQ(stored.baseLibraryCardList, std::vector<std::string>{"Hex"});
    EXPECT_EQ(StoredText("ownedCardsData"), R"({"cardDataList":[]})");
    EXPECT_EQ(StoredText("achievementData"), R"([{"title":"Slayer","currentProgress":2}])");
    EXPECT_EQ(Prefs::GetInt("tutorialState"), 5);
}

TEST_F(SaveLoadManagerTest, DeckWithoutARunDeckStoresAnEmptyList) {
    manager->gameData.baseLibraryCardList = std::vector<std::string>{"Hex"};
    // A deck that is present but empty is an answer and replaces Hex. A missing deck, as in the
    // test without subsystems, keeps the old list.
    seams.deckCardNames = [] { return std::optional<std::vector<std::string>>(std::vector<std::string>{}); };
    manager->SaveGameData();
    EXPECT_EQ(manager->gameData.baseLibraryCardList, std::vector<std::string>{});
}

// Each save adds the time since the previous count, not since the run started.
TEST_F(SaveLoadManagerTest, PlayTimeIsCountedOnce) {
    // The first save adds 100 - 0 and the second 200 - 100, which makes 200. Counting from the
    // start on each save would give 100 + 200 = 300.
    master.startingTime = 0;
    engine::Time::time = 100;
    manager->SaveGameData();
    engine::Time::time = 200;
    manager->SaveGameData();
    EXPECT_EQ(manager->playerData.timeElapsed, 200.0f);
    EXPECT_NE(StoredText("playerData").find(R"("timeElapsed":200.0)"), std::string::npos);

    // A run continued later restamps the starting time; the gap between runs is not play time.
    master.startingTime = 500;
    // Only 550 - 500 = 50 is added to the 200 counted so far. Counting from the last save at 200
    // would have added 350.
    engine::Time::time = 550;
    manager->SaveGameData();
    EXPECT_EQ(manager->playerData.timeElapsed, 250.0f);
}

TEST_F(SaveLoadManagerTest, UnreadableStoredTextIsKeptAsideAndAFreshRecordIsUsed) {
    MarkStore();
    SaveLoadManager* m = manager;
    // The texts fail in different ways: cut-off JSON, a valid null, bytes that are no JSON, and
    // valid JSON of the wrong outer kind, such as an array where an object is needed.
    const struct {
        const char* key;
        const char* text;
        std::function<void()> load;
        // Looks at the record in memory after the load. For owned cards it is always true, since
        // that load returns its list; the stored text is checked after the loop instead.
        std::function<bool()> isFresh;
    } cases[] = {
        {"settingsData", R"({"soundOption":1,)", [m] { m->LoadSettingsData(); },
         [m] { return m->settingsSaveData == SettingsSaveData(0, 0, 1, false); }},
        {"playerData", "null", [m] { m->LoadPlayerData(); }, [m] { return m->playerData.level == 1; }},
        {"gameData", "\x01garbage", [m] { m->LoadGameData(); },
         [m] { return m->gameData.mapStateData.has_value() && !m->gameData.difficultyLocked; }},
        {"ownedCardsData", "[]", [m] { m->LoadOwnedCardsData(); }, [] { return true; }},
        {"achievementData", R"({"title":"Slayer"})", [m] { m->LoadAchievementData(); },
         [m] { return m->achievementSaveDataList.empty(); }},
    };
    for (const auto& c : cases) {
        logs.clear();
        Prefs::SetString(c.key, c.text);
        ASSERT_NO_THROW(c.load()) << c.key;
        EXPECT_TRUE(c.isFresh()) << c.key;
        // The copy must be the original text character for character, under the same key with the
        // suffix added.
        EXPECT_EQ(StoredText(std::string(c.key) + "_unreadable"), c.text) << c.key;
        EXPECT_TRUE(Logged(engine::LogKind::EXCEPTION, c.key)) << c.key;
    }
    // The loads that build and write a fresh record replace the text only after it was kept.
    EXPECT_EQ(StoredText("gameData").rfind(R"({"normalEncountersCount":[0,0,0])", 0), 0u);
    EXPECT_EQ(StoredText("ownedCardsData"), R"({"cardDataList":[]})");
}

TEST_F(SaveLoadManagerTest, GameOverPicksTheTimeCapsuleRelicFromTheLootStream) {
    random->InitializeFromSeed(41);
    // Stream 2 is the one the pick draws from. Stream 0 is watched to show that another stream is
    // not moved by it.
    const engine::RandomState lootBefore = random->randomStateList[2];
    const engine::RandomState drawBefore = random->randomStateList[0];
    // Of the four relics held, COGWHEEL and the capsule itself cannot be picked, which leaves 8
    // and 13. The draw is Range(0, 2) with the upper bound left out, so it gives index 0 or 1.
    const int expectedIndex = engine::RandomGenerator(lootBefore).Range(0, 2);
    const int expected = std::vector<int>{8, 13}[static_cast<size_t>(expectedIndex)];

    manager->gameData.hasTimeCapsule = true;
    seams.playerRelics = [] {
        return std::vector<RelicData>{
            {Stored(RelicType::COGWHEEL), 0}, {8, 1}, {Stored(RelicType::TIMECAPSULE), -1}, {13, 1}};
    };
    // Stored so that the empty text at the end shows the run record was removed, not merely never
    // written.
    Prefs::SetString("gameData", "{}");
    manager->ResetGameData();

    EXPECT_EQ(manager->playerData.timeCapsuleRelicType, expected);
    EXPECT_NE(random->randomStateList[2], lootBefore);
    EXPECT_EQ(random->randomStateList[0], drawBefore);
    EXPECT_EQ(PlayerData::FromJson(*engine::ParseJson(StoredText("playerData"))).timeCapsuleRelicType,
              expected);
    EXPECT_EQ(StoredText("gameData"), "");
}

TEST_F(SaveLoadManagerTest, GameOverWithoutACapsuleRelicStoresNone) {
    // The first case holds a relic that could be picked but has no capsule; the second has the
    // capsule but nothing to pick. Both must replace the earlier pick with NONE, or the old relic
    // would be handed on again.
    const struct {
        bool hasTimeCapsule;
        std::vector<RelicData> relics;
    } cases[] = {{false, {{8, 1}}},
                 {true, {{Stored(RelicType::COGWHEEL), 0}, {Stored(RelicType::TIMECAPSULE), -1}}}};
    for (const auto& c : cases) {
        manager->playerData.timeCapsuleRelicType = 8;  // picked by an earlier run
        manager->gameData.hasTimeCapsule = c.hasTimeCapsule;
        seams.playerRelics = [&] { return c.relics; };
        manager->ResetGameData();
        EXPECT_EQ(manager->playerData.timeCapsuleRelicType, Stored(RelicType::NONE)) << c.hasTimeCapsule;
    }
}

// Progress of the fight the run ended in lives only in the achievement table until saved.
TEST_F(SaveLoadManagerTest, GameOverSavesAchievementProgress) {
    seams.achievementProgress = [] { return std::vector<AchievementSaveData>{{"Slayer", 9}}; };
    manager->ResetGameData();
    EXPECT_EQ(StoredText("achievementData"), R"([{"title":"Slayer","currentProgress":9}])");
}

TEST_F(SaveLoadManagerTest, ActEndRefillsHealthThenSavesANewMap) {
    // Health is refilled after acts 0 and 4 but not after act 5, which lies just past the limit.
    // The new map is saved in all three cases.
    for (const int act : {0, 4, 5}) {
        int refills = 0;
        seams.refillPlayerHealth = [&] { ++refills; };
        manager->gameData.currentAct = act;
        // An old map with other seeds and some node ids, so that leftovers would show in the
        // stored map.
        manager->gameData.mapStateData = MapStateData{1, 2, std::vector<int>{0, 1, 2}};
        // Position 4 of the seed list holds 9, which becomes the new map's visual seed, and the
        // index moves on to 5.
        manager->playerData.visualSeedIndex = 4;
        engine::Random::InitState(9);
        const int seed = engine::RandomGenerator(9).Range(0, 10000);

        manager->ActFinished();

        EXPECT_EQ(refills, act <= 4 ? 1 : 0) << act;
        const GameData stored = GameData::FromJson(*engine::ParseJson(StoredText("gameData")));
        EXPECT_EQ(stored.mapStateData, (MapStateData{seed, 9, std::vector<int>{}})) << act;
        EXPECT_EQ(PlayerData::FromJson(*engine::ParseJson(StoredText("playerData"))).visualSeedIndex, 5);
    }
}

TEST(SaveLoadManagerFileTest, FailedWriteKeepsTheStoredRecordAndLogsTheKey) {
    const TempDir dir;
    const std::string path = (dir.path / "prefs.db").string();
    ASSERT_TRUE(Prefs::Open(path));
    // Written while the store can still be changed; it is the record the failed write must leave
    // in place.
    ASSERT_TRUE(Prefs::SetString("playerData", R"({"level":3})"));
    Prefs::Close();

    std::vector<std::string> errors;
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::ERROR) errors.push_back(m.text);
    });
    engine::Log::SetEcho(false);
    // With mode=ro SQLite opens the file for reading only, so the write is refused by the store
    // itself and not by a test hook.
    ASSERT_TRUE(Prefs::Open("file:" + path + "?mode=ro"));
    // A plain local object is enough here, as this test runs outside the fixture and has no scene.
    SaveLoadManager manager;
    manager.playerData.level = 9;
    // The failure is reported by the return value and one logged error, not by an exception.
    EXPECT_FALSE(manager.SavePlayerData());
    Prefs::Close();
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("playerData"), std::string::npos) << errors[0];
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("playerData"), R"({"level":3})");
    Prefs::Close();
}

// Each save operation stores its records in one transaction: when the store refuses one of
// them, it keeps every record as it was, never a run from one save beside a player from another.
TEST_F(SaveLoadManagerTest, SaveOperationsStoreAllTheirRecordsOrNone) {
    // The four operations write the player record together with other records, so refusing that
    // one key reaches each of them.
    const struct {
        const char* name;
        std::function<void(SaveLoadManager&)> operation;
    } cases[] = {
        {"run save", [](SaveLoadManager& m) { m.SaveGameData(); }},
        {"new map", [](SaveLoadManager& m) { m.RefreshMapData(); }},
        {"run's end", [](SaveLoadManager& m) { m.ResetGameData(); }},
        {"fresh run", [](SaveLoadManager& m) { m.InitializeGameData(); }},
    };
    // With these hooks set, the run save has owned cards and achievements to write too, which puts
    // more records at risk of being stored alone.
    seams.ownedCards = [] { return std::optional<std::vector<CardData>>({{"Bash", true}}); };
    seams.achievementProgress = [] { return std::vector<AchievementSaveData>{{"Slayer", 7}}; };
    Prefs::Close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        ASSERT_TRUE(Prefs::Open(path));
        MarkStore();
        Prefs::SetString("gameData", R"({"gold":5})");
        Prefs::SetString("ownedCardsData", R"({"cardDataList":[]})");
        Prefs::SetString("achievementData", "[]");
        Prefs::SetInt("tutorialState", 1);
        Prefs::SetString("playerData", R"({"level":3})");
        Prefs::Close();
        // Taken while the store is closed and before writes are refused, so it shows the file
        // exactly as the operation will find it.
        const auto before = mb::test::StoreContents(path);
        // Only the player record is refused. Without a shared transaction, records the operation
        // had written before it would stay changed.
        mb::test::RefuseWritesOfKeysEndingWith(path, "playerData");
        ASSERT_TRUE(Prefs::Open(path));
        StartBaseScene();
        // The values in memory differ from the stored ones, 80 gold against 5, so a run record
        // that got through would change the contents. The state of 1 gives the run save a tutorial
        // state to reset as well.
        manager->tutorialState = 1;
        manager->gameData.gold = 80;
        logs.clear();

        c.operation(*manager);

        Prefs::Close();
        EXPECT_EQ(mb::test::StoreContents(path), before);
        EXPECT_TRUE(Logged(engine::LogKind::ERROR, "transaction was rolled back"));
    }
    // Puts back an open in-memory store, as SetUp left it, for TearDown to close.
    ASSERT_TRUE(Prefs::Open(":memory:"));
}

// An unreadable run record is copied aside before anything replaces it. When the save that made
// the copy is rolled back, the copy goes with it, and the next save copies again.
TEST_F(SaveLoadManagerTest, UnreadableRecordIsCopiedAgainAfterARolledBackSave) {
    Prefs::Close();
    const TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    ASSERT_TRUE(Prefs::Open(path));
    MarkStore();
    Prefs::SetString("gameData", "{broken");
    Prefs::Close();
    // Sets which keys refuse writes, dropping the earlier trigger first so that only one rule
    // holds at a time; an empty suffix lifts the refusal. The trigger lives in the database file,
    // so it also acts on a Prefs connection that is already open.
    const auto refuse = [&](const std::string& suffix) {
        mb::test::RawStore(path).Exec("DROP TRIGGER IF EXISTS refuse_writes;");
        if (!suffix.empty()) mb::test::RefuseWritesOfKeysEndingWith(path, suffix);
    };
    refuse("_unreadable");
    ASSERT_TRUE(Prefs::Open(path));
    manager->LoadGameData();  // the copy aside is refused: the text stays only under its key

    refuse("playerData");
    manager->SaveGameData();  // copies, writes the run, then fails on the player record
    // The save had already written the copy and the new run when the player record failed. The
    // rollback undoes both, so the broken text is back under its own key and nothing is left
    // beside it.
    EXPECT_EQ(StoredText("gameData"), "{broken");
    EXPECT_EQ(StoredText("gameData_unreadable"), "");

    refuse("");
    // A value to recognise the new run by. This save must make the copy again: if the undone copy
    // were remembered as made, the broken text would be overwritten and lost.
    manager->gameData.gold = 44;
    manager->SaveGameData();
    EXPECT_EQ(StoredText("gameData_unreadable"), "{broken");
    EXPECT_NE(StoredText("gameData").find(R"("gold":44)"), std::string::npos);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(":memory:"));
}

// One launch's loads, as the start-up runs them.
struct LoadedRecords {
    SettingsSaveData settings{0, 0, 1, false};
    PlayerData player;
    GameData game;
    int tutorialState = 0;
    std::vector<AchievementSaveData> achievements;
    std::vector<CardData> owned;
    std::vector<int> mapSeeds;

    // Settings come first because LoadPlayerData may wipe the store and then writes back the
    // settings held in memory. The callback runs between those two loads, which lets a test lock
    // the store once the settings have been read.
    static LoadedRecords Launch(SaveLoadManager& m, const std::function<void()>& afterSettings = {}) {
        m.LoadSettingsData();
        // Writes only when no language is stored, so a launch on complete settings leaves that
        // record untouched.
        if (!m.settingsSaveData.languageString) {
            m.settingsSaveData.languageString = "english";
            m.SaveSettingsData();
        }
        if (afterSettings) afterSettings();
        m.LoadPlayerData();
        m.LoadGameData();
        m.LoadTutorialState();
        m.LoadAchievementData();
        LoadedRecords r;
        r.owned = m.LoadOwnedCardsData();
        // Copied only after the loads are done, because they affect one another: creating a run in
        // LoadGameData moves the visual seed index in the player record.
        r.settings = m.settingsSaveData;
        r.player = m.playerData;
        r.game = m.gameData;
        r.tutorialState = m.tutorialState;
        r.achievements = m.achievementSaveDataList;
        r.mapSeeds = m.mapSeedList;
        return r;
    }
};

TEST_F(SaveLoadManagerTest, StoreReopenedFromItsFileFindsTheSameRecords) {
    Prefs::Close();
    const TempDir dir;
    const std::string path = (dir.path / "prefs.db").string();
    ASSERT_TRUE(Prefs::Open(path));
    seams.achievementTitles = [] { return std::vector<std::string>{"Slayer"}; };
    seams.cardDefinitions = [] { return std::vector<CardSummary>{{"Smite", true, false, false}}; };
    // Both hooks give the same single card, so the second launch finds nothing new to add and the
    // owned lists can be compared directly.
    seams.catalogueCards = seams.cardDefinitions;

    // A snapshot from before the changes below. High score and gold are therefore checked against
    // their new values, and the other records against this snapshot.
    const LoadedRecords first = LoadedRecords::Launch(*manager);
    manager->playerData.highScore = 4100;
    manager->gameData.gold = 77;
    manager->SaveGameData();
    Prefs::Close();

    // The managers are built anew, so whatever the second launch finds has to come from the file.
    StartBaseScene();
    ASSERT_TRUE(Prefs::Open(path));
    const LoadedRecords second = LoadedRecords::Launch(*manager);

    EXPECT_EQ(second.settings, first.settings);
    EXPECT_EQ(second.settings.languageString, "english");
    EXPECT_EQ(second.player.highScore, 4100);
    EXPECT_EQ(second.player.visualSeedIndex, first.player.visualSeedIndex);
    EXPECT_EQ(second.game.gold, 77);
    EXPECT_EQ(second.game.mapStateData, first.game.mapStateData);
    // The first launch read the absent key as 1, and its save turned that into a stored 0.
    EXPECT_EQ(second.tutorialState, 0);
    EXPECT_EQ(second.achievements, first.achievements);
    EXPECT_EQ(second.owned, first.owned);
    // Only the launch that applied the reset marker shuffled the seed list.
    EXPECT_NE(first.mapSeeds, UNSHUFFLED_SEEDS);
    EXPECT_EQ(second.mapSeeds, UNSHUFFLED_SEEDS);

    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(":memory:"));
}

using StoreContents = std::map<std::string, std::string>;

// READ_ONLY opens the file read-only, and SIDE_WRITES_REFUSED refuses the copies of unreadable
// text. LOCKED and LOCKED_FOR_A_MOMENT lock the store once the settings are loaded, the second
// only until a read error is logged. NOT_A_DATABASE overwrites the file with plain text. NONE
// leaves the store alone, so the case lies in the stored text.
enum class Fault { READ_ONLY, SIDE_WRITES_REFUSED, LOCKED, LOCKED_FOR_A_MOMENT, NOT_A_DATABASE, NONE };

// A launch's loads on a store that is damaged, refuses writes or cannot be read. What could not
// be read is never replaced; each case says what the store holds after.
struct StoreCase {
    const char* name;
    Fault fault;
    // Written through Prefs before the fault is set up, so the fault cannot get in the way of the
    // preparation.
    StoreContents stored;
    // A part of the error that stops the loads; nullptr when they complete.
    const char* stops;
    // Runs after the loads, before the store is looked at.
    std::function<void(SaveLoadManager&, MasterManager&)> then;
    // Gets the contents as read after Prefs has been closed, along with the manager, whose memory
    // may differ from the store when writes have failed.
    std::function<void(const StoreContents& after, SaveLoadManager&)> holds;
};

// Complete settings with a language, so a launch has no reason to write them. They equal fresh
// settings plus that language, which the case of the replaced database relies on.
const std::string SETTINGS =
    R"({"soundOption":0,"musicOption":0,"cameraShakeOption":1,"difficultyLevel":0,"languageString":"english","fastMode":false})";
// The award flag is set, so the load grants no points and writes nothing. That lets the cases
// compare this record with its original text.
const std::string PLAYER =
    R"({"level":4,"warlockLevel":1,"paladinLevel":1,"initialUpgradePointsAwarded":true})";
const std::string RUN = R"({"gold":12,"difficultyLocked":true,"mapStateData":{"seed":8,"nodeIds":[]}})";

// A missing key gives false, where a lookup with at() would throw.
bool Contains(const StoreContents& store, const std::string& key, std::string_view part) {
    const auto it = store.find(key);
    return it != store.end() && it->second.find(part) != std::string::npos;
}

TEST_F(SaveLoadManagerTest, FailingAndDamagedStoresNeverLoseWhatTheyHold) {
    const StoreContents marked = {
        {"resetVersion", "beta8"}, {"settingsData", SETTINGS}, {"playerData", PLAYER}};
    // insert does not replace a key that is already there, so a case's own records win over the
    // shared ones. The case with huge numbers supplies its own player record this way.
    const auto with = [&](StoreContents extra) {
        extra.insert(marked.begin(), marked.end());
        return extra;
    };
    const std::string huge = "2147483647";
    const StoreCase cases[] = {
        {"read-only store", Fault::READ_ONLY, with({{"gameData", "{broken"}}), nullptr,
         [](SaveLoadManager& m, MasterManager&) { m.SaveGameData(); },
         [&](const StoreContents& after, SaveLoadManager& m) {
             // The unreadable run could be neither copied nor replaced, so both the loads and the
             // save leave the store exactly as it was.
             EXPECT_EQ(after, with({{"gameData", "{broken"}}));
             EXPECT_EQ(m.playerData.level, 4);
             EXPECT_FALSE(m.gameData.difficultyLocked);  // a fresh run in memory
         }},
        {"side write refused", Fault::SIDE_WRITES_REFUSED, with({{"gameData", "{broken"}}), nullptr,
         [](SaveLoadManager& m, MasterManager&) {
             m.gameData.gold = 50;
             m.SaveGameData();
         },
         [](const StoreContents& after, SaveLoadManager& m) {
             // The copy aside is refused, so the save must not overwrite the only remaining text.
             EXPECT_EQ(after.at("gameData"), "{broken");
             EXPECT_EQ(after.count("gameData_unreadable"), 0u);
             // A refused save does not take back the change in memory, so a later save can still
             // store it.
             EXPECT_EQ(m.gameData.gold, 50);
             // A run save is one whole: with its run record refused, no other record of it is written.
             EXPECT_EQ(after.at("playerData"), PLAYER);
         }},
        {"locked store", Fault::LOCKED, with({{"gameData", RUN}}), "'resetVersion' failed 3 times", nullptr,
         [&](const StoreContents& after, SaveLoadManager&) {
             // The first read under the lock is the reset marker. Taking the failed read for a
             // missing marker would look like a first launch and wipe the store, so the launch has
             // to stop with an error instead.
             EXPECT_EQ(after, with({{"gameData", RUN}}));
         }},
        {"store locked for a moment", Fault::LOCKED_FOR_A_MOMENT, with({{"gameData", RUN}}), nullptr, nullptr,
         [&](const StoreContents& after, SaveLoadManager& m) {
             // Once the lock is gone the launch carries on as usual. The one addition is the owned
             // card list, which had no record; it is written at once and is empty because no card
             // hooks are set.
             EXPECT_EQ(after, with({{"gameData", RUN}, {"ownedCardsData", R"({"cardDataList":[]})"}}));
             EXPECT_EQ(m.gameData.gold, 12);
         }},
        {"not a database",
         Fault::NOT_A_DATABASE,
         {},
         nullptr,
         nullptr,
         [](const StoreContents& after, SaveLoadManager& m) {
             // A new store has taken the place of the unusable file and is treated as a first
             // launch: it has the marker, the settings with the language chosen before the wipe,
             // and a fresh run.
             EXPECT_EQ(after.at("resetVersion"), "beta8");
             EXPECT_EQ(after.at("settingsData"), SETTINGS);
             EXPECT_TRUE(Contains(after, "gameData", R"("difficultyLocked":false)"));
             EXPECT_EQ(m.playerData.level, 1);
         }},
        {"huge numbers", Fault::NONE,
         with({{"playerData", R"({"level":)" + huge + R"(,"warlockLevel":)" + huge + R"(,"paladinLevel":)" +
                                  huge + R"(,"highestDifficultyUnlock":)" + huge + "}"},
               {"gameData", R"({"currentAct":)" + huge + R"(,"difficultyLevel":)" + huge +
                                R"(,"gold":99999999999,"mapStateData":{"nodeIds":[1,2,3]}})"}}),
         nullptr,
         [](SaveLoadManager& m, MasterManager& master) {
             // Raising a value that is already the largest int must leave it there instead of
             // wrapping to a negative one.
             m.playerData.IncrementHighestDifficulty();
             master.isLoading = true;  // the score only
             master.StartGameOver();
             EXPECT_EQ(master.score, 2147483647);
         },
         [](const StoreContents& after, SaveLoadManager& m) {
             EXPECT_TRUE(Contains(after, "playerData", R"("availableUpgradePoints":2147483647)"));
             EXPECT_EQ(m.playerData.highestDifficultyUnlock, 2147483647);
             EXPECT_EQ(m.gameData.gold, 0);  // beyond the int range: not taken
         }},
        {"wrong-kind list elements", Fault::NONE,
         with({{"gameData",
                R"({"relicDataList":[5,null,{"relicType":8,"X":1}],"curseDataList":["x"],)"
                R"("baseLibraryCardList":["Strike",7],"buildCardDataList":[3,{"group":[1,0,0,0]}]})"},
               {"achievementData", R"([3,{"title":"Slayer","currentProgress":2}])"}}),
         nullptr, [](SaveLoadManager& m, MasterManager&) { m.SaveGameDataJson(); },
         [](const StoreContents& after, SaveLoadManager& m) {
             // Elements of the wrong kind are dropped where position carries no meaning: 5 and
             // null go, and the relic stays with its counter.
             EXPECT_EQ(m.gameData.relicDataList, (std::vector<RelicData>{{8, 1}}));
             EXPECT_EQ(m.gameData.baseLibraryCardList, std::vector<std::string>{"Strike"});
             EXPECT_TRUE(
                 Contains(after, "gameData",
                          R"("relicDataList":[{"relicType":8,"X":1}],"baseLibraryCardList":["Strike"],)"));
             EXPECT_TRUE(Contains(after, "gameData", R"("curseDataList":[],)"));
             // Slots keep their places: build groups by index, achievements by definition.
             EXPECT_TRUE(
                 Contains(after, "gameData", R"("buildCardDataList":[{"group":null},{"group":[1,0,0,0]}])"));
             EXPECT_EQ(m.achievementSaveDataList,
                       (std::vector<AchievementSaveData>{{std::nullopt, 0}, {"Slayer", 2}}));
         }},
    };

    Prefs::Close();
    // Gives each shared in-memory store a name of its own, so that no case sees the data of
    // another.
    int storeNumber = 0;
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartBaseScene();
        logs.clear();
        const TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        mb::test::SharedMemoryStore shared("store-case-" + std::to_string(++storeNumber));
        // A lock has to be held from a second connection, which the shared in-memory store
        // provides. The other faults need a file that can be changed or reopened while Prefs is
        // closed.
        const bool inMemory = c.fault == Fault::LOCKED || c.fault == Fault::LOCKED_FOR_A_MOMENT;
        ASSERT_TRUE(Prefs::Open(inMemory ? shared.uri : path));
        for (const auto& [key, text] : c.stored)
            ASSERT_TRUE(Prefs::SetString(key, text));
        // The file is closed so that it can be altered from outside. The in-memory store stays
        // open, as its lock comes only later, during the launch.
        if (!inMemory) Prefs::Close();
        if (c.fault == Fault::SIDE_WRITES_REFUSED)
            mb::test::RefuseWritesOfKeysEndingWith(path, "_unreadable");
        // Opening the stream truncates the file, so nothing of the earlier database remains.
        if (c.fault == Fault::NOT_A_DATABASE) std::ofstream(path, std::ios::binary) << "not SQLite at all";
        if (!inMemory)
            ASSERT_TRUE(Prefs::Open(c.fault == Fault::READ_ONLY ? "file:" + path + "?mode=ro" : path));

        int unlockHook = -1;
        // Runs between the settings and the player load. Locking earlier would make the settings
        // the first failed read, not the reset marker that the locked case names.
        const auto lockAfterSettings = [&] {
            if (!inMemory) return;
            shared.Lock();
            if (c.fault == Fault::LOCKED_FOR_A_MOMENT)
                unlockHook = engine::Log::AddHook([&](const engine::LogMessage& m) {
                    // Waits for the first logged read error and then releases the lock, so that a
                    // repeated read succeeds and the launch can finish.
                    if (m.kind == engine::LogKind::ERROR &&
                        m.text.find("could not read") != std::string::npos && unlockHook >= 0) {
                        unlockHook = -1;
                        shared.Unlock();
                    }
                });
        };
        std::string stop;
        // The error text is kept so that one set of checks below serves both the launches that
        // stop and those that complete.
        try {
            LoadedRecords::Launch(*manager, lockAfterSettings);
        } catch (const std::runtime_error& e) {
            stop = e.what();
        }
        if (unlockHook >= 0) engine::Log::RemoveHook(unlockHook);
        if (c.stops) {
            EXPECT_NE(stop.find(c.stops), std::string::npos) << stop;
            EXPECT_NE(stop.find(shared.uri), std::string::npos) << stop;  // names the store
            // Released before the contents are read below, as the lock would still be held
            // otherwise.
            shared.Unlock();
        } else {
            // Empty text means that no exception was thrown. The follow-up step runs only in this
            // branch, since a stopped launch has not loaded all its records.
            EXPECT_EQ(stop, "");
            if (c.then) c.then(*manager, master);
        }
        // The contents are read independently of Prefs, after it has let go of the store. A shared
        // in-memory SQLite database vanishes with its last connection, so the shared object has to
        // keep it alive here.
        Prefs::Close();
        c.holds(inMemory ? shared.Contents() : mb::test::StoreContents(path), *manager);
        if (c.fault == Fault::NOT_A_DATABASE) {
            // The unusable file must still exist in the folder under a new name, so its bytes are
            // not lost when the new store is created.
            const auto moved =
                std::find_if(std::filesystem::directory_iterator(dir.path),
                             std::filesystem::directory_iterator(), [](const auto& e) {
                                 // rfind with position 0 can match only at the very start, which
                                 // makes it a test for the prefix; the rest of the name is left
                                 // open.
                                 return e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0;
                             });
            EXPECT_NE(moved, std::filesystem::directory_iterator());
        }
    }
    ASSERT_TRUE(Prefs::Open(":memory:"));
}

}  // namespace
}  // namespace mb
