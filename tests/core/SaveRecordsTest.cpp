/*
 * Pins the stored JSON format of the save records, then checks the operations that work on live
 * records and the loading of class start values. The format tests push literal texts through
 * FromJson and ToJson and compare whole strings, so key order, null against empty, and number
 * spelling all count as part of the format. Tests of player operations need a running engine with
 * a SaveLoadManager, because those operations take class and mode from the manager's run record.
 * Tests of class properties write small asset files into a temporary content directory and load
 * them through Resources. Log hooks, Prefs, the engine and the content directory are shared
 * process state, which the tests using them set up and put back.
 */
#include "core/SaveRecords.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include "BareEngine.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace mb {
namespace {

using engine::Json;

// A parse error is recorded without ending the test, and the caller then gets an empty object.
// FromJson therefore still runs on something valid, and the failure message shows the text that
// did not parse.
Json Parse(const std::string& text) {
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) ADD_FAILURE() << error << " in " << text;
    return json.value_or(Json::object());
}

// Works for a record type with a static FromJson and a ToJson. Comparing the result with the input
// catches a lost or misnamed member, but two members swapped in both directions would cancel out,
// so values still need checks of their own.
template <class R>
std::string Rewrite(const std::string& text) {
    return engine::WriteJson(R::FromJson(Parse(text)).ToJson());
}

TEST(SaveRecordsTest, FreshSettingsWithEnglishIsStoredExactly) {
    // The 1 among the arguments comes out as cameraShakeOption. A language that is not set yet is
    // written as null; its key is not left out.
    SettingsSaveData settings(0, 0, 1, false);
    EXPECT_EQ(
        engine::WriteJson(settings.ToJson()),
        R"({"soundOption":0,"musicOption":0,"cameraShakeOption":1,"difficultyLevel":0,"languageString":null,"fastMode":false})");
    settings.languageString = "english";
    EXPECT_EQ(
        engine::WriteJson(settings.ToJson()),
        R"({"soundOption":0,"musicOption":0,"cameraShakeOption":1,"difficultyLevel":0,"languageString":"english","fastMode":false})");
}

// A relic is stored as the number of its enum value, here 25. Renumbering the enum would silently
// turn relics in existing saves into other ones.
TEST(SaveRecordsTest, WarriorCogwheelIsStoredExactly) {
    EXPECT_EQ(engine::WriteJson(RelicData(Stored(RelicType::COGWHEEL), 0).ToJson()),
              R"({"relicType":25,"X":0})");
}

TEST(SaveRecordsTest, FreshPlayerDataKeepsMemberOrderFloatsAndNullArray) {
    // Floats keep a decimal point even when whole, so 200 becomes 200.0 while the integer members
    // stay bare. The 0.1f must come out as 0.1, not as the longer digits a float shows once
    // widened to double. A fresh record also holds 66 as its time capsule relic, because 0 would
    // name a real one.
    PlayerData player;
    player.timeElapsed = 200;
    player.installVersion = 0.1f;
    EXPECT_EQ(
        engine::WriteJson(player.ToJson()),
        R"({"level":0,"currentXp":0,"highestDifficultyUnlock":0,"warlockLevel":0,"warlockCurrentXp":0,)"
        R"("warlockHighestDifficultyUnlock":0,"paladinLevel":0,"paladinCurrentXp":0,)"
        R"("paladinHighestDifficultyUnlock":0,"dailyDifficultyScore":0,"currentDailyChallengeDay":0,)"
        R"("dailyChallengeDifficulties":null,"lastPaladinLevelEventSent":0,"lastWarlockLevelEventSent":0,)"
        R"("lastWarriorLevelEventSent":0,"highScore":0,"timeElapsed":200.0,"ratePressCount":0,)"
        R"("visualSeedIndex":0,"installVersion":0.1,"timeCapsuleRelicType":66,"availableUpgradePoints":0,)"
        R"("initialUpgradePointsAwarded":false})");
}

