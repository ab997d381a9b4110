/*
 * Builds the map of one act from the save record: rows of linked nodes, their horizontal
 * placement, the type of each site and the player's progress. One seed drives the shape and a
 * second the sites, and both run through the shared engine::Random, so adding, dropping or moving
 * a draw changes the maps that existing seeds give. The placing steps take nodes that are still
 * NORMAL, so each sees what the earlier ones left. Progress is applied last, once the types are
 * final.
 */
#include "run/MapGenerator.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "core/SaveLoadManager.hpp"

namespace mb {
namespace {
using Type = MapNode::MapNodeType;
using State = MapNode::MapNodeState;

constexpr int CHEST_ROW = 6;
constexpr int SWAPPED_ELITES_CHALLENGE = 2;

// Both ends are included: Span(5, 7) gives 5, 6, 7.
std::vector<int> Span(int first, int last) {
    std::vector<int> values(static_cast<std::size_t>(last - first + 1));
    std::iota(values.begin(), values.end(), first);
    return values;
}

MapNode* LeftNeighbour(const MapNode& node) {
    return node.id > 0 ? node.row->nodes[static_cast<std::size_t>(node.id - 1)].get() : nullptr;
}

MapNode* RightNeighbour(const MapNode& node) {
    const auto next = static_cast<std::size_t>(node.id + 1);
    return next < node.row->nodes.size() ? node.row->nodes[next].get() : nullptr;
}

void Erase(std::vector<MapNode*>& list, const MapNode* node) {
    list.erase(std::remove(list.begin(), list.end(), node), list.end());
}
}  // namespace

MapGenerator::MapGenerator() {
    instance = this;
}

void MapGenerator::StartGeneration() {
    StartGeneration(SaveLoadManager::Get().gameData);
}

void MapGenerator::StartGeneration(const GameData& gameData) {
    const int act = gameData.currentAct;
    if (act < 0 || act > 2) throw std::logic_error("no map for act " + std::to_string(act));
    const MapStateData state = gameData.mapStateData.value_or(MapStateData{});

    // Everything up to the next InitState draws from the visual seed. The chest and rest rows are
    // set before the sites are placed, so Candidates leaves them out.
    engine::Random::InitState(state.visualSeed);
    mapRows.clear();
    GenerateMap();
    FixLayout();
    FixLayout2();
    SetRowType(CHEST_ROW, Type::CHEST);
    SetRowType(rowCount - 1, Type::REST);

    visualRandomState = engine::Random::GetState();
    // Reseeding makes the site draws independent of how many draws the layout used. The picks
    // still depend on the map's shape, because they choose among its nodes.
    engine::Random::InitState(state.seed);
    AddShops(act);
    AddElites();
    AddRestSites();
    AddEvents();
    AddBoss();
    SwapElites(gameData);
    SetAvailableIndexes(act);
    SetNodeStates(state.nodeIds.value_or(std::vector<int>{}));
    randomState = engine::Random::GetState();
}

void MapGenerator::GenerateMap() {
    int previousCount = 0;
    for (int rowId = 0; rowId < rowCount; ++rowId) {
        int count = 1;
        // The last row has one node and uses no draw. The chance of three nodes is 50 in 100 at
        // the start and after a row of two, and 80 in 100 after a row of three. A draw of 60 gives
        // two nodes after a row of two, but three after a row of three.
        if (rowId != rowCount - 1) {
            const int c = engine::Random::Range(0, 100);
            if (previousCount == 2)
                count = c <= 44 || c >= 95 ? 3 : 2;
            else if (previousCount == 3)
                count = c <= 64 || c >= 85 ? 3 : 2;
            else
                count = c <= 49 ? 3 : 2;
        }
        MapRow* previous = mapRows.empty() ? nullptr : mapRows.back().get();
        mapRows.push_back(std::make_unique<MapRow>(*this, count, rowId, previous, false));
        previousCount = count;
    }
}

void MapGenerator::ConnectNodes(MapNode& from, MapNode& to) {
    from.nodesTo.push_back(&to);
    to.nodesFrom.push_back(&from);
}

// Compares the new edge with those already leaving the same row. With 0 to 2 in place, 1 to 1
// crosses it, as 0 < 1 and 2 > 1. Edges that share a start or an end do not count, since both
// comparisons are strict.
bool MapGenerator::IsCrossing(const MapNode& from, const MapNode& to) const {
    for (const auto& other : from.row->nodes) {
        for (const MapNode* target : other->nodesTo) {
            if (other->id < from.id && target->id > to.id) return true;
            if (other->id > from.id && target->id < to.id) return true;
        }
    }
    return false;
}

// Fisher-Yates from the back: each k swaps the last open place with one of the first k, so a list
// of four uses three draws and an empty or single-entry list none.
void MapGenerator::Shuffle(std::vector<MapNode*>& list) const {
    for (int k = static_cast<int>(list.size()); k >= 2; --k) {
        const int j = engine::Random::Range(0, k);
        std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k - 1)]);
    }
}

