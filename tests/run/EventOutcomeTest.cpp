// Every choice path of every event, pressed through the screen on a run record made here with
// the Event stream forced where a path depends on it: where the run stands after the last press
// (the screen, the map, a fight with its line-up, the treasure room), health, gold, curses,
// relics, the flags, and what the reward popup offers.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "EventFixture.hpp"
#include "engine/ui/Text.hpp"

namespace mb::test {
namespace {

using State = MasterManager::State;
// Row shorthand for a path that ends back on the map.
constexpr State MAP = State::MAP;
// The same value as State::ENCOUNTER, which the test compares with before it looks at the line-up,
// so a row that ends in FIGHT has to name one.
constexpr State FIGHT = State::ENCOUNTER;

// One row: an event, the presses made on it, and the run expected after the last press. The
// defaults describe a press that changes nothing: the event screen still up, 50 health, 200 gold,
// no popup, no curse, no flag. A row therefore names only what its path changes. Designated
// initialisers must follow the declaration order, so a field added or moved here affects how the
// rows may be written.
struct OutcomeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Key in the event dictionary. Show looks it up with at(), so a misspelt key throws instead of
    // testing nothing.
    const char* key;
    // Button indexes in the order pressed, at least one. A {1, 0} takes the second choice and then
    // the first button of the page that follows. The coverage test reads the first entry, so a row
    // may not leave this empty.
    std::vector<int> presses;
    // Each entry is {min, max, value}. The range must be the one the event's code asks for, since
    // the seed search draws with it: {5, 16, 15} holds only if the event draws from 5 up to 16.
    // Left empty, the stream runs on unforced, and the row must expect the same result whatever is
    // drawn.
    std::vector<EventFixture::Draw> draws = {};  // the Event stream's next draws before the first press
    // Counted from zero, while line-up names count from one: act 2 expects "Act3_4" in
    // HiddenPassage_FightThirdAct.
    int act = 0;
    // As the row names pair them: 0 warrior, 1 warlock, 2 paladin.
    int playerClass = 0;
    // EVENT also fits a path that ends with the reward popup open over the event screen.
    State state = State::EVENT;
    // Read only when the state is FIGHT.
    const char* lineup = "";  // the fight's line-up; one ending in "_" is a prefix
    // The 50 is EnterMap's default health, out of 70; if that default changes, this one and the
    // health values in the rows have to follow.
    int health = 50;
    // Gold the player holds, not gold on offer. The popup is never claimed here, so
    // AncientTomb_Loot still expects 200 while 150 or more lies in the popup.
    int gold = 200;
    // An exact amount is a range of one: with a forced draw of 60 the row gives 60 and 61.
    int lootGoldMin = 0, lootGoldMax = 0;  // [min, max) of the popup's gold; 0, 0: no gold slot
    RelicType relic = RelicType::NONE;     // the popup's relic
    // Takes precedence over the field above, which is then not compared.
    bool anyRelic = false;                 // a drawn relic, whichever it is
    // Number of cards to pick from, 0 when the popup has no card slot.
    int cards = 0;
    // Expected value of the popup's changeSceneWhenClosed. It is false where the event goes on
    // after the reward, as in AncientTomb_Loot, whose next press is still made on the event
    // screen.
    bool leaves = false;
    // Empty means the player must hold none of the checked curses, not that curses are ignored.
    std::optional<CurseType> curse = std::nullopt;
    // Looked up among the player's relics and not in the popup, for an event that hands its relic
    // over without one.
    RelicType held = RelicType::NONE;  // gained at once
    // The follow-up flags as the path must leave them in the run record.
    bool gondarf = false, knight = false;
    // Expected EncounterManager::customCase after the last press; rows that leave it empty also
    // check that the path did not set one.
    const char* customCase = "";
};

// The fixture supplies the booted run and the interface supplies GetParam, so each row gets its
// own run.
class EventOutcomes : public EventFixture, public ::testing::WithParamInterface<OutcomeCase> {};

// Plays a row from a new run and then compares everything a path could have changed, including
// what it should have left alone. The comparisons are EXPECT, so one wrong row reports all its
// differences at once.
TEST_P(EventOutcomes, EveryChoicePathPlaysOut) {
    const OutcomeCase& c = GetParam();
    // Gold is spelled out only because the class comes after it in the parameter list; health
    // stays at the default of 50 out of 70.
    EnterMap(c.act, 200, c.playerClass);
    // The member is static and outlives a test. Without this, the value set by a row such as
    // GreedIsGood_Sack could still be there for the next one, which expects an empty string.
    EncounterManager::customCase.clear();
    // Opens the screen first, with an event of its own drawing, and then swaps in the row's event.
    Show(c.key);
    // Has to come after Show. Opening the screen draws from the Event stream too, so draws forced
    // earlier would be used up by that before the first press.
    if (!c.draws.empty()) NextEventDraws(c.draws);
    for (size_t i = 0; i < c.presses.size(); ++i) {
        // An open popup has to go before the screen takes the next press. The one opened by the
        // last press is left up, since it is what gets compared below. Where no popup is open, the
        // call returns at once.
        if (i > 0) DismissLoot();
        // Stops the row here: after a press that did not land, every check below would compare the
        // wrong moment.
        ASSERT_TRUE(PressChoice(c.presses[i])) << "press " << i;
    }
    EXPECT_EQ(Master().currentState, c.state);
    // Other states have no line-up to compare, and their rows leave the field empty.
    if (c.state == State::ENCOUNTER) {
        const std::string lineup = c.lineup;
        // Used where the fight is drawn and the row does not force it. "Act1_" accepts "Act1_13"
        // as well as "Act1_15", but still fails on a fight from another act.
        if (lineup.ends_with("_"))
            EXPECT_TRUE(Master().encounterSceneName.starts_with(lineup)) << Master().encounterSceneName;
        else
            EXPECT_EQ(Master().encounterSceneName, lineup);
    }
    // Health after all presses together: ADarkGift_Take goes from 50 to 35, and AShortBreak_Rest
    // from 50 to 64.
    EXPECT_EQ(Player().GetCurrentHealth(), c.health);
    // Only payments show here, such as the 50 gold of BlindMan_Fifty that leaves 150.
    EXPECT_EQ(Player().goldAmount, c.gold);
    // Taken once, after the last press. With no popup open it comes back with its defaults, so a
    // path that ends on the map also checks that nothing is on offer.
    const Offer offer = Offered();
    // The upper bound doubles as the switch: a row that expects gold must set it above 0. The
    // range is half-open, so 75 and 100 accept 75 to 99.
    if (c.lootGoldMax > 0) {
        EXPECT_GE(offer.gold, c.lootGoldMin);
        EXPECT_LT(offer.gold, c.lootGoldMax);
    } else {
        // Catches a path that offers gold its row does not mention.
        EXPECT_EQ(offer.gold, 0);
    }
    // For relics that are drawn, where naming one would tie the row to the seed. Otherwise the
    // relic must match exactly, and NONE means that none may be offered.
    if (c.anyRelic)
        EXPECT_NE(offer.relic, RelicType::NONE);
    else
        EXPECT_EQ(offer.relic, c.relic);
    EXPECT_EQ(offer.cards, c.cards);
    EXPECT_EQ(offer.leaves, c.leaves);
    // Walks the curse types numbered 0 to 7 and demands that exactly the row's curse is held. An
    // empty optional equals no type, so a row without a curse fails on any of the eight. With
    // STINGY expected, that type must be held and the other seven must not. The bound is a plain
    // number, so a type added beyond it is not looked at until the bound is raised.
    for (int t = 0; t < 8; ++t) {
        const auto type = static_cast<CurseType>(t);
        EXPECT_EQ(PlayerManager::HeldCurse(type) != nullptr, c.curse == type)
            << curseTypeNames.MemberName(type);
    }
    // Works one way only: a row that names no relic does not check that none was gained.
    if (c.held != RelicType::NONE) EXPECT_NE(PlayerManager::HeldRelic(c.held), nullptr);
    // Read after the presses, from the record that a save would store.
    const EventSaveData& saved = *SaveLoadManager::Get().gameData.eventSaveData;
    // Both flags are compared on every row, so an event that sets a flag it has no business with
    // fails too. Only GondarfTheGrey_Promise expects this one, and only UpAllNightToGetLucky_Play
    // the knight's.
    EXPECT_EQ(saved.canMeetGondarf, c.gondarf);
    EXPECT_EQ(saved.canMeetKnight, c.knight);
    // Two paths can lead to the same fight and differ only here: GreedIsGood_Wake and
    // GreedIsGood_Sack share a line-up, but the second must also set the custom case.
    EXPECT_EQ(EncounterManager::customCase, c.customCase);
}

// The table is built on the first call and kept, so the parameterised suite and the coverage test
// below read the same rows and cannot drift apart.
const std::vector<OutcomeCase>& Cases() {
    // Several events have one row that stops early and one that presses on, which pins the moment
    // an effect lands. AncientTomb_Loot expects gold on offer and no curse; AncientTomb_LootThenGo
    // expects FOOL and the map. Forced draws are read in order: in ThroughTheMist_Elite the 1 out
    // of {0, 3} leads to a fight, and the 13 out of {13, 16} picks "Act1_13". A path that depends
    // on a draw needs one row per outcome, as with the 0, 1 and 2 of that event.
    static const std::vector<OutcomeCase> cases = {
        OutcomeCase{.name = "ADarkGift_Take",
                    .key = "ADarkGift",
                    .presses = {0, 0},
                    .health = 35,
                    .relic = RelicType::NECRONOMICON,
                    .leaves = true},
        OutcomeCase{.name = "ADarkGift_Leave", .key = "ADarkGift", .presses = {1, 0}, .state = MAP},
        OutcomeCase{.name = "AShortBreak_Walk", .key = "AShortBreak", .presses = {0}, .state = MAP},
        OutcomeCase{
            .name = "AShortBreak_Rest", .key = "AShortBreak", .presses = {1, 0}, .state = MAP, .health = 64},
        OutcomeCase{.name = "AShortBreak_Search",
                    .key = "AShortBreak",
                    .presses = {2, 0},
                    .lootGoldMin = 75,
                    .lootGoldMax = 100,
                    .leaves = true},
        OutcomeCase{.name = "AllTalkNoAction_Listen",
                    .key = "AllTalkNoAction",
                    .presses = {0},
                    .lootGoldMin = 75,
                    .lootGoldMax = 100},
        OutcomeCase{.name = "AllTalkNoAction_ListenThenLeave",
                    .key = "AllTalkNoAction",
                    .presses = {0, 0},
                    .state = MAP,
                    .curse = CurseType::STONED},
        OutcomeCase{.name = "AllTalkNoAction_Buy",
                    .key = "AllTalkNoAction",
                    .presses = {1},
                    .cards = 3,
                    .leaves = true},
        OutcomeCase{.name = "Ambush_Fight",
                    .key = "Ambush",
                    .presses = {0},
                    .state = FIGHT,
                    .lineup = "Event1_Ambush"},
        OutcomeCase{.name = "Ambush_Pay", .key = "Ambush", .presses = {1}, .gold = 100},
        OutcomeCase{
            .name = "Ambush_PayThenGo", .key = "Ambush", .presses = {1, 0}, .state = MAP, .gold = 100},
        OutcomeCase{.name = "AncientTomb_Leave", .key = "AncientTomb", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "AncientTomb_Loot",
                    .key = "AncientTomb",
                    .presses = {1},
                    .lootGoldMin = 150,
                    .lootGoldMax = 200},
        OutcomeCase{.name = "AncientTomb_LootThenGo",
                    .key = "AncientTomb",
                    .presses = {1, 0},
                    .state = MAP,
                    .curse = CurseType::FOOL},
        OutcomeCase{
            .name = "AncientTomb_Study", .key = "AncientTomb", .presses = {2, 0}, .cards = 3, .leaves = true},
        OutcomeCase{.name = "BackToTheFuture_Leave", .key = "BackToTheFuture", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "BackToTheFuture_Take",
                    .key = "BackToTheFuture",
                    .presses = {1},
                    .relic = RelicType::TIMECAPSULE,
                    .leaves = true},
        OutcomeCase{.name = "Biohazard_Leave", .key = "Biohazard", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "Biohazard_Purse",
                    .key = "Biohazard",
                    .presses = {1, 0},
                    .lootGoldMin = 50,
                    .lootGoldMax = 75,
                    .leaves = true},
        OutcomeCase{.name = "Biohazard_Salve",
                    .key = "Biohazard",
                    .presses = {2, 0},
                    .state = MAP,
                    .curse = CurseType::NECROTIC},
        OutcomeCase{.name = "BlindMan_Nothing",
                    .key = "BlindMan",
                    .presses = {0, 0},
                    .state = MAP,
                    .curse = CurseType::STINGY},
        OutcomeCase{.name = "BlindMan_Fifty",
                    .key = "BlindMan",
                    .presses = {1},
                    .gold = 150,
                    .relic = RelicType::LEAFCLOVER,
                    .cards = 3,
                    .leaves = true},
        OutcomeCase{.name = "BlindMan_One",
                    .key = "BlindMan",
                    .presses = {2},
                    .gold = 199,
                    .relic = RelicType::LEAFCLOVER,
                    .leaves = true},
        OutcomeCase{.name = "ChillOut_Approach",
                    .key = "ChillOut",
                    .presses = {0, 0},
                    .state = FIGHT,
                    .lineup = "Event3_ChillOut"},
        OutcomeCase{.name = "ChillOut_Coins",
                    .key = "ChillOut",
                    .presses = {1},
                    .lootGoldMin = 100,
                    .lootGoldMax = 120,
                    .leaves = true},
        OutcomeCase{.name = "DarkSide_Shake",
                    .key = "DarkSide",
                    .presses = {0, 0},
                    .state = MAP,
                    .curse = CurseType::NECROTIC},
        OutcomeCase{.name = "DarkSide_Cut", .key = "DarkSide", .presses = {1, 0}, .state = MAP, .health = 40},
        OutcomeCase{.name = "DarkSide_GiftWarrior",
                    .key = "DarkSide",
                    .presses = {2},
                    .relic = RelicType::CURSEDRING,
                    .leaves = true},
        OutcomeCase{.name = "DarkSide_GiftWarlock",
                    .key = "DarkSide",
                    .presses = {2},
                    .playerClass = 1,
                    .relic = RelicType::CYANIDE,
                    .leaves = true},
        OutcomeCase{
            .name = "DontTryThisAtHome_Decline", .key = "DontTryThisAtHome", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "DontTryThisAtHome_Try",
                    .key = "DontTryThisAtHome",
                    .presses = {1, 0},
                    .state = MAP,
                    .health = 44},
        OutcomeCase{.name = "EnchantedDoor_Leave", .key = "EnchantedDoor", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "EnchantedDoor_Insult",
                    .key = "EnchantedDoor",
                    .presses = {2, 0},
                    .state = MAP,
                    .curse = CurseType::UNFORTUNATE},
        OutcomeCase{
            .name = "EnchantedDoor_KnockShut", .key = "EnchantedDoor", .presses = {1}, .draws = {{0, 4, 1}}},
        OutcomeCase{.name = "EnchantedDoor_KnockTwice",
                    .key = "EnchantedDoor",
                    .presses = {1, 1},
                    .draws = {{0, 4, 2}, {0, 4, 3}},
                    .health = 47},
        OutcomeCase{.name = "EnchantedDoor_KnockOpen",
                    .key = "EnchantedDoor",
                    .presses = {1},
                    .draws = {{0, 4, 0}},
                    .anyRelic = true},
        OutcomeCase{.name = "EnchantedDoor_KnockThenLeave",
                    .key = "EnchantedDoor",
                    .presses = {1, 0},
                    .draws = {{0, 4, 1}},
                    .state = MAP},
        OutcomeCase{
            .name = "FleeingFromJustice_Let", .key = "FleeingFromJustice", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "FleeingFromJustice_Catch",
                    .key = "FleeingFromJustice",
                    .presses = {1},
                    .state = FIGHT,
                    .lineup = "Event1_FleeingFromJustice"},
        OutcomeCase{.name = "FollowMyVoice_Ignore", .key = "FollowMyVoice", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "FollowMyVoice_Follow",
                    .key = "FollowMyVoice",
                    .presses = {1},
                    .lootGoldMin = 80,
                    .lootGoldMax = 110,
                    .leaves = true},
        OutcomeCase{.name = "ForgedByFire_Leave", .key = "ForgedByFire", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "ForgedByFire_Forge",
                    .key = "ForgedByFire",
                    .presses = {1, 0},
                    .relic = RelicType::LIONAMULET,
                    .leaves = true},
        OutcomeCase{.name = "GondarfTheGrey_Promise",
                    .key = "GondarfTheGrey",
                    .presses = {0},
                    .state = MAP,
                    .gondarf = true},
        OutcomeCase{.name = "GondarfTheGrey_Challenge",
                    .key = "GondarfTheGrey",
                    .presses = {1},
                    .state = FIGHT,
                    .lineup = "Event2_GondarfTheGrey"},
        OutcomeCase{.name = "GondarfTheWhite_Lesson",
                    .key = "GondarfTheWhite",
                    .presses = {0},
                    .curse = CurseType::FOOL},
        OutcomeCase{.name = "GondarfTheWhite_LessonThenGo",
                    .key = "GondarfTheWhite",
                    .presses = {0, 0},
                    .state = MAP,
                    .curse = CurseType::FOOL},
        OutcomeCase{.name = "GondarfTheWhite_Mushroom",
                    .key = "GondarfTheWhite",
                    .presses = {1, 0},
                    .state = MAP,
                    .held = RelicType::MAGICMUSHROOM},
        OutcomeCase{.name = "GreedIsGood_Tiptoe", .key = "GreedIsGood", .presses = {0, 0}, .state = MAP},
        OutcomeCase{.name = "GreedIsGood_Wake",
                    .key = "GreedIsGood",
                    .presses = {1, 0},
                    .state = FIGHT,
                    .lineup = "Event3_GreedIsGood"},
        OutcomeCase{.name = "GreedIsGood_Sack",
                    .key = "GreedIsGood",
                    .presses = {2, 0},
                    .state = FIGHT,
                    .lineup = "Event3_GreedIsGood",
                    .customCase = "GreedIsGood"},
        OutcomeCase{.name = "HappyAdventurersDay_Decline",
                    .key = "HappyAdventurersDay",
                    .presses = {0},
                    .state = MAP},
        OutcomeCase{.name = "HappyAdventurersDay_Warrior",
                    .key = "HappyAdventurersDay",
                    .presses = {1},
                    .relic = RelicType::STEROID,
                    .leaves = true},
        OutcomeCase{.name = "HappyAdventurersDay_Warlock",
                    .key = "HappyAdventurersDay",
                    .presses = {1},
                    .playerClass = 1,
                    .relic = RelicType::TRANQUILIZER,
                    .leaves = true},
        OutcomeCase{.name = "HappyAdventurersDay_Paladin",
                    .key = "HappyAdventurersDay",
                    .presses = {1},
                    .playerClass = 2,
                    .relic = RelicType::STEROID,
                    .leaves = true},
        OutcomeCase{.name = "HiddenPassage_Leave", .key = "HiddenPassage", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "HiddenPassage_Stash",
                    .key = "HiddenPassage",
                    .presses = {1},
                    .draws = {{0, 2, 0}},
                    .lootGoldMin = 50,
                    .lootGoldMax = 100,
                    .leaves = true},
        OutcomeCase{.name = "HiddenPassage_FightFirstAct",
                    .key = "HiddenPassage",
                    .presses = {1},
                    .draws = {{0, 2, 1}, {5, 16, 15}},
                    .state = FIGHT,
                    .lineup = "Act1_15"},
        OutcomeCase{.name = "HiddenPassage_FightThirdAct",
                    .key = "HiddenPassage",
                    .presses = {1},
                    .draws = {{0, 2, 1}, {4, 14, 4}},
                    .act = 2,
                    .state = FIGHT,
                    .lineup = "Act3_4"},
        OutcomeCase{.name = "Idiots_ReasonWarrior",
                    .key = "Idiots",
                    .presses = {0, 0},
                    .state = MAP,
                    .curse = CurseType::WEARY},
        OutcomeCase{.name = "Idiots_ReasonWarlock",
                    .key = "Idiots",
                    .presses = {0, 0},
                    .playerClass = 1,
                    .state = MAP,
                    .curse = CurseType::UNFORTUNATE},
        OutcomeCase{.name = "Idiots_Fight",
                    .key = "Idiots",
                    .presses = {1},
                    .state = FIGHT,
                    .lineup = "Act1_14",
                    .customCase = "Idiots"},
        OutcomeCase{.name = "Idiots_FightThirdAct",
                    .key = "Idiots",
                    .presses = {1},
                    .act = 2,
                    .state = FIGHT,
                    .lineup = "Act1_14",
                    .customCase = "Idiots"},
        OutcomeCase{
            .name = "ItsATrap_Edge", .key = "ItsATrap", .presses = {0, 0}, .state = MAP, .health = 47},
        OutcomeCase{.name = "ItsATrap_Grab", .key = "ItsATrap", .presses = {1}, .anyRelic = true},
        OutcomeCase{
            .name = "ItsATrap_GrabThenGo", .key = "ItsATrap", .presses = {1, 0}, .state = MAP, .health = 44},
        OutcomeCase{.name = "Kadala_Leave", .key = "Kadala", .presses = {0}, .state = MAP},
        OutcomeCase{
            .name = "Kadala_Lose", .key = "Kadala", .presses = {1}, .draws = {{0, 5, 1}}, .health = 47},
        OutcomeCase{.name = "Kadala_Relic",
                    .key = "Kadala",
                    .presses = {1},
                    .draws = {{0, 5, 0}, {0, 10, 2}},
                    .health = 47,
                    .anyRelic = true},
        OutcomeCase{.name = "Kadala_Card",
                    .key = "Kadala",
                    .presses = {1},
                    .draws = {{0, 5, 0}, {0, 10, 3}},
                    .health = 47,
                    .cards = 3},
        OutcomeCase{.name = "KarmaIsAWitch_Fight",
                    .key = "KarmaIsAWitch",
                    .presses = {0},
                    .state = FIGHT,
                    .lineup = "Event2_KarmaIsAWitch"},
        OutcomeCase{.name = "KarmaIsAWitch_Apologise",
                    .key = "KarmaIsAWitch",
                    .presses = {1, 0},
                    .state = FIGHT,
                    .lineup = "Event2_KarmaIsAWitch",
                    .health = 45},
        OutcomeCase{
            .name = "LetThereBeLight_Shadows", .key = "LetThereBeLight", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "LetThereBeLight_Light",
                    .key = "LetThereBeLight",
                    .presses = {1, 0},
                    .state = MAP,
                    .health = 67},
        OutcomeCase{.name = "LostInTheDungeon_Lead",
                    .key = "LostInTheDungeon",
                    .presses = {0},
                    .anyRelic = true,
                    .leaves = true},
        OutcomeCase{
            .name = "LostInTheDungeon_Leave", .key = "LostInTheDungeon", .presses = {1}, .state = MAP},
        OutcomeCase{.name = "MakeAWish_Climb",
                    .key = "MakeAWish",
                    .presses = {0, 0},
                    .state = FIGHT,
                    .lineup = "Event3_MakeAWish"},
        OutcomeCase{.name = "MakeAWish_Light",
                    .key = "MakeAWish",
                    .presses = {1},
                    .relic = RelicType::MAGICLAMB,
                    .leaves = true},
        OutcomeCase{.name = "MakeAWish_Riches",
                    .key = "MakeAWish",
                    .presses = {2},
                    .lootGoldMin = 120,
                    .lootGoldMax = 150,
                    .leaves = true},
        OutcomeCase{.name = "MirageOrIsIt_Strike",
                    .key = "MirageOrIsIt",
                    .presses = {0},
                    .state = FIGHT,
                    .lineup = "Event1_MirageOrIsIt"},
        OutcomeCase{.name = "MirageOrIsIt_Touch",
                    .key = "MirageOrIsIt",
                    .presses = {1, 0},
                    .state = FIGHT,
                    .lineup = "Event1_MirageOrIsIt",
                    .health = 43},
        OutcomeCase{.name = "PaiMei_Leave", .key = "PaiMei", .presses = {0}, .state = MAP},
        OutcomeCase{
            .name = "PaiMei_Pay", .key = "PaiMei", .presses = {1}, .gold = 170, .cards = 3, .leaves = true},
        OutcomeCase{.name = "PetSpiders_No", .key = "PetSpiders", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "PetSpiders_Pet",
                    .key = "PetSpiders",
                    .presses = {1, 0},
                    .state = FIGHT,
                    .lineup = "Event3_PetSpiders"},
        OutcomeCase{.name = "RoyalRing_Look",
                    .key = "RoyalRing",
                    .presses = {0, 0, 0},
                    .state = MAP,
                    .curse = CurseType::WEARY},
        OutcomeCase{.name = "RoyalRing_LookWarlock",
                    .key = "RoyalRing",
                    .presses = {0, 0, 0},
                    .playerClass = 1,
                    .state = MAP,
                    .curse = CurseType::UNFORTUNATE},
        OutcomeCase{.name = "RoyalRing_TakeWarrior",
                    .key = "RoyalRing",
                    .presses = {1},
                    .relic = RelicType::ALHAZREDSRING},
        OutcomeCase{.name = "RoyalRing_TakeWarlock",
                    .key = "RoyalRing",
                    .presses = {1},
                    .playerClass = 1,
                    .relic = RelicType::SOULJAR},
        OutcomeCase{.name = "RoyalRing_TakePaladin",
                    .key = "RoyalRing",
                    .presses = {1},
                    .playerClass = 2,
                    .relic = RelicType::TABLELEG},
        OutcomeCase{.name = "RoyalRing_TakeThenGo",
                    .key = "RoyalRing",
                    .presses = {1, 0},
                    .state = MAP,
                    .curse = CurseType::WEARY},
        OutcomeCase{
            .name = "ShRoom_Cut", .key = "ShRoom", .presses = {0}, .state = FIGHT, .lineup = "Event1_ShRoom"},
        OutcomeCase{.name = "ShRoom_Run", .key = "ShRoom", .presses = {1, 0}, .state = MAP, .health = 43},
        OutcomeCase{.name = "SuspiciousLookingChest_Relic",
                    .key = "SuspiciousLookingChest",
                    .presses = {0, 0},
                    .draws = {{0, 2, 1}},
                    .anyRelic = true,
                    .leaves = true},
        OutcomeCase{.name = "SuspiciousLookingChest_Card",
                    .key = "SuspiciousLookingChest",
                    .presses = {0, 0},
                    .draws = {{0, 2, 0}},
                    .cards = 3,
                    .leaves = true},
        OutcomeCase{.name = "SuspiciousLookingChest_Kick",
                    .key = "SuspiciousLookingChest",
                    .presses = {1, 0},
                    .draws = {{0, 2, 1}},
                    .health = 46,
                    .anyRelic = true,
                    .leaves = true},
        OutcomeCase{.name = "TheChoice_Violet",
                    .key = "TheChoice",
                    .presses = {0},
                    .relic = RelicType::PURPLEPILL,
                    .leaves = true},
        OutcomeCase{
            .name = "TheChoice_Clear", .key = "TheChoice", .presses = {1, 0}, .state = MAP, .health = 70},
        OutcomeCase{.name = "TheChoice_Look",
                    .key = "TheChoice",
                    .presses = {2, 0},
                    .state = MAP,
                    .curse = CurseType::REALITY},
        OutcomeCase{.name = "ThePhantom_Leave", .key = "ThePhantom", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "ThePhantom_Coins",
                    .key = "ThePhantom",
                    .presses = {1},
                    .lootGoldMin = 50,
                    .lootGoldMax = 100},
        OutcomeCase{.name = "ThePhantom_CoinsThenGo",
                    .key = "ThePhantom",
                    .presses = {1, 0},
                    .state = MAP,
                    .curse = CurseType::PHANTOM},
        OutcomeCase{.name = "ThePhantom_RingWarrior",
                    .key = "ThePhantom",
                    .presses = {2},
                    .relic = RelicType::PHANTOMRING,
                    .leaves = true},
        OutcomeCase{.name = "ThePhantom_RingWarlock",
                    .key = "ThePhantom",
                    .presses = {2},
                    .playerClass = 1,
                    .relic = RelicType::DARKORB,
                    .leaves = true},
        OutcomeCase{.name = "ThroughTheMist_Around", .key = "ThroughTheMist", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "ThroughTheMist_Treasure",
                    .key = "ThroughTheMist",
                    .presses = {1},
                    .draws = {{0, 3, 2}},
                    .state = State::TREASURE},
        OutcomeCase{.name = "ThroughTheMist_Elite",
                    .key = "ThroughTheMist",
                    .presses = {1},
                    .draws = {{0, 3, 1}, {13, 16, 13}},
                    .state = FIGHT,
                    .lineup = "Act1_13"},
        OutcomeCase{.name = "ThroughTheMist_Normal",
                    .key = "ThroughTheMist",
                    .presses = {1},
                    .draws = {{0, 3, 0}, {5, 12, 11}},
                    .act = 1,
                    .state = FIGHT,
                    .lineup = "Act2_11"},
        OutcomeCase{.name = "Treasure_Open",
                    .key = "Treasure",
                    .presses = {0},
                    .lootGoldMin = 100,
                    .lootGoldMax = 150,
                    .anyRelic = true},
        OutcomeCase{.name = "Treasure_OpenThenFight",
                    .key = "Treasure",
                    .presses = {0, 0},
                    .state = FIGHT,
                    .lineup = "Act1_"},
        OutcomeCase{.name = "Treasure_CoinsAndRelic",
                    .key = "Treasure",
                    .presses = {1},
                    .draws = {{48, 80, 60}, {0, 4, 0}},
                    .lootGoldMin = 60,
                    .lootGoldMax = 61,
                    .anyRelic = true,
                    .leaves = true},
        OutcomeCase{.name = "Treasure_CoinsOnly",
                    .key = "Treasure",
                    .presses = {1},
                    .draws = {{48, 80, 79}, {0, 4, 3}},
                    .lootGoldMin = 79,
                    .lootGoldMax = 80,
                    .leaves = true},
        OutcomeCase{.name = "TreasureGoblin_Let", .key = "TreasureGoblin", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "TreasureGoblin_Gold",
                    .key = "TreasureGoblin",
                    .presses = {1},
                    .draws = {{0, 5, 4}},
                    .lootGoldMin = 100,
                    .lootGoldMax = 150},
        OutcomeCase{.name = "TreasureGoblin_Escapes",
                    .key = "TreasureGoblin",
                    .presses = {1, 0},
                    .draws = {{0, 5, 0}},
                    .state = MAP},
        OutcomeCase{
            .name = "TrueBlood_Toll", .key = "TrueBlood", .presses = {0, 0}, .state = MAP, .health = 43},
        OutcomeCase{.name = "TrueBlood_Refuse",
                    .key = "TrueBlood",
                    .presses = {1},
                    .state = FIGHT,
                    .lineup = "Event2_TrueBlood"},
        OutcomeCase{.name = "TrustTheSign_Ignore", .key = "TrustTheSign", .presses = {0}, .state = MAP},
        OutcomeCase{.name = "TrustTheSign_FirstTry",
                    .key = "TrustTheSign",
                    .presses = {1},
                    .draws = {{0, 10, 0}},
                    .relic = RelicType::FAMILYHEIRLOOM},
        OutcomeCase{.name = "UpAllNightToGetLucky_Play",
                    .key = "UpAllNightToGetLucky",
                    .presses = {0, 0},
                    .state = MAP,
                    .knight = true},
        OutcomeCase{.name = "UpAllNightToGetLucky_Buy",
                    .key = "UpAllNightToGetLucky",
                    .presses = {1},
                    .cards = 3,
                    .leaves = true},
        OutcomeCase{.name = "WhatIsLove_Truth",
                    .key = "WhatIsLove",
                    .presses = {0},
                    .state = FIGHT,
                    .lineup = "Event3_WhatIsLove"},
        OutcomeCase{
            .name = "WhatIsLove_Lie", .key = "WhatIsLove", .presses = {1, 0}, .cards = 3, .leaves = true},
        OutcomeCase{.name = "WormsTeaParty_Rude",
                    .key = "WormsTeaParty",
                    .presses = {0},
                    .draws = {{13, 16, 15}},
                    .state = FIGHT,
                    .lineup = "Act1_15"},
        OutcomeCase{.name = "WormsTeaParty_RudeSecondAct",
                    .key = "WormsTeaParty",
                    .presses = {0},
                    .draws = {{12, 15, 12}},
                    .act = 1,
                    .state = FIGHT,
                    .lineup = "Act2_12"},
        OutcomeCase{.name = "WormsTeaParty_Tea",
                    .key = "WormsTeaParty",
                    .presses = {1, 0},
                    .state = MAP,
                    .health = 67}};
    // The reference stays valid for the whole program because the vector is static.
    return cases;
}

// The second argument to the macro names each test after its row, so a failure reads as
// EventOutcomes with ADarkGift_Take at the end instead of a bare index, and a single path can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Paths, EventOutcomes, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every event of the content has a row above for each of its buttons.
TEST_F(EventFixture, TheTableCoversEveryButtonOfEveryEvent) {
    // Event key to the choices that its rows open with.
    std::map<std::string, std::set<int>> pressed;
    // Only the first press counts. Later ones land on a page the event has already changed, where
    // button 0 may be a mere "go on" and says nothing about the first choice.
    for (const OutcomeCase& c : Cases())
        pressed[c.key].insert(c.presses.front());
    // Goes from the content to the table, so a new event or a new button fails here until it gets
    // a row. For an event with no row at all, operator[] makes an empty set, and each of its
    // buttons is reported by name.
    for (const auto& [key, data] : EventManager::eventDictionary)
        for (int b = 0; b < static_cast<int>(data->buttonString.size()); ++b)
            EXPECT_TRUE(pressed[key].count(b)) << key << " button " << b;
}

// The knock at 6 health: the first is free, the second costs 3 and leaves 3, after which the
// door cannot be knocked again.
TEST_F(EventFixture, TheEnchantedDoorGreysItsKnockBelowFourHealth) {
    // The run starts with 50 health, so the low value is written straight to the player
    // afterwards, and before Show so that the event starts with it.
    EnterMap();
    Player().currentHealth = 6;
    Show("EnchantedDoor");
    // A 1 keeps the door shut; the table's KnockOpen row uses 0 for the knock that opens it. Both
    // knocks must fail, or the event would not get as far as the second charge.
    NextEventDraws({{0, 4, 1}, {0, 4, 1}});
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 6);
    // The label changes after the first knock, so the choice no longer shows the text it started
    // with.
    EXPECT_EQ(Events().buttonTexts[1]->text, Result(2));
    // 6 health pays for a knock of 3 and leaves 3, so the choice stays open.
    EXPECT_FALSE(Greyed(1));
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 3);
    // At 3 health another knock would take the last of it, so greying has to happen right after
    // this press and not at the next one.
    EXPECT_TRUE(Greyed(1));
    // Greyed is more than a look: the press itself must be refused.
    EXPECT_FALSE(PressChoice(1));
}