// Lists and nested records that were never set are written as null. An empty list is a different
// stored state, written as [], and the two must not be merged.
TEST(SaveRecordsTest, FreshGameDataWritesEveryReferenceAsNull) {
    EXPECT_EQ(
        engine::WriteJson(GameData().ToJson()),
        R"({"normalEncountersCount":null,"eliteEncountersCount":null,"eventEncountersCount":null,)"
        R"("difficultyLevel":0,"difficultyLocked":false,"gameMode":0,"activeDailyChallengeIds":null,)"
        R"("playerClass":0,"currentAct":0,"currentHp":0,"maxHp":0,"gold":0,"maxEnergy":0,"drawCount":0,)"
        R"("isResurrected":false,"relicDataList":null,"baseLibraryCardList":null,"mapStateData":null,)"
        R"("eventSaveData":null,"curseDataList":null,"cardWeightDictionary":null,)"
        R"("buildCardDataList":null,"hasTimeCapsule":false})");
}

// Canonical texts read back to the same bytes: every member is read into the right place.
TEST(SaveRecordsTest, StoredTextsRoundTripByteForByte) {
    // Repeated names in the card library survive as separate entries, and a null group may sit
    // beside a filled one in the same list. The weights 1.0, 0.25 and 2.5 are exact in binary, so
    // no rounding can disturb the comparison.
    const std::string classicRun =
        R"({"normalEncountersCount":[2,1,0],"eliteEncountersCount":[1,0,0],"eventEncountersCount":[3,2,0],)"
        R"("difficultyLevel":4,"difficultyLocked":true,"gameMode":0,"activeDailyChallengeIds":null,)"
        R"("playerClass":2,"currentAct":1,"currentHp":41,"maxHp":70,"gold":132,"maxEnergy":3,"drawCount":5,)"
        R"("isResurrected":true,"relicDataList":[{"relicType":77,"X":0},{"relicType":8,"X":2}],)"
        R"("baseLibraryCardList":["Smite","Smite","Ward"],)"
        R"("mapStateData":{"seed":9123,"visualSeed":26,"nodeIds":[1,0,2]},)"
        R"("eventSaveData":{"availableEvents":["Shrine","Well"],"canMeetGondarf":true,"canMeetKnight":false},)"
        R"("curseDataList":[{"curseType":3,"X":0}],"cardWeightDictionary":{"Smite":1.0,"Ward":0.25,"Vow":2.5},)"
        R"("buildCardDataList":[{"group":[0,1,0,3]},{"group":null}],"hasTimeCapsule":false})";
    EXPECT_EQ(Rewrite<GameData>(classicRun), classicRun);

    // The counterpart with empty containers: [] and {} must come back as they are and not turn
    // into null. Its currentHp of 1000 is above maxHp of 65 and still passes unchanged, so reading
    // does not clamp values against each other.
    const std::string dailyRun =
        R"({"normalEncountersCount":[0,0,0],"eliteEncountersCount":[0,0,0],"eventEncountersCount":[0,0,0],)"
        R"("difficultyLevel":0,"difficultyLocked":true,"gameMode":1,"activeDailyChallengeIds":[3,11],)"
        R"("playerClass":1,"currentAct":0,"currentHp":1000,"maxHp":65,"gold":99,"maxEnergy":3,"drawCount":5,)"
        R"("isResurrected":false,"relicDataList":[],"baseLibraryCardList":[],)"
        R"("mapStateData":{"seed":0,"visualSeed":2,"nodeIds":[]},)"
        R"("eventSaveData":{"availableEvents":[],"canMeetGondarf":false,"canMeetKnight":false},)"
        R"("curseDataList":[],"cardWeightDictionary":{},"buildCardDataList":[],"hasTimeCapsule":true})";
    EXPECT_EQ(Rewrite<GameData>(dailyRun), dailyRun);

    // 1.57 has no exact float form, so this text returns unchanged only if the writer picks the
    // short spelling that reads back to the same float.
    const std::string player =
        R"({"level":7,"currentXp":120,"highestDifficultyUnlock":3,"warlockLevel":2,"warlockCurrentXp":5,)"
        R"("warlockHighestDifficultyUnlock":1,"paladinLevel":1,"paladinCurrentXp":0,)"
        R"("paladinHighestDifficultyUnlock":0,"dailyDifficultyScore":0,"currentDailyChallengeDay":20,)"
        R"("dailyChallengeDifficulties":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4],)"
        R"("lastPaladinLevelEventSent":0,"lastWarlockLevelEventSent":0,"lastWarriorLevelEventSent":0,)"
        R"("highScore":5120,"timeElapsed":3600.5,"ratePressCount":1,"visualSeedIndex":25,)"
        R"("installVersion":1.57,"timeCapsuleRelicType":8,"availableUpgradePoints":2,)"
        R"("initialUpgradePointsAwarded":true})";
    EXPECT_EQ(Rewrite<PlayerData>(player), player);

    const std::string owned =
        R"({"cardDataList":[{"isBlocked":true,"isUpgraded":false,"cardName":"Smite","isUnlocked":true},)"
        R"({"isBlocked":false,"isUpgraded":true,"cardName":"Vow","isUnlocked":false}]})";
    EXPECT_EQ(Rewrite<CardsData>(owned), owned);

    const std::string settings =
        R"({"soundOption":1,"musicOption":1,"cameraShakeOption":0,"difficultyLevel":2,"languageString":"turkish","fastMode":true})";
    EXPECT_EQ(Rewrite<SettingsSaveData>(settings), settings);

    // This text is an array at the top level, so it goes through the list functions, as Rewrite
    // handles a single record. A null title must stay null and not become a piece of text.
    const std::string achievements =
        R"([{"title":"First Blood","currentProgress":1},{"title":null,"currentProgress":0}])";
    EXPECT_EQ(engine::WriteJson(
                  AchievementSaveData::ListToJson(AchievementSaveData::ListFromJson(Parse(achievements)))),
              achievements);
}

