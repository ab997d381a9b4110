// Pressing a node: the path grows by one id, the streams are reseeded from the act's seed and the
// node's row, and the node's site opens; a second press on the same screen changes nothing.
#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "combat/PlayerManager.hpp"
#include "core/RandomManager.hpp"

namespace mb::test {
namespace {
using Type = MapNode::MapNodeType;
using State = MasterManager::State;

std::vector<int> PathOf() {
    return SaveLoadManager::Get().gameData.mapStateData->nodeIds.value_or(std::vector<int>{});
}
int EventCount(int act) {
    return (*SaveLoadManager::Get().gameData.eventEncountersCount)[static_cast<std::size_t>(act)];
}

// Adds a seed search to the fixture, since what an event node opens depends on a random roll that
// these tests steer through the map seed.
class MapNodePress : public MapFixture {
protected:
    // A map seed whose press in row 0 of act 0 draws a Map-stream roll in [low, high).
    int SeedRolling(float low, float high) {
        // Any open game is closed, and a probe game supplies RandomManager::instance for the
        // search. Callers therefore take their seed before OpenMap; called later, this would close
        // the map under test.
        CloseGame();
        TestGame probe;
        RandomManager& random = *RandomManager::instance;
        for (int seed = 0; seed < 5000; ++seed) {
            // A press seeds the streams with map seed, act part, row and 13 added up. In row 0 of
            // act 0 the middle parts are 0, so each candidate is seeded here as the press will do
            // it, and the first Map-stream roll is the one the press gets.
            random.InitializeFromSeed(seed + 13);
            const float roll = random.Range(0.0f, 1.0f, RandomManager::RandomType::Map);
            if (roll >= low && roll < high) return seed;
        }
        ADD_FAILURE() << "no seed rolls in [" << low << ", " << high << ")";
        return 0;
    }
};

TEST_F(MapNodePress, ReseedsFromTheMapSeedActAndRowThenAppendsTheNode) {
    GameData record;
    record.currentAct = 1;
    record.mapStateData = MapStateData{100, 7, {}};
    // Four ids take rows 0 to 3, which makes row 4 the one open for the press.
    const std::vector<int> path = WalkFirstTargets(record, 4);
    OpenMap({.act = 1, .seed = 100, .visualSeed = 7, .nodeIds = path});
    MapNode& node = FirstAvailable();
    ASSERT_EQ(node.row->rowId, 4);
    node.SetNodeType(Type::SHOP);

    node.OnPressed();
    // Copied before the next line reseeds the same list. The two can be equal only if nothing is
    // drawn between the reseed and this copy, so the pressed kind must open without a roll; an
    // event node would use one up.
    std::vector<engine::RandomState> pressed = RandomManager::instance->randomStateList;
    // Map seed 100, 12 for act 1, 4 for row 4 and the constant 13 give 129.
    RandomManager::instance->InitializeFromSeed(100 + 12 + 4 + 13);
    EXPECT_EQ(pressed, RandomManager::instance->randomStateList);
    std::vector<int> expected = path;
    expected.push_back(node.id);
    EXPECT_EQ(PathOf(), expected);
    EXPECT_EQ(Master().currentState, State::SHOP);
}

TEST_F(MapNodePress, EachKindOpensItsSite) {
    struct Case {
        Type type;
        State state;
        std::string encounter;  // the line-up scene of a fight, else empty
        std::string background;
    };
    // The row's line-up indexes are set to 7 (fights), 12 (elites) and 16 (bosses).
    const Case cases[] = {
        {Type::NORMAL, State::ENCOUNTER, "Act2_7", ""},
        {Type::ELITE, State::ENCOUNTER, "Act2_12", ""},
        {Type::BOSS, State::ENCOUNTER, "Act2_16", "BossBg"},
        {Type::CHEST, State::TREASURE, "", ""},
        {Type::SHOP, State::SHOP, "", ""},
        {Type::REST, State::REST, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case gets its own map, because one screen takes a single press.
        OpenMap({.act = 1});
        MapNode& node = FirstAvailable();
        MapRow& row = *Map().mapRows[static_cast<std::size_t>(node.row->rowId)];
        // With three different indexes, a fight that reads the wrong field of the row opens the
        // wrong scene.
        row.normalTypeIndex = 7;
        row.eliteTypeIndex = 12;
        row.bossTypeIndex = 16;
        node.SetNodeType(c.type);
        node.OnPressed();
        EXPECT_EQ(Master().currentState, c.state);
        if (!c.encounter.empty()) {
            EXPECT_EQ(Master().encounterSceneName, c.encounter);
            // Compared as yes or no: a boss must have this background and the other fights must
            // not, whatever theirs is called.
            EXPECT_EQ(Master().backgroundSceneName == "BossBg", c.background == "BossBg");
        }
        EXPECT_EQ(EventCount(1), 0);
    }
}

TEST_F(MapNodePress, AnEventSiteIsSometimesATreasureRoomAndAlwaysCounted) {
    struct Case {
        float low, high;
        bool rabbitFoot;
        State site;
    };
    // Expected site by roll: below 0.1 a treasure room even without the relic, from 0.1 up to 0.25
    // only with it, and from 0.25 on an event even with it. A roll of 0.2 opens a treasure room
    // with RABBITFOOT and an event without.
    const Case cases[] = {
        {0.1f, 0.25f, true, State::TREASURE},
        {0.1f, 0.25f, false, State::EVENT},
        {0.0f, 0.1f, false, State::TREASURE},
        {0.25f, 1.0f, true, State::EVENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + (c.rabbitFoot ? " with the foot" : ""));
        const int seed = SeedRolling(c.low, c.high);
        MapRun run{.seed = seed};
        if (c.rabbitFoot) run.relics = {RelicType::RABBITFOOT};
        OpenMap(run);
        MapNode& node = FirstAvailable();
        node.SetNodeType(Type::EVENT);
        node.OnPressed();
        EXPECT_EQ(Master().currentState, c.site);
        // A treasure room reached through an event node still counts as an event.
        EXPECT_EQ(EventCount(0), 1);
        EXPECT_EQ(PathOf(), std::vector<int>{node.id});
    }
}

TEST_F(MapNodePress, TheTimeCapsuleHealsBeforeTheRollEvenIntoATreasureRoom) {
    for (const bool treasure : {true, false}) {
        SCOPED_TRACE(treasure ? "treasure" : "event");
        const int seed = treasure ? SeedRolling(0.0f, 0.1f) : SeedRolling(0.25f, 1.0f);
        OpenMap({.seed = seed, .relics = {RelicType::TIMECAPSULE}, .currentHp = 50});
        MapNode& node = FirstAvailable();
        node.SetNodeType(Type::EVENT);
        node.OnPressed();
        // 50 plus 4 from the relic; the amount must not depend on which site the roll picks.
        EXPECT_EQ(PlayerManager::instance->GetCurrentHealth(), 54);
        EXPECT_EQ(Master().currentState, treasure ? State::TREASURE : State::EVENT);
    }
    // Without it no event heals.
    OpenMap({.seed = SeedRolling(0.25f, 1.0f), .currentHp = 50});
    MapNode& node = FirstAvailable();
    node.SetNodeType(Type::EVENT);
    node.OnPressed();
    EXPECT_EQ(PlayerManager::instance->GetCurrentHealth(), 50);
}

// A second tap during the fade, or on a second node, or a tap while a scene still loads, must not
// add to the stored path or count an event twice.
TEST_F(MapNodePress, OneMapScreenAcceptsOnePress) {
    OpenMap({.seed = SeedRolling(0.25f, 1.0f)});
    std::vector<MapScreen::AvailableNode> available = Screen().AvailableNodes();
    ASSERT_GE(available.size(), 2u);
    MapNode& first = *available[0].node;
    MapNode& second = *available[1].node;
    first.SetNodeType(Type::EVENT);
    second.SetNodeType(Type::EVENT);
    ASSERT_TRUE(Game().Press(first.name));
    ASSERT_TRUE(Master().isLoading);
    // Calling OnPressed directly goes past the node's press area, so the refusal has to come from
    // the press handling itself.
    first.OnPressed();
    Master().isLoading = false;  // even once the scene flow would take another transition
    second.OnPressed();
    first.OnPressed();
    EXPECT_EQ(PathOf(), std::vector<int>{first.id});
    EXPECT_EQ(EventCount(0), 1);
    EXPECT_EQ(Master().currentState, State::EVENT);
    // Every press wrote its diagnostic line first, refused or not.
    const std::vector<std::string> events = Events();
    // One press through the button and three direct calls.
    ASSERT_EQ(events.size(), 4u);
    for (const std::string& line : events)
        EXPECT_TRUE(line.starts_with("Map node 0:{")) << line;
}

TEST_F(MapNodePress, APressWhileASceneLoadsIsRefusedAndLeavesTheScreenPressable) {
    OpenMap({});
    MapNode& node = FirstAvailable();
    node.SetNodeType(Type::REST);
    // A refusal because of a load must not use up the one press this screen accepts; the second
    // call below, on the same node, shows that it is still there.
    Master().isLoading = true;
    node.OnPressed();
    EXPECT_EQ(PathOf(), std::vector<int>{});
    EXPECT_EQ(Master().currentState, State::MAP);
    Master().isLoading = false;
    node.OnPressed();
    EXPECT_EQ(PathOf(), std::vector<int>{node.id});
    EXPECT_EQ(Master().currentState, State::REST);
}

TEST_F(MapNodePress, ALockedNodeOnlyLogsAndHasNoPressArea) {
    OpenMap({});
    MapNode& locked = NodeAt(1, 0);
    ASSERT_EQ(locked.nodeState, MapNode::MapNodeState::LOCKED);
    EXPECT_FALSE(locked.colliderObj->activeSelf());
    EXPECT_FALSE(Game().Press(locked.name));
    locked.OnPressed();
    EXPECT_EQ(PathOf(), std::vector<int>{});
    EXPECT_EQ(Master().currentState, State::MAP);
    // Game().Press found nothing to press and logged nothing, so the single line comes from the
    // direct call.
    ASSERT_EQ(Events().size(), 1u);
    // The line carries the four stored records.
    EXPECT_NE(Events()[0].find("\"gameDataJson\""), std::string::npos);
}

TEST(MapNodeNames, AFightsLineupSceneIsNamedByActAndIndex) {
    // The act is shown counting from one, the index as it is stored.
    EXPECT_EQ(MapNode::LineupSceneName(1, 7), "Act2_7");
    EXPECT_EQ(MapNode::LineupSceneName(0, 16), "Act1_16");
}

}  // namespace
}  // namespace mb::test