// Kadala at 40 base health costs 2 a throw and greys once health is 2 or less.
TEST_F(EventFixture, KadalaCostsAFifthOfATenthAndGreysAtItsCost) {
    // The table's Kadala rows pay 3 a throw with 70 maximum health. This test lowers the base to
    // show that the price follows it and that the greying follows the price.
    EnterMap();
    // Set before Show, so that the event starts with this base and not with the one from the run
    // record.
    Player().baseMaxHealth = 40;
    // Odd on purpose for the trace: 5, then 3, then 1, which passes the limit without landing on
    // 0.
    Player().currentHealth = 5;
    Show("Kadala");
    // A 1 is a losing throw. A winning 0 would take a second draw out of {0, 10} for the prize, as
    // the table's Kadala_Relic row shows, so two losing throws need just these two entries.
    NextEventDraws({{0, 5, 1}, {0, 5, 1}});
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 3);
    // 3 is still more than the price of 2, so one more throw is allowed.
    EXPECT_FALSE(Greyed(1));
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 1);
    // With 1 health left a throw would cost more than the player has.
    EXPECT_TRUE(Greyed(1));
}

// With no find the three climbs cost 0, 3 and 3; a find on the first hides the climb.
TEST_F(EventFixture, TrustTheSignChargesFromTheSecondClimbAndStopsAtAFind) {
    // Two halves on one screen: three climbs that find nothing, then a fresh start of the event
    // with a find at once.
    EnterMap();
    Show("TrustTheSign");
    // One draw for each climb, none of them a find. The find in the second half is a 0.
    NextEventDraws({{0, 10, 5}, {0, 10, 5}, {0, 10, 9}});
    ASSERT_TRUE(PressChoice(1));
    // The first climb is free, so health is still the 50 from EnterMap.
    EXPECT_EQ(Player().GetCurrentHealth(), 50);
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 47);
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().GetCurrentHealth(), 44);
    // The text for coming away with nothing appears only once the third climb has failed.
    EXPECT_EQ(Events().eventText->text, Result(3));
    // The choice is hidden and not greyed: there is no climb left, whatever the health.
    EXPECT_FALSE(Shown(1));

    // The screen is still open, so Show reuses it and starts the event again. The press below can
    // only land if this start has brought the hidden choice back. Health stays at 44 and is not
    // compared from here on.
    Show("TrustTheSign");
    // Forced again because the three climbs have used up the earlier draws.
    NextEventDraws({{0, 10, 0}});
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Offered().relic, RelicType::FAMILYHEIRLOOM);
    EXPECT_FALSE(Shown(1));
    // A find shows two texts joined by a blank line, where the failed climbs ended on a single
    // one.
    EXPECT_EQ(Events().eventText->text, Result(0) + "\n\n" + Result(2));
}