bool MapGenerator::IsFirst(const MapNode& node) {
    return node.id == 0;
}
bool MapGenerator::IsLast(const MapNode& node) {
    return node.id == node.row->nodeCount - 1;
}
bool MapGenerator::IsMid(const MapNode& node) {
    return !IsFirst(node) && !IsLast(node);
}
bool MapGenerator::IsSide(const MapNode& node) {
    return IsFirst(node) || IsLast(node);
}

// Spreads each node's targets around it, then each node's sources, so edges fan out evenly.
void MapGenerator::FixLayout() {
    // Goes from the first row on, so a node's x already includes the moves made from the row
    // before when its own targets are placed.
    for (MapRow* row = mapRows.front().get(); row; row = row->nextRow) {
        for (const auto& node : row->nodes) {
            auto& targets = node->nodesTo;
            std::stable_sort(targets.begin(), targets.end(),
                             [](const MapNode* a, const MapNode* b) { return a->id < b->id; });
            const float base = node->x;
            const auto count = targets.size();
            for (std::size_t k = 0; k < count; ++k) {
                // Two or more targets share a span of smallWidth centred on the node: three go to
                // base - smallWidth / 2, base and base + smallWidth / 2. A single target gets a
                // random offset instead, which also avoids dividing by zero.
                const float wanted =
                    count >= 2 ? base - smallWidth / 2 +
                                     smallWidth * static_cast<float>(k) / static_cast<float>(count - 1)
                               : base + engine::Random::Range(-smallWidth, smallWidth);
                MoveNode(*targets[k], wanted);
            }
        }
    }
}

// The same spread in the other direction, from the last row to the first, over each node's
// sources. It works on the positions FixLayout left and runs before AddBoss, so the boss row is
// not part of it.
void MapGenerator::FixLayout2() {
    for (MapRow* row = mapRows.back().get(); row; row = row->previousRow) {
        for (const auto& node : row->nodes) {
            auto& sources = node->nodesFrom;
            std::stable_sort(sources.begin(), sources.end(),
                             [](const MapNode* a, const MapNode* b) { return a->id < b->id; });
            const float base = node->x;
            const auto count = sources.size();
            for (std::size_t k = 0; k < count; ++k) {
                const float wanted =
                    count >= 2 ? base - smallWidth / 2 +
                                     smallWidth * static_cast<float>(k) / static_cast<float>(count - 1)
                               : base + engine::Random::Range(-smallWidth, smallWidth);
                MoveNode(*sources[k], wanted);
            }
        }
    }
}

void MapGenerator::MoveNode(MapNode& node, float wantedX) {
    // Drawn before the zero check, so each call uses this draw even when the node stays put.
    // Dividing by 1.5 to 2 covers between half and two thirds of the way: a gap of 60 moves the
    // node 30 to 40.
    const float slowness = engine::Random::Range(1.5f, 2.0f);
    const float move = (wantedX - node.x) / slowness;
    if (move == 0) return;
    node.x += move;
    if (move > 0) {
        MapNode* right = RightNeighbour(node);
        if (right && node.x - right->x < 50) PushNode(*right, engine::Random::Range(100, 120));
    } else {
        MapNode* left = LeftNeighbour(node);
        if (left && node.x - left->x > -50) PushNode(*left, engine::Random::Range(-120, -100));
    }
}