// Reading tolerates keys that no member claims, but they are not carried along: once the record is
// saved again, their data is gone.
TEST(SaveRecordsTest, ExtraKeysAreIgnoredAndDroppedAtTheNextWrite) {
    EXPECT_EQ(Rewrite<RelicData>(R"({"relicType":8,"legacyCharges":4,"X":2})"), R"({"relicType":8,"X":2})");
    EXPECT_EQ(Rewrite<MapStateData>(R"({"seed":5,"visualSeed":9,"nodeIds":[1],"zoom":1.5})"),
              R"({"seed":5,"visualSeed":9,"nodeIds":[1]})");
}

// Zero cannot stand for "no relic", since it is a valid relic number. An absent key must therefore
// give NONE, while a stored 0 is kept as 0.
TEST(SaveRecordsTest, PlayerDataWithoutTimeCapsuleKeyReadsNoRelicNotZero) {
    EXPECT_EQ(PlayerData::FromJson(Parse(R"({"level":3})")).timeCapsuleRelicType, Stored(RelicType::NONE));
    EXPECT_EQ(PlayerData::FromJson(Parse(R"({"timeCapsuleRelicType":0})")).timeCapsuleRelicType, 0);
}

// The capitals rule also reaches into nested records, as SEED inside mapstatedata shows. When both
// spellings are present, position does not decide: "Level":9 comes first in the text, yet
// "level":4 is the value taken.
TEST(SaveRecordsTest, KeysDifferingOnlyInCapitalsStillRead) {
    const SettingsSaveData s = SettingsSaveData::FromJson(
        Parse(R"({"SoundOption":1,"MUSICOPTION":1,"LanguageString":"french","FastMode":true})"));
    EXPECT_EQ(s.soundOption, 1);
    EXPECT_EQ(s.musicOption, 1);
    EXPECT_EQ(s.languageString, "french");
    EXPECT_TRUE(s.fastMode);
    EXPECT_EQ(GameData::FromJson(Parse(R"({"CurrentHP":12,"mapstatedata":{"SEED":77}})")).currentHp, 12);
    EXPECT_EQ(GameData::FromJson(Parse(R"({"mapstatedata":{"SEED":77}})")).mapStateData->seed, 77);
    // An exact match wins over one that differs in case.
    EXPECT_EQ(PlayerData::FromJson(Parse(R"({"Level":9,"level":4})")).level, 4);
}

