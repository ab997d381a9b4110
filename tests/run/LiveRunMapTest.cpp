/*
 * Builds the same run record's map twice, once through the scene flow's request and once with a
 * bare generator, and compares the two node by node.
 */
#include "run/LiveRunMap.hpp"

#include <gtest/gtest.h>

#include "TestGame.hpp"
#include "core/SaveLoadManager.hpp"

namespace mb {
namespace {

// The booted game answers the scene flow's map request with the run record's map.
TEST(LiveRunMapTest, BootedGameBuildsTheRunRecordsMap) {
    test::TestGame game;
    GameData& data = SaveLoadManager::Get().gameData;
    data.currentAct = 1;
    data.mapStateData = MapStateData{71, 72, std::vector<int>{0}};

    RunMap::Current().StartGeneration();
    ASSERT_NE(MapGenerator::instance, nullptr);
    const MapGenerator& live = *MapGenerator::instance;

    MapGenerator direct;
    direct.StartGeneration(data);
    // Fatal on purpose: the loops index the live rows by the direct map's sizes, so a differing
    // row count has to end the test first.
    ASSERT_EQ(live.mapRows.size(), direct.mapRows.size());
    for (std::size_t r = 0; r < direct.mapRows.size(); ++r) {
        EXPECT_EQ(live.mapRows[r]->normalTypeIndex, direct.mapRows[r]->normalTypeIndex);
        ASSERT_EQ(live.mapRows[r]->nodeCount, direct.mapRows[r]->nodeCount);
        for (std::size_t i = 0; i < direct.mapRows[r]->nodes.size(); ++i) {
            EXPECT_EQ(live.mapRows[r]->nodes[i]->nodeType, direct.mapRows[r]->nodes[i]->nodeType);
            EXPECT_EQ(live.mapRows[r]->nodes[i]->nodeState, direct.mapRows[r]->nodes[i]->nodeState);
        }
    }
    // The record's node list {0} holds one visited id, so node 0 of row 0 is where the player
    // stands.
    EXPECT_EQ(live.mapRows[0]->nodes[0]->nodeState, MapNode::MapNodeState::CURRENT);
}

}  // namespace
}  // namespace mb