void MapGenerator::PushNode(MapNode& node, int push) {
    const float move = static_cast<float>(push) * 0.5f;
    if (move == 0) return;
    node.x += move;
    if (push > 0) {
        MapNode* right = RightNeighbour(node);
        if (right && node.x - right->x < 10) PushNode(*right, push);
    } else {
        MapNode* left = LeftNeighbour(node);
        if (left && node.x - left->x > -10) PushNode(*left, push);
    }
}

void MapGenerator::SetRowType(int rowId, Type type) {
    for (const auto& node : mapRows[static_cast<std::size_t>(rowId)]->nodes)
        node->SetNodeType(type);
}

// Both row bounds are included. The list runs in row and then node order, which Pick needs to give
// the same node for the same draw.
std::vector<MapNode*> MapGenerator::Candidates(int firstRow, int lastRow) const {
    std::vector<MapNode*> candidates;
    for (const auto& row : mapRows) {
        if (row->rowId < firstRow || row->rowId > lastRow) continue;
        for (const auto& node : row->nodes)
            if (node->nodeType == Type::NORMAL) candidates.push_back(node.get());
    }
    return candidates;
}

MapNode* MapGenerator::Pick(std::vector<MapNode*>& candidates, const Filter& filter) const {
    std::vector<MapNode*> passing;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(passing),
                 [&](const MapNode* node) { return filter(*node); });
    // No candidate, no draw: a missing node must not shift the draws of the tries after it.
    if (passing.empty()) return nullptr;
    return passing[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(passing.size())))];
}

// Keeps two special sites from sitting on consecutive rows of one lane.
void MapGenerator::RemoveWithNeighbours(std::vector<MapNode*>& candidates, const MapNode& node) {
    // Works on one step's list only. Each Add method builds a fresh list, so this spaces sites of
    // one kind, and an elite can still follow a shop.
    Erase(candidates, &node);
    for (const MapNode* target : node.nodesTo)
        Erase(candidates, target);
    for (const MapNode* source : node.nodesFrom)
        Erase(candidates, source);
}

void MapGenerator::AddShops(int act) {
    const int shops = act == 2 ? 2 : 1;
    // Act 0 starts at row 6, which is the chest row and holds no NORMAL node, so its first
    // possible shop row is 7.
    auto candidates = Candidates(act == 0 ? 6 : 3, rowCount - 4);
    for (int i = 0; i < shops; ++i) {
        MapNode* shop = Pick(candidates, i == 0 ? Filter(IsMid) : Filter(IsSide));
        if (!shop) continue;
        shop->SetNodeType(Type::SHOP);
        // A lane with no branch through the shop gets no second shop.
        for (const MapNode* reached = shop;
             reached->nodesTo.size() == 1 && reached->nodesTo[0]->nodesTo.size() == 1;) {
            reached = reached->nodesTo[0];
            Erase(candidates, reached);
        }
        for (const MapNode* reached = shop;
             reached->nodesFrom.size() == 1 && reached->nodesFrom[0]->nodesFrom.size() == 1;) {
            reached = reached->nodesFrom[0];
            Erase(candidates, reached);
        }
        RemoveWithNeighbours(candidates, *shop);
    }
}

void MapGenerator::AddElites() {
    // The upper bound is exclusive for whole numbers, so this gives 2 or 3 and filters[i] stays in
    // range. With 2 there is no try for a middle node, and a try that finds nothing is not
    // repeated.
    const int count = engine::Random::Range(2, 4);
    auto candidates = Candidates(3, rowCount - 1);
    const Filter filters[] = {IsFirst, IsLast, IsMid};
    for (int i = 0; i < count; ++i) {
        MapNode* elite = Pick(candidates, filters[i]);
        if (!elite) continue;
        elite->SetNodeType(Type::ELITE);
        RemoveWithNeighbours(candidates, *elite);
    }
}

void MapGenerator::AddRestSites() {
    auto candidates = Candidates(3, rowCount - 4);
    const Filter filters[] = {IsFirst, IsLast, IsMid};
    for (const Filter& filter : filters) {
        MapNode* rest = Pick(candidates, filter);
        if (!rest) continue;
        rest->SetNodeType(Type::REST);
        RemoveWithNeighbours(candidates, *rest);
    }
}

