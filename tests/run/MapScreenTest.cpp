// The map screen: the drawn map is the run record's, only AVAILABLE nodes can be pressed, they
// pulse within their bounds, the map scrolls by dragging, and the sites that have no screen of
// their own yet lead back to it.
#include <gtest/gtest.h>

#include <cmath>

#include "MapFixture.hpp"
#include "combat/PlayerManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb::test {
namespace {
using Type = MapNode::MapNodeType;
using NodeState = MapNode::MapNodeState;
using State = MasterManager::State;

// Adds nothing to the fixture; the name keeps these tests in a suite of their own.
class MapScreenTest : public MapFixture {};

TEST_F(MapScreenTest, DrawsTheRunRecordsMapWithPressAreasOnAvailableNodesOnly) {
    OpenMap({.act = 1, .seed = 71, .visualSeed = 72, .nodeIds = {0}});
    // A second generator builds the expected map from the same loaded record, so the comparison
    // needs no hand-written map.
    MapGenerator direct;
    direct.StartGeneration(SaveLoadManager::Get().gameData);
    const MapGenerator& live = Map();
    ASSERT_EQ(live.mapRows.size(), direct.mapRows.size());
    int available = 0;
    for (std::size_t r = 0; r < direct.mapRows.size(); ++r) {
        EXPECT_EQ(live.mapRows[r]->normalTypeIndex, direct.mapRows[r]->normalTypeIndex);
        ASSERT_EQ(live.mapRows[r]->nodeCount, direct.mapRows[r]->nodeCount);
        for (std::size_t i = 0; i < direct.mapRows[r]->nodes.size(); ++i) {
            const MapNode& node = *live.mapRows[r]->nodes[i];
            EXPECT_EQ(node.nodeType, direct.mapRows[r]->nodes[i]->nodeType);
            EXPECT_EQ(node.nodeState, direct.mapRows[r]->nodes[i]->nodeState);
            ASSERT_TRUE(node.nodeObject);
            EXPECT_EQ(node.colliderObj->activeSelf(), node.nodeState == NodeState::AVAILABLE) << node.name;
            available += node.nodeState == NodeState::AVAILABLE;
        }
    }
    EXPECT_EQ(live.mapRows[0]->nodes[0]->nodeState, NodeState::CURRENT);
    EXPECT_EQ(static_cast<int>(Screen().AvailableNodes().size()), available);
    EXPECT_EQ(Screen().actText->text, "Act 2");

    Master().StartMainMenu();
    ASSERT_TRUE(Game().RunUntil(Settled));
    // The screen's static instance must be cleared together with its scene, or later code could
    // reach a map that is gone.
    EXPECT_EQ(MapScreen::instance.get(), nullptr);
    EXPECT_EQ(engine::UiSystem::FindByName("ActText"), nullptr);  // the title leaves with its map
}

TEST_F(MapScreenTest, TheTitleNamesTheActAndATormentDifficulty) {
    OpenMap({.act = 2, .difficulty = 3});
    EXPECT_EQ(Screen().actText->text, "Torment 3 Act 3");
    // The arguments are act and difficulty. The act counts from zero; difficulty 3 puts "Torment
    // 3" in front, while 0 and -1 add nothing.
    EXPECT_EQ(MapScreen::ActTitle(0, 0), "Act 1");
    EXPECT_EQ(MapScreen::ActTitle(1, -1), "Act 2");
}

// What the simulator's bot does: tap the listed screen point of an available node.
TEST_F(MapScreenTest, AvailableNodesAreOnScreenAndATapThereTakesTheNode) {
    // Zero, five and eleven rows already taken leave rows 0, 5 and 11 open; the last is the single
    // rest site before the boss.
    for (const int rows : {0, 5, 11}) {
        SCOPED_TRACE(rows);
        GameData record;
        record.mapStateData = MapStateData{40, 41, {}};
        OpenMap({.nodeIds = WalkFirstTargets(record, rows)});
        const std::vector<MapScreen::AvailableNode> available = Screen().AvailableNodes();
        ASSERT_FALSE(available.empty());
        for (const auto& entry : available) {
            EXPECT_GT(entry.screenPosition.x, 0);
            EXPECT_LT(entry.screenPosition.x, 1280);
            EXPECT_GT(entry.screenPosition.y, 0);
            // Screen y grows upwards. The bar is 256 units high on a canvas of 1080, which is
            // about 171 of 720 pixels, so nodes must stay below about 549.
            EXPECT_LT(entry.screenPosition.y, 720 - 256 * 720.0f / 1080);  // below the player's top bar
            // The topmost thing under the point must lead to this node's own button; an overlay or
            // a neighbouring node in front of it would take the tap instead.
            EXPECT_EQ(engine::UiSystem::HandlerOf(engine::UiSystem::Raycast(entry.screenPosition)),
                      entry.button.get());
        }
        const MapNode& taken = *available.back().node;
        Game().Tap(available.back().screenPosition.x, available.back().screenPosition.y);
        const auto& path = *SaveLoadManager::Get().gameData.mapStateData->nodeIds;
        ASSERT_EQ(static_cast<int>(path.size()), rows + 1);
        EXPECT_EQ(path.back(), taken.id);
        EXPECT_NE(Master().currentState, State::MAP);
    }
}

TEST_F(MapScreenTest, DraggingScrollsTheMapAndPressesNothing) {
    OpenMap({});
    const float start = Screen().Scroll();
    ASSERT_GT(Screen().MaxScroll(), 0);  // twelve rows and a boss never fit one screen
    const engine::Vec2 at = Screen().AvailableNodes().front().screenPosition;
    engine::Input::QueuePointerMove(at);
    engine::Input::QueueButton(0, true);
    Game().RunFrames(1);
    // The pointer moves 20 pixels down per step with a frame after each, so the screen sees a
    // gradual drag of 100 pixels instead of one jump.
    for (int step = 1; step <= 5; ++step) {
        engine::Input::QueuePointerMove({at.x, at.y - 20.0f * static_cast<float>(step)});
        Game().RunFrames(1);
    }
    engine::Input::QueueButton(0, false);
    Game().RunFrames(2);
    // 100 screen pixels are 150 canvas units, as 1080 units cover 720 pixels. Dragging down raises
    // the scroll value.
    EXPECT_NEAR(Screen().Scroll(), start + 100 * 1080.0f / 720, 1);
    EXPECT_EQ(SaveLoadManager::Get().gameData.mapStateData->nodeIds, std::vector<int>{});
    EXPECT_EQ(Master().currentState, State::MAP);
    // The scroll stays within the map.
    Screen().SetScroll(1e6f);
    EXPECT_EQ(Screen().Scroll(), Screen().MaxScroll());
}

TEST_F(MapScreenTest, AvailableNodesPulseAndSwingWhileOthersStayStill) {
    OpenMap({});
    MapNode& available = FirstAvailable();
    MapNode& locked = NodeAt(2, 0);
    // A value equals its own floor only when it is a whole number, so with the bounds below
    // startingTime can be 0, 1, 2, 3 or 4.
    EXPECT_EQ(available.startingTime, std::floor(available.startingTime));
    EXPECT_GE(available.startingTime, 0);
    EXPECT_LE(available.startingTime, 4);
    std::vector<float> scales;
    for (int i = 0; i < 30; ++i) {
        Game().RunFrames(2);
        scales.push_back(available.typeIcon->transform.localScale.x);
        // 1.25 is exact in binary, so the locked node's scale can be compared without a tolerance,
        // on each of the 30 samples.
        EXPECT_EQ(locked.typeIcon->transform.localScale.x, 1.25f);
    }
    EXPECT_GT(*std::max_element(scales.begin(), scales.end()),
              *std::min_element(scales.begin(), scales.end()));
}

TEST(MapNodeIdle, TheBossPulsesWithoutSwingingAndOthersPulseLargerAndSwing) {
    MapGenerator map;
    map.StartGeneration(GameData{.mapStateData = MapStateData{3, 4, {}}});
    // The bounds are to be reached as well as kept: the lowest and highest sampled pose must both
    // land on them.
    struct Case {
        const MapNode* node;
        float minScale, maxScale, minAngle, maxAngle;
    };
    const Case cases[] = {{&map.mapRows.back()->GetFirst(), 1.0f, 1.1f, 0, 0},
                          {&map.mapRows[4]->GetLast(), 1.2f, 1.4f, -10, 10}};
    for (const Case& c : cases) {
        for (const float start : {0.0f, 3.0f}) {
            // Only the four fields set here are filled in, so IdleAt has to work without any scene
            // objects. The row still belongs to map, which must outlive this node.
            MapNode node = MapNode();
            node.row = c.node->row;
            node.id = c.node->id;
            node.nodeType = c.node->nodeType;
            node.startingTime = start;
            float lowScale = 9, highScale = -9, lowAngle = 99, highAngle = -99;
            // About 6000 samples, 0.005 apart, come close enough to the true peaks for the
            // tolerances below.
            for (float t = 0; t < 30; t += 0.005f) {
                const MapNode::IdlePose pose = node.IdleAt(t);
                lowScale = std::min(lowScale, pose.scale);
                highScale = std::max(highScale, pose.scale);
                lowAngle = std::min(lowAngle, pose.angle);
                highAngle = std::max(highAngle, pose.angle);
            }
            EXPECT_NEAR(lowScale, c.minScale, 1e-3);
            EXPECT_NEAR(highScale, c.maxScale, 1e-3);
            EXPECT_NEAR(lowAngle, c.minAngle, 0.05);
            EXPECT_NEAR(highAngle, c.maxAngle, 0.05);
        }
    }
}

TEST_F(MapScreenTest, EachSiteStandInReturnsToTheMap) {
    OpenMap({});
    // The loop body always calls StartShop, so a further scene name here would need its own start
    // call.
    for (const std::string site : {"ShopScene"}) {
        SCOPED_TRACE(site);
        Master().StartShop();
        ASSERT_TRUE(Game().RunUntil(Settled));
        ASSERT_NE(engine::SceneManager::GetSceneByName(site), nullptr);
        Game().RunFrames(1);
        const engine::GameObject* button = engine::UiSystem::FindByName("ReturnToMapButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Find("Label")->GetComponent<engine::Text>()->text, "Return to map");
        ASSERT_TRUE(Game().Press("ReturnToMapButton"));
        // The wait asks for the screen's instance too, because the map has to be back and not just
        // the load finished.
        ASSERT_TRUE(Game().RunUntil([] { return Settled() && MapScreen::instance; }));
        EXPECT_EQ(Master().currentState, State::MAP);
        EXPECT_EQ(engine::SceneManager::GetSceneByName(site), nullptr);
    }
}

// The menu's panel fades in, the retire question can be taken back, and a retire ends the run
// through the player's death: game over, not a main menu over it.
TEST_F(MapScreenTest, TheMenuOpensSettingsAndARetireEndsTheRunOnTheGameOverScreen) {
    OpenMap({});
    ASSERT_TRUE(Game().Press("MapMenuButton"));
    ASSERT_TRUE(Game().RunUntil([] { return Screen().settingsCanvasGroup->alpha >= 1; }, 120));
    ASSERT_TRUE(Game().Press("RetireButton"));
    Game().RunFrames(2);
    ASSERT_TRUE(Screen().retireCheckWindow->activeSelf());
    ASSERT_TRUE(Game().Press("RetireNoButton"));
    Game().RunFrames(2);
    // Taking the question back only hides it: the state stays MAP and the settings panel stays
    // usable, as the next press of RetireButton shows.
    EXPECT_FALSE(Screen().retireCheckWindow->activeSelf());
    EXPECT_EQ(Master().currentState, State::MAP);

    ASSERT_TRUE(Game().Press("RetireButton"));
    Game().RunFrames(2);
    ASSERT_TRUE(Game().Press("RetireYesButton"));
    // Settled may already hold on the map, so the wait also asks for the game over state.
    ASSERT_TRUE(Game().RunUntil([] { return Settled() && Master().currentState == State::GAMEOVER; }));
    // Either outcome is accepted: the player object is gone, or it is still there and marked dead.
    EXPECT_TRUE(PlayerManager::instance == nullptr || PlayerManager::instance->isDead);
    EXPECT_NE(engine::SceneManager::GetSceneByName("GameOverScene"), nullptr);
}

}  // namespace
}  // namespace mb::test