// Parameter-constructor records take their parameters from the text, zero when absent: the
// defaults of a fresh record do not apply to a stored one.
TEST(SaveRecordsTest, ParameterConstructorRecordsReadAbsentParametersAsZero) {
    const SettingsSaveData settings = SettingsSaveData::FromJson(Parse("{}"));
    EXPECT_EQ(settings.cameraShakeOption, 0);
    EXPECT_FALSE(settings.languageString.has_value());

    // The constructor parameter is called unlocked while the member is stored as isUnlocked, and
    // both keys are understood. Unlocked alone gives true; when both are present, the member key
    // has the last word, so true followed by false ends as false.
    EXPECT_FALSE(CardData::FromJson(Parse(R"({"cardName":"Smite"})")).isUnlocked);
    EXPECT_TRUE(CardData::FromJson(Parse(R"({"cardName":"Smite","unlocked":true})")).isUnlocked);
    EXPECT_FALSE(CardData::FromJson(Parse(R"({"unlocked":true,"isUnlocked":false})")).isUnlocked);
    EXPECT_FALSE(CardData::FromJson(Parse("{}")).cardName.has_value());

    // Parameters are matched without regard to capitals too, just like plain members.
    const AchievementSaveData a = AchievementSaveData::FromJson(Parse(R"({"CurrentProgress":3})"));
    EXPECT_EQ(a.currentProgress, 3);
    EXPECT_FALSE(a.title.has_value());
}

TEST(SaveRecordsTest, AbsentMembersKeepDefaultsAndWrongKindsAreNotTaken) {
    // Nothing is converted between kinds: text is not read as a number, a single object is not
    // wrapped into a list, and the number 1 does not count as true. Each such member keeps the
    // value a fresh record has.
    const GameData g =
        GameData::FromJson(Parse(R"({"gold":"lots","relicDataList":{"relicType":1},"hasTimeCapsule":1})"));
    EXPECT_EQ(g.gold, 0);
    EXPECT_FALSE(g.relicDataList.has_value());
    EXPECT_FALSE(g.hasTimeCapsule);

    // Elements keep their positions: a bad entry of a day-slot array reads as 0.
    const PlayerData p = PlayerData::FromJson(Parse(R"({"dailyChallengeDifficulties":[1,"x",3.0,null]})"));
    // A whole number written as 3.0 is accepted as 3, while "x" and null become 0. Dropping them
    // instead would move the 3 from index 2 to index 1, and so to another day.
    EXPECT_EQ(p.dailyChallengeDifficulties, (std::vector<int>{1, 0, 3, 0}));
}

// A list element of the wrong kind never becomes a default thing (relic 0 is a real relic): in
// lists of things it is dropped, in lists of slots it keeps its place as empty; both are logged.
TEST(SaveRecordsTest, WrongKindListElementsAreDroppedOrKeepTheirSlotWithALogLine) {
    std::vector<std::string> warnings;
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::WARNING) warnings.push_back(m.text);
    });
    engine::Log::SetEcho(false);
    const std::string vow = R"({"isBlocked":false,"isUpgraded":false,"cardName":"Vow","isUnlocked":true})";
    // Each row holds a Rewrite instance as a plain function pointer, so one loop can drive
    // different record types. The last number is the count of expected warnings, one per bad
    // element: in the event list both 3 and null are dropped, giving 2, while the node list turns
    // "x" into 0 and gives 1.
    const struct {
        std::string (*rewrite)(const std::string&);
        const char* list;
        std::string stored;
        std::string rewritten;
        size_t warnings;
    } cases[] = {
        {Rewrite<CardsData>, "cardDataList", R"({"cardDataList":[true,)" + vow + "]}",
         R"({"cardDataList":[)" + vow + "]}", 1},
        {Rewrite<EventSaveData>, "availableEvents",
         R"({"availableEvents":["Well",3,null],"canMeetGondarf":false,"canMeetKnight":false})",
         R"({"availableEvents":["Well"],"canMeetGondarf":false,"canMeetKnight":false})", 2},
        {Rewrite<MapStateData>, "nodeIds", R"({"seed":1,"visualSeed":2,"nodeIds":[4,"x",5]})",
         R"({"seed":1,"visualSeed":2,"nodeIds":[4,0,5]})", 1},
    };
    for (const auto& c : cases) {
        // The hook appends to the same vector for all rows, so without this a row would also count
        // the warnings of the rows before it.
        warnings.clear();
        EXPECT_EQ(c.rewrite(c.stored), c.rewritten);
        ASSERT_EQ(warnings.size(), c.warnings) << c.stored;
        // The warning must name the list it came from, so that a log line leads back to the
        // damaged part of a save.
        EXPECT_NE(warnings[0].find(c.list), std::string::npos) << warnings[0];
    }
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);
}

