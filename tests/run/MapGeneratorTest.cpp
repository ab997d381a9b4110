/*
 * Builds maps from small run records and checks them in two ways: by comparing whole maps as text,
 * and by walking the rows to test placement rules. A record fixes the act, two seeds and the path
 * taken so far; StartGeneration turns it into the generator's rows, which the tests then read
 * directly. Each generator keeps its own rows, but the random source is shared by the process, so
 * a repeated build must not depend on where the last one left it.
 */
#include "run/MapGenerator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mb {
namespace {
using Type = MapNode::MapNodeType;
using State = MapNode::MapNodeState;

// The act counts from zero. By default the path is present but empty, as in an act where no node
// has been taken yet.
GameData RunAt(int act, int seed, int visualSeed, std::vector<int> nodeIds = {}) {
    GameData data;
    data.currentAct = act;
    data.mapStateData = MapStateData{seed, visualSeed, std::move(nodeIds)};
    return data;
}

// Everything a build fixes: rows, kinds, states, edges, line-ups and positions.
std::string Describe(const MapGenerator& map) {
    std::ostringstream out;
    for (const auto& row : map.mapRows) {
        out << "row " << row->rowId << " n" << row->normalTypeIndex << " e" << row->eliteTypeIndex << " b"
            << row->bossTypeIndex << ":";
        for (const auto& node : row->nodes) {
            out << " [" << node->id << " t" << static_cast<int>(node->nodeType) << " s"
                << static_cast<int>(node->nodeState) << " x" << node->x << " y" << node->y << " ->";
            // Target ids are written without a separator. A row has at most three nodes, so an id
            // is one digit: targets 0 and 1 print as "->01", the double edge to the boss as
            // "->00".
            for (const MapNode* to : node->nodesTo)
                out << to->id;
            out << "]";
        }
        out << "\n";
    }
    return out.str();
}

std::string Build(const GameData& data) {
    MapGenerator map;
    map.StartGeneration(data);
    return Describe(map);
}

// One character per node and a bar after each row, so equal kinds spread differently over the rows
// still give different strings. Enum values above 9 would no longer print as digits.
std::string Kinds(const MapGenerator& map) {
    std::string kinds;
    for (const auto& row : map.mapRows) {
        for (const auto& node : row->nodes)
            kinds += static_cast<char>('0' + static_cast<int>(node->nodeType));
        kinds += '|';
    }
    return kinds;
}

TEST(MapGeneratorTest, SameSeedsAndPathGiveTheSameMap) {
    for (int act = 0; act < 3; ++act) {
        for (const int seed : {0, 1, 77, 9999}) {
            // The path takes node 1 of row 0 and node 0 of row 1, so the compared text also holds
            // states that a fresh map would not have. For seed 77 the visual seed is 77 * 3 + 5 =
            // 236.
            const GameData data = RunAt(act, seed, seed * 3 + 5, {1, 0});
            EXPECT_EQ(Build(data), Build(data)) << "act " << act << " seed " << seed;
        }
    }
}

TEST(MapGeneratorTest, EachSeedChangesItsOwnPass) {
    const std::string base = Build(RunAt(0, 10, 20));
    std::set<std::string> layouts, placements;
    for (int seed = 0; seed < 8; ++seed) {
        MapGenerator byVisual;
        byVisual.StartGeneration(RunAt(0, 10, 20 + seed));
        layouts.insert(Describe(byVisual));
        MapGenerator byPlacement;
        byPlacement.StartGeneration(RunAt(0, 10 + seed, 20));
        placements.insert(Kinds(byPlacement) + Describe(byPlacement));
    }
    EXPECT_EQ(layouts.size(), 8u);
    EXPECT_EQ(placements.size(), 8u);

    // The placement seed never moves a node or an edge.
    MapGenerator a, b;
    a.StartGeneration(RunAt(0, 1, 20));
    b.StartGeneration(RunAt(0, 2, 20));
    for (std::size_t r = 0; r < a.mapRows.size(); ++r) {
        // Equal row sizes are required before the nodes are compared, because the inner loop uses
        // a's index on b's nodes. For edges only the number per node is compared, not where they
        // lead.
        ASSERT_EQ(a.mapRows[r]->nodeCount, b.mapRows[r]->nodeCount);
        for (std::size_t i = 0; i < a.mapRows[r]->nodes.size(); ++i) {
            EXPECT_EQ(a.mapRows[r]->nodes[i]->x, b.mapRows[r]->nodes[i]->x);
            EXPECT_EQ(a.mapRows[r]->nodes[i]->nodesTo.size(), b.mapRows[r]->nodes[i]->nodesTo.size());
        }
    }
}

void ExpectInPool(int index, int first, int last, const std::string& what) {
    EXPECT_GE(index, first) << what;
    EXPECT_LE(index, last) << what;
}

// The rules every map keeps, over many seeds of every act.
TEST(MapGeneratorTest, RowsKindsEdgesAndLineupsFollowTheRules) {
    // Line-up index ranges of one act, ends included. In act 0, rows 0 to 2 draw from 1 to 4,
    // later normal rows from 5 to 12, and elites start at 13. Bosses begin three places after the
    // first elite, there at 16.
    struct Pools {
        int firstNormalLast, normalFirst, normalLast, eliteFirst;
    };
    const Pools pools[] = {{4, 5, 12, 13}, {4, 5, 11, 12}, {3, 4, 10, 11}};
    for (int act = 0; act < 3; ++act) {
        const Pools& pool = pools[act];
        for (int seed = 0; seed < 150; ++seed) {
            MapGenerator map;
            map.StartGeneration(RunAt(act, seed, seed + 1000));
            const std::string where = "act " + std::to_string(act) + " seed " + std::to_string(seed);
            // A wrong row count ends the test here, since rows 11 and 12 are read by index further
            // down.
            ASSERT_EQ(map.mapRows.size(), 13u) << where;

            int shops = 0;
            std::set<int> normals;
            for (const auto& row : map.mapRows) {
                const int r = row->rowId;
                ASSERT_EQ(row->nodeCount, static_cast<int>(row->nodes.size()));
                if (r <= 10) {
                    EXPECT_TRUE(row->nodeCount == 2 || row->nodeCount == 3) << where;
                } else {
                    EXPECT_EQ(row->nodeCount, 1) << where;
                }
                bool hasNormal = false;
                for (const auto& node : row->nodes) {
                    const Type type = node->nodeType;
                    hasNormal = hasNormal || type == Type::NORMAL;
                    if (r <= 2) EXPECT_EQ(type, Type::NORMAL) << where;
                    if (r == 6) EXPECT_EQ(type, Type::CHEST) << where;
                    if (r == 11) EXPECT_EQ(type, Type::REST) << where;
                    if (r == 12) EXPECT_EQ(type, Type::BOSS) << where;
                    if (r != 6) EXPECT_NE(type, Type::CHEST) << where;
                    if (type == Type::SHOP) {
                        ++shops;
                        // The lower bound for act 0 is 6, but row 6 holds only chests by the check
                        // above, so a shop in that act can stand only in row 7 or 8.
                        EXPECT_GE(r, act == 0 ? 6 : 3) << where;
                        EXPECT_LE(r, 8) << where;
                    }
                    if (type == Type::REST && r != 11) EXPECT_TRUE(r >= 3 && r <= 8) << where;
                    if (type == Type::EVENT) EXPECT_TRUE(r >= 3 && r <= 10) << where;
                    if (type == Type::ELITE) EXPECT_TRUE(r >= 3 && r <= 10) << where;

                    // Edges lead one row up and are listed on both ends.
                    for (const MapNode* to : node->nodesTo) {
                        EXPECT_EQ(to->row->rowId, r + 1) << where;
                        // Compares how often the edge occurs on each side, not just whether it
                        // does. An ordinary edge gives 1 and 1; the one from rest site to boss is
                        // stored twice and must give 2 and 2.
                        EXPECT_EQ(std::count(to->nodesFrom.begin(), to->nodesFrom.end(), node.get()),
                                  std::count(node->nodesTo.begin(), node->nodesTo.end(), to))
                            << where;
                    }
                }
                // No two edges between the same rows cross.
                for (const auto& a : row->nodes)
                    for (const auto& b : row->nodes)
                        for (const MapNode* aTo : a->nodesTo)
                            for (const MapNode* bTo : b->nodesTo)
                                if (a->id < b->id) EXPECT_LE(aTo->id, bTo->id) << where << " row " << r;

                // All normal fights of a row share one line-up index, and a row without any must
                // leave it at 0.
                if (hasNormal) {
                    if (r <= 2)
                        ExpectInPool(row->normalTypeIndex, 1, pool.firstNormalLast, where);
                    else
                        ExpectInPool(row->normalTypeIndex, pool.normalFirst, pool.normalLast, where);
                    // The second member is false when another row of this map already uses the
                    // index. The pools are tight: rows 3 to 10 without the chest row are seven
                    // rows, and acts 1 and 2 have exactly seven later line-ups (5 to 11 and 4 to
                    // 10), so one more normal row there would force a repeat.
                    EXPECT_TRUE(normals.insert(row->normalTypeIndex).second) << where << " row " << r;
                } else {
                    EXPECT_EQ(row->normalTypeIndex, 0) << where;
                }
            }
            // The first shop wants a middle node; a stretch of two-node rows has none and gets no shop.
            EXPECT_LE(shops, act == 2 ? 2 : 1) << where;
            // Looks for a three-node row that can hold the first shop: rows 7 and 8 in act 0, rows
            // 3 to 8 without 6 otherwise. Act 2 may have a second shop, so it is held to the upper
            // limit alone.
            bool hasMiddle = false;
            for (int r = act == 0 ? 7 : 3; r <= 8; ++r)
                hasMiddle = hasMiddle || (r != 6 && map.mapRows[r]->nodeCount == 3);
            if (act < 2) EXPECT_EQ(shops, hasMiddle ? 1 : 0) << where;
            ExpectInPool(map.mapRows.back()->bossTypeIndex, pool.eliteFirst + 3, pool.eliteFirst + 5, where);

            // The boss is reached from the single rest site by one edge listed twice.
            const MapNode& rest = map.mapRows[11]->GetFirst();
            const MapNode& boss = map.mapRows[12]->GetFirst();
            EXPECT_EQ(rest.nodesTo,
                      (std::vector<MapNode*>{&map.mapRows[12]->GetFirst(), &map.mapRows[12]->GetFirst()}));
            EXPECT_EQ(boss.nodesFrom.size(), 2u);
            EXPECT_EQ(boss.x, -100) << where;
        }
    }
}

TEST(MapGeneratorTest, SharedGeneratorIsLeftWhereThePlacementEnded) {
    MapGenerator map;
    map.StartGeneration(RunAt(1, 5, 6));
    // The process-wide generator must end in the state saved for placement. The second check keeps
    // this from passing when both saved states are simply the same.
    EXPECT_EQ(engine::Random::GetState(), map.randomState);
    EXPECT_NE(map.randomState, map.visualRandomState);
}

TEST(MapGeneratorTest, DailyChallengeTwoTradesNormalAndEliteFromRowThree) {
    GameData plainRun = RunAt(0, 42, 43);
    GameData challenge = plainRun;
    challenge.gameMode = 1;
    challenge.activeDailyChallengeIds = std::vector<int>{5, 2};
    MapGenerator plain, swapped;
    plain.StartGeneration(plainRun);
    swapped.StartGeneration(challenge);

    std::vector<int> eliteRows;
    for (std::size_t r = 0; r < plain.mapRows.size(); ++r) {
        bool rowHasElite = false;
        for (std::size_t i = 0; i < plain.mapRows[r]->nodes.size(); ++i) {
            const Type before = plain.mapRows[r]->nodes[i]->nodeType;
            const Type after = swapped.mapRows[r]->nodes[i]->nodeType;
            // The expectation is worked out from the plain map with the same seeds. Rows 0 to 2
            // and kinds other than normal and elite must stay as they were.
            Type expected = before;
            if (r >= 3 && before == Type::NORMAL) expected = Type::ELITE;
            if (r >= 3 && before == Type::ELITE) expected = Type::NORMAL;
            EXPECT_EQ(after, expected) << "row " << r << " node " << i;
            rowHasElite = rowHasElite || after == Type::ELITE;
        }
        if (rowHasElite) eliteRows.push_back(swapped.mapRows[r]->eliteTypeIndex);
    }
    // More elite rows than elite line-ups: the first three are all different, later ones repeat.
    ASSERT_GT(eliteRows.size(), 3u);
    // The size check before this keeps begin() + 3 inside the vector. Comparing as sets leaves the
    // order of 13, 14 and 15 open.
    EXPECT_EQ(std::set<int>(eliteRows.begin(), eliteRows.begin() + 3), (std::set<int>{13, 14, 15}));
    for (const int index : eliteRows)
        ExpectInPool(index, 13, 15, "substitute elite");

    // Another challenge leaves the kinds alone.
    challenge.activeDailyChallengeIds = std::vector<int>{1, 3};
    MapGenerator other;
    other.StartGeneration(challenge);
    EXPECT_EQ(Kinds(other), Kinds(plain));
}

TEST(MapGeneratorTest, NewActOpensOnlyTheFirstRow) {
    MapGenerator map;
    map.StartGeneration(RunAt(2, 8, 9));
    for (const auto& row : map.mapRows)
        for (const auto& node : row->nodes)
            EXPECT_EQ(node->nodeState, row->rowId == 0 ? State::AVAILABLE : State::LOCKED) << node->name;
}

// Walks `steps` rows from row 0, taking each time the target that `choose` names.
std::vector<int> WalkPath(const MapGenerator& map, int steps, bool rightmost) {
    // The parameter steps counts nodes, not moves: 13 gives twelve moves and ends on the boss. A
    // larger value would call front or back on the boss's empty target list, which is undefined; 0
    // still returns the node of row 0.
    std::vector<int> path;
    const MapNode* node = rightmost ? &map.mapRows[0]->GetLast() : &map.mapRows[0]->GetFirst();
    path.push_back(node->id);
    for (int i = 1; i < steps; ++i) {
        node = rightmost ? node->nodesTo.back() : node->nodesTo.front();
        path.push_back(node->id);
    }
    return path;
}

TEST(MapGeneratorTest, StoredPathIsReplayedOntoTheMap) {
    // The lengths cover a single node and paths ending on the chest row (7), on the rest site (12)
    // and on the boss (13), after which no node may be available.
    for (const int steps : {1, 2, 7, 12, 13}) {
        for (const bool rightmost : {false, true}) {
            MapGenerator fresh;
            fresh.StartGeneration(RunAt(1, 300, 301));
            const std::vector<int> path = WalkPath(fresh, steps, rightmost);

            MapGenerator map;
            map.StartGeneration(RunAt(1, 300, 301, path));
            // The path does not touch the map itself, only the states.
            EXPECT_EQ(Kinds(map), Kinds(fresh));
            const MapNode* current = nullptr;
            for (std::size_t r = 0; r < path.size(); ++r) {
                const MapNode& taken = *map.mapRows[r]->nodes[static_cast<std::size_t>(path[r])];
                EXPECT_EQ(taken.nodeState, r + 1 == path.size() ? State::CURRENT : State::VISITED)
                    << taken.name;
                current = &taken;
            }
            for (const auto& row : map.mapRows) {
                for (const auto& node : row->nodes) {
                    const bool onPath = row->rowId < static_cast<int>(path.size()) &&
                                        node->id == path[static_cast<std::size_t>(row->rowId)];
                    if (onPath) continue;
                    // Targets lie one row up, so nodes passed over in rows already walked are
                    // never among them and must be LOCKED.
                    const bool next = std::find(current->nodesTo.begin(), current->nodesTo.end(),
                                                node.get()) != current->nodesTo.end();
                    EXPECT_EQ(node->nodeState, next ? State::AVAILABLE : State::LOCKED)
                        << node->name << " steps " << steps;
                }
            }
        }
    }
}

TEST(MapGeneratorTest, RebuildReplacesTheEarlierMap) {
    MapGenerator map;
    map.StartGeneration(RunAt(0, 3, 4));
    const std::string first = Describe(map);
    map.StartGeneration(RunAt(0, 3, 4));
    EXPECT_EQ(Describe(map), first);
    // Rows added to the old ones instead of replacing them would give 26 here.
    EXPECT_EQ(map.mapRows.size(), 13u);
}

TEST(MapGeneratorTest, ActWithoutLineupsIsRefused) {
    MapGenerator map;
    // The acts run from 0 to 2, and both neighbours of that range must throw. Exceptions derived
    // from std::logic_error, such as std::out_of_range, are accepted as well.
    EXPECT_THROW(map.StartGeneration(RunAt(3, 1, 1)), std::logic_error);
    EXPECT_THROW(map.StartGeneration(RunAt(-1, 1, 1)), std::logic_error);
}

}  // namespace
}  // namespace mb