void MapGenerator::AddEvents() {
    // Five to eight tries. Each success also takes its linked nodes off the list, so late tries
    // may find nothing and place fewer events.
    const int count = engine::Random::Range(5, 9);
    auto candidates = Candidates(3, rowCount - 2);
    for (int i = 0; i < count; ++i) {
        MapNode* event = Pick(candidates, i == 0 ? Filter(IsFirst) : i == 1 ? Filter(IsLast) : Filter(IsMid));
        if (!event) continue;
        event->SetNodeType(Type::EVENT);
        RemoveWithNeighbours(candidates, *event);
    }
}

void MapGenerator::AddBoss() {
    mapRows.push_back(std::make_unique<MapRow>(*this, 1, rowCount, mapRows.back().get(), true));
    mapRows.back()->GetFirst().SetNodeType(Type::BOSS);
}

void MapGenerator::SwapElites(const GameData& gameData) {
    const auto& challenges = gameData.activeDailyChallengeIds;
    if (gameData.gameMode != 1 || !challenges ||
        std::find(challenges->begin(), challenges->end(), SWAPPED_ELITES_CHALLENGE) == challenges->end())
        return;
    for (const auto& row : mapRows) {
        if (row->rowId < 3) continue;
        for (const auto& node : row->nodes) {
            if (node->nodeType == Type::NORMAL)
                node->SetNodeType(Type::ELITE);
            else if (node->nodeType == Type::ELITE)
                node->SetNodeType(Type::NORMAL);
        }
    }
}

// The ranges follow each other without overlap. Act 0 has normals 1 to 4 and 5 to 12, elites 13 to
// 15 and bosses 16 to 18; act 2 has 1 to 3, 4 to 10, 11 to 13 and 14 to 16.
void MapGenerator::SetAvailableIndexes(int act) {
    availableFirst3NormalIndexes = act == 2 ? Span(1, 3) : Span(1, 4);
    availableNormalIndexes = act == 0 ? Span(5, 12) : act == 1 ? Span(5, 11) : Span(4, 10);
    const int firstElite = act == 0 ? 13 : act == 1 ? 12 : 11;
    availableEliteIndexes = Span(firstElite, firstElite + 2);
    substitudeEliteIndexes = availableEliteIndexes;
    availableBossIndexes = Span(firstElite + 3, firstElite + 5);
}

// nodeIds[i] is the node taken on row i. With {1, 0}, node 1 of row 0 is VISITED, node 0 of row 1
// is CURRENT and that node's targets become AVAILABLE; with an empty list all of row 0 is
// AVAILABLE.
void MapGenerator::SetNodeStates(const std::vector<int>& nodeIds) {
    const int taken = static_cast<int>(nodeIds.size());
    for (std::size_t i = 0; i < mapRows.size(); ++i) {
        MapRow& row = *mapRows[i];
        const int rowIndex = static_cast<int>(i);
        for (const auto& node : row.nodes) {
            // Leaves alone the nodes the row before has just made AVAILABLE, which the last branch
            // would lock again.
            if (node->nodeState != State::LOCKED) continue;
            if (rowIndex < taken && node->id == nodeIds[i]) {
                node->SetNodeState(State::VISITED);
                if (rowIndex == taken - 1) {
                    node->SetNodeState(State::CURRENT);
                    for (MapNode* target : node->nodesTo)
                        target->SetNodeState(State::AVAILABLE);
                }
            } else if (rowIndex == 0 && taken == 0) {
                node->SetNodeState(State::AVAILABLE);
            } else {
                node->SetNodeState(State::LOCKED);
            }
        }
        const auto has = [&](Type type) {
            return std::any_of(row.nodes.begin(), row.nodes.end(),
                               [&](const auto& node) { return node->nodeType == type; });
        };
        if (has(Type::NORMAL)) row.SetNormalTypeIndex();
        if (has(Type::ELITE)) row.SetEliteTypeIndex();
        if (i + 1 == mapRows.size()) row.SetBossTypeIndex();
    }
}

}  // namespace mb