// Setting an existing name replaces its weight in place: Vow goes from 1.0 to 3.0 but stays ahead
// of Smite. Card names are matched exactly, unlike record keys, so "smite" finds nothing and Find
// returns a null pointer.
TEST(SaveRecordsTest, CardWeightsKeepInsertionOrder) {
    CardWeightDictionary weights;
    weights.Set("Vow", 1.0f);
    weights.Set("Smite", 0.5f);
    weights.Set("Vow", 3.0f);
    GameData g;
    g.cardWeightDictionary = weights;
    const Json stored = g.ToJson()["cardWeightDictionary"];
    EXPECT_EQ(engine::WriteJson(stored), R"({"Vow":3.0,"Smite":0.5})");
    ASSERT_NE(weights.Find("Smite"), nullptr);
    EXPECT_EQ(*weights.Find("Smite"), 0.5f);
    EXPECT_EQ(weights.Find("smite"), nullptr);
}

// Null means the group was never set up, which differs from four zero counts. Initialize makes the
// change and returns something that can be written at once.
TEST(SaveRecordsTest, CardBuildDataStartsNullUntilInitialized) {
    CardBuildData build;
    EXPECT_FALSE(build.group.has_value());
    EXPECT_EQ(engine::WriteJson(build.Initialize().ToJson()), R"({"group":[0,0,0,0]})");
}

// The stored texts are embedded as strings and not as nested objects, which is why their inner
// quotes come out escaped. The names differ between the two sides: what is stored under
// ownedCardsData appears as cardDataJson.
TEST(SaveRecordsTest, CustomDataGathersTheStoredTextsIndented) {
    ASSERT_TRUE(engine::Prefs::Open(":memory:"));
    engine::Prefs::SetString("playerData", R"({"level":2})");
    engine::Prefs::SetString("ownedCardsData", R"({"cardDataList":[]})");
    EXPECT_EQ(CustomData::FromStore().ToIndentedJson(),
              "{\n"
              "    \"gameDataJson\": \"\",\n"
              "    \"playerDataJson\": \"{\\\"level\\\":2}\",\n"
              "    \"achievementDataJson\": \"\",\n"
              "    \"cardDataJson\": \"{\\\"cardDataList\\\":[]}\"\n"
              "}");
    engine::Prefs::Close();
}

// PlayerData's operations act on the class and mode of the live run record.
class PlayerDataOperationsTest : public ::testing::Test {
protected:
    // The engine has to be started before the game object and its component are created. The
    // manager then holds both records that the tests change through Player and Run.
    void SetUp() override {
        mb::test::StartBareEngine();
        manager = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    }
    void TearDown() override { mb::test::StopBareEngine(); }
    // Returns a reference into the manager, so assigning a new PlayerData replaces the live record
    // itself and not a copy.
    PlayerData& Player() { return manager->playerData; }
    GameData& Run() { return manager->gameData; }

    SaveLoadManager* manager = nullptr;
};