// The goblin drops gold, then a card choice, then a relic; the fourth catch finds him gone.
TEST_F(EventFixture, TheTreasureGoblinGivesEachRewardOnceInOrder) {
    // Follows one event through four catches. The table cannot do this, since a row forces its
    // draws once and compares only after the last press.
    EnterMap();
    Show("TreasureGoblin");
    // Any value but 0 catches him; a 0 is the escape in the table's TreasureGoblin_Escapes row.
    // The value does not choose the reward: gold comes first with a 1 here and with a 4 in
    // TreasureGoblin_Gold. Draws are forced before each catch, so whatever a reward may draw in
    // between cannot shift the next one.
    NextEventDraws({{0, 5, 1}});
    ASSERT_TRUE(PressChoice(1));
    // Any amount will do here; the table's TreasureGoblin_Gold row holds the range.
    EXPECT_GT(Offered().gold, 0);
    // The next catch is a press on the screen under the popup, which takes presses again only once
    // the popup has faded out.
    DismissLoot();
    NextEventDraws({{0, 5, 2}});
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Offered().cards, 3);
    // The gold of the first catch must not come back beside the cards.
    EXPECT_EQ(Offered().gold, 0);
    DismissLoot();
    NextEventDraws({{0, 5, 3}});
    ASSERT_TRUE(PressChoice(1));
    // The relic is a drawn one, so only its presence is checked.
    EXPECT_NE(Offered().relic, RelicType::NONE);
    // Holds because the card choice of the second catch was cleared away and is not offered again.
    EXPECT_EQ(Offered().cards, 0);
    // The label has changed by the time the last reward is out, while the choice can still be
    // pressed once more.
    EXPECT_EQ(Events().buttonTexts[1]->text, Result(2));
    DismissLoot();
    // A 4 is a successful catch, so the empty result below comes from the rewards having run out
    // and not from an unlucky draw.
    NextEventDraws({{0, 5, 4}});
    ASSERT_TRUE(PressChoice(1));
    // No popup may open, not even an empty one.
    EXPECT_FALSE(Loot().isActivated);
    EXPECT_EQ(Events().eventText->text, Result(0));
    // With the catch gone, only the first button is left to press, and its label has changed to
    // match.
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Events().buttonTexts[0]->text, Result(3));
}

}  // namespace
}  // namespace mb::test