// GetLevel is not a pure read: it raises a stored 0 to 1 and writes that back, but just for the
// class of the current run. The warrior's level therefore stays 0 here.
TEST_F(PlayerDataOperationsTest, StoredLevelZeroReadsAsOneAndStaysOne) {
    Run().playerClass = Stored(PlayerClass::WARLOCK);
    Player().warlockLevel = 0;
    EXPECT_EQ(Player().GetLevel(), 1);
    EXPECT_EQ(Player().warlockLevel, 1);
    EXPECT_EQ(Player().level, 0);

    // No class has the number 7. The level then reads as 0, without being raised to 1, and an XP
    // value that is set cannot be read back.
    Run().playerClass = 7;
    EXPECT_EQ(Player().GetLevel(), 0);
    Player().SetCurrentXp(40);
    EXPECT_EQ(Player().GetCurrentXp(), 0);
}

TEST_F(PlayerDataOperationsTest, LevelAndXpFollowTheRunClass) {
    // Member pointers name the fields each class is expected to use, so the same checks run for
    // all three classes.
    const struct {
        int playerClass;
        int PlayerData::*level;
        int PlayerData::*xp;
    } cases[] = {{Stored(PlayerClass::WARRIOR), &PlayerData::level, &PlayerData::currentXp},
                 {Stored(PlayerClass::WARLOCK), &PlayerData::warlockLevel, &PlayerData::warlockCurrentXp},
                 {Stored(PlayerClass::PALADIN), &PlayerData::paladinLevel, &PlayerData::paladinCurrentXp}};
    for (const auto& c : cases) {
        // Starting from a fresh record matters for the sum below. With the warrior's 6 left in
        // place, the warlock row would add up to 12.
        Player() = PlayerData();
        Run().playerClass = c.playerClass;
        Player().SetLevel(6);
        Player().SetCurrentXp(90);
        EXPECT_EQ(Player().*c.level, 6) << c.playerClass;
        EXPECT_EQ(Player().*c.xp, 90) << c.playerClass;
        EXPECT_EQ(Player().GetLevel(), 6);
        EXPECT_EQ(Player().GetCurrentXp(), 90);
        // A sum of exactly 6 shows that the setter and getter left the levels of the other two
        // classes at 0.
        EXPECT_EQ(Player().level + Player().warlockLevel + Player().paladinLevel, 6);
    }
}

TEST_F(PlayerDataOperationsTest, HighestDifficultyByMode) {
    Player().paladinHighestDifficultyUnlock = 4;
    Player().dailyChallengeDifficulties = std::vector<int>(21, 0);
    Player().currentDailyChallengeDay = 5;
    (*Player().dailyChallengeDifficulties)[5] = 2;

    // Mode 0 reads the unlock of the given class, and mode 1 reads the slot of the current day
    // whatever the class is. Mode 2 gives 0, as does a class number that does not exist.
    EXPECT_EQ(Player().GetHighestDifficulty(Stored(PlayerClass::PALADIN), 0), 4);
    EXPECT_EQ(Player().GetHighestDifficulty(Stored(PlayerClass::PALADIN), 1), 2);
    EXPECT_EQ(Player().GetHighestDifficulty(Stored(PlayerClass::PALADIN), 2), 0);
    EXPECT_EQ(Player().GetHighestDifficulty(9, 0), 0);

    // IncrementHighestDifficulty takes no arguments; both class and mode come from the run record.
    // The overload with one argument gets the mode and takes the class from the run, so passing 0
    // here gives the paladin's 5.
    Run().playerClass = Stored(PlayerClass::PALADIN);
    Run().gameMode = 0;
    Player().IncrementHighestDifficulty();
    EXPECT_EQ(Player().paladinHighestDifficultyUnlock, 5);
    EXPECT_EQ(Player().GetHighestDifficulty(0), 5);

    // In daily mode the day's slot goes from 2 to 3 and the class unlock stays at 5. In mode 2
    // neither of them moves.
    Run().gameMode = 1;
    Player().IncrementHighestDifficulty();
    EXPECT_EQ((*Player().dailyChallengeDifficulties)[5], 3);
    EXPECT_EQ(Player().paladinHighestDifficultyUnlock, 5);

    Run().gameMode = 2;
    Player().IncrementHighestDifficulty();
    EXPECT_EQ(Player().paladinHighestDifficultyUnlock, 5);
    EXPECT_EQ((*Player().dailyChallengeDifficulties)[5], 3);
}

// A stored day slot outside the 21 slots, or a short array, must not reach past the array.
TEST_F(PlayerDataOperationsTest, DailyDifficultyOutsideTheSlotsIsSafe) {
    // Day 9 lies past the two stored slots, so reading gives 0 and leaves the repair to the
    // increase. That one grows the array to 21, keeps the old entries, and raises slot 9 from 0 to
    // 1.
    Player().dailyChallengeDifficulties = std::vector<int>{1, 2};
    Player().currentDailyChallengeDay = 9;
    EXPECT_EQ(Player().GetDailyChallengeDifficulty(), 0);
    Player().IncreaseDailyChallengeDifficulty();
    ASSERT_EQ(Player().dailyChallengeDifficulties->size(), 21u);
    EXPECT_EQ((*Player().dailyChallengeDifficulties)[0], 1);
    EXPECT_EQ(Player().GetDailyChallengeDifficulty(), 1);

    // Valid days run from 0 to 20, so 21 is the first one past the end. Such days read as 0, and
    // an increase must neither grow nor shrink the array.
    for (const int day : {-1, 21, 400}) {
        Player().currentDailyChallengeDay = day;
        EXPECT_EQ(Player().GetDailyChallengeDifficulty(), 0) << day;
        Player().IncreaseDailyChallengeDifficulty();
        EXPECT_EQ(Player().dailyChallengeDifficulties->size(), 21u) << day;
    }
}

// Points the global content directory at a temporary one named after the process id, so test
// processes running at the same time do not overwrite each other's assets.
class ClassPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("marrowbeck-classprops-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "ClassProperties");
        // Has to be read before the next line replaces it, as TearDown restores this value.
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(dir.string());
    }
    void TearDown() override {
        // Loaded assets are released along with the directory they came from, so a later test
        // cannot be handed one of them in place of its own file.
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(previousContent);
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a load. Writing the same name again replaces the old text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "ClassProperties" / (name + ".json")) << text;
    }

    std::filesystem::path dir;
    std::string previousContent;
};

TEST_F(ClassPropertiesTest, ReadsTheStartingValues) {
    Write("WARLOCK",
          R"({"playerClass":1,"startingEnergy":3,"startingHP":62,"startingGold":99,"baseDrawCount":5,)"
          R"("startingCards":["Hex","Hex","Drain"],"buildNames":["Blood","Void"]})");
    // The asset name is relative to the content directory and leaves out the .json ending.
    const auto props = engine::Resources::Load<ClassProperties>("ClassProperties/WARLOCK");
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->startingHP, 62);
    EXPECT_EQ(props->startingGold, 99);
    EXPECT_EQ(props->startingCards, (std::vector<std::string>{"Hex", "Hex", "Drain"}));
}

// Assets are held to a stricter rule than saves. Where a save record falls back to a default, a
// missing field, a wrong kind or a bad list element here must throw a ContentError that tells
// which file and field to mend.
TEST_F(ClassPropertiesTest, MalformedAssetNamesFileAndField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"startingEnergy":3,"startingGold":9,"baseDrawCount":5,"startingCards":[]})", "startingHP"},
        {R"({"startingEnergy":3,"startingHP":"many","startingGold":9,"baseDrawCount":5,"startingCards":[]})",
         "startingHP"},
        {R"({"startingEnergy":3,"startingHP":50,"startingGold":9,"baseDrawCount":5,"startingCards":[1]})",
         "startingCards"},
        {R"({"startingEnergy":3,"startingHP":50,"startingGold":9,"baseDrawCount":5})", "startingCards"},
    };
    for (const auto& c : cases) {
        // All rows reuse the name PALADIN, so a copy kept from an earlier load could hide the text
        // just written.
        engine::Resources::UnloadAll();
        Write("PALADIN", c.text);
        try {
            engine::Resources::Load<ClassProperties>("ClassProperties/PALADIN");
            // Reached when the load returns without throwing. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("PALADIN.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace mb
