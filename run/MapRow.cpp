/*
 * Builds a row of nodes and joins it to the row below. The constructor places the nodes first, and
 * ConnectToPrevious then lays the outer lanes, an occasional lane inward, pairs of inner nodes and
 * finally edges for those left over. Each later step asks the generator whether its edge would
 * cross those already laid, so the order of the steps shapes the map. The draws come from the
 * shared generator, so adding, dropping or moving one changes the map a seed gives. The line-up
 * setters take their entries from the generator's pools.
 */
#include "run/MapRow.hpp"

#include <algorithm>

#include "engine/Random.hpp"
#include "run/MapGenerator.hpp"

namespace mb {
namespace {
// Draws one entry of the pool; `remove` takes it out so that no two rows share it.
int DrawIndex(std::vector<int>& pool, bool remove) {
    // An empty pool yields 0 and uses no draw; the caller cannot tell this from an entry that is
    // 0.
    if (pool.empty()) return 0;
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    const int index = pool[static_cast<std::size_t>(at)];
    if (remove) pool.erase(pool.begin() + at);
    return index;
}

std::vector<MapNode*> MiddleNodes(const MapRow& row) {
    std::vector<MapNode*> middle;
    // Written as i + 1 < size because size - 1 would wrap around for an empty row. Rows of one or
    // two nodes have no middle.
    for (std::size_t i = 1; i + 1 < row.nodes.size(); ++i)
        middle.push_back(row.nodes[i].get());
    return middle;
}

std::vector<MapNode*> AllNodes(const MapRow& row) {
    std::vector<MapNode*> all;
    for (const auto& node : row.nodes)
        all.push_back(node.get());
    return all;
}
}  // namespace

// Each node keeps a pointer to this row, so the row must stay at one address; the generator holds
// its rows by unique_ptr. A row with one below it needs at least one node, since joining them
// reads the first and last.
MapRow::MapRow(MapGenerator& generator, int count, int id, MapRow* previous, bool isBoss)
    : rowId(id), previousRow(previous), nodeCount(count), generator_(generator) {
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<MapNode>());
        nodes.back()->Initialize(*this, i, isBoss, generator.width, generator.height);
    }
    if (!previousRow) return;
    previousRow->nextRow = this;
    ConnectToPrevious(generator);
}

void MapRow::ConnectToPrevious(MapGenerator& generator) {
    MapRow& previous = *previousRow;
    // The outer lanes are laid without a crossing test, as no other edge leaves the lower row yet.
    // A row with a single node receives both of them.
    generator.ConnectNodes(previous.GetFirst(), GetFirst());
    generator.ConnectNodes(previous.GetLast(), GetLast());

    // Now and then a side lane crosses over to the inner node, so the edges are not all straight.
    if (nodeCount > 1 && rowId > 1) {
        // One chance in four. The draw comes before the crossing test, so it is used up whatever
        // that test says. In a row of two, nodes[1] is the last node and the lane goes right
        // across.
        if (engine::Random::Range(0, 4) == 0 && !generator.IsCrossing(previous.GetFirst(), *nodes[1]))
            generator.ConnectNodes(previous.GetFirst(), *nodes[1]);
        MapNode& secondToLast = *nodes[nodes.size() - 2];
        if (engine::Random::Range(0, 4) == 0 && !generator.IsCrossing(previous.GetLast(), secondToLast))
            generator.ConnectNodes(previous.GetLast(), secondToLast);
    }

    std::vector<MapNode*> sources = MiddleNodes(previous);
    generator.Shuffle(sources);
    std::vector<MapNode*> targets;
    for (MapNode* node : MiddleNodes(*this))
        if (node->nodesFrom.empty()) targets.push_back(node);
    generator.Shuffle(targets);

    // Pair the inner nodes first; what stays unpaired then takes any node that does not cross.
    for (std::size_t a = 0; a < sources.size();) {
        const auto b = std::find_if(targets.begin(), targets.end(), [&](MapNode* target) {
            return !generator.IsCrossing(*sources[a], *target);
        });
        if (b == targets.end()) {
            ++a;
            continue;
        }
        generator.ConnectNodes(*sources[a], **b);
        targets.erase(b);
        sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(a));
    }

    std::vector<MapNode*> anyTarget = AllNodes(*this);
    generator.Shuffle(anyTarget);
    // Gives each inner node below that is still unpaired a way up, now allowing side nodes and
    // nodes that already have an edge. If every choice crosses, it gets none.
    for (MapNode* source : sources) {
        for (MapNode* target : anyTarget) {
            if (generator.IsCrossing(*source, *target)) continue;
            generator.ConnectNodes(*source, *target);
            break;
        }
    }

    std::vector<MapNode*> anySource = AllNodes(previous);
    generator.Shuffle(anySource);
    // The same from the other side: upper inner nodes still without an edge from below look for
    // any lower node.
    for (MapNode* target : targets) {
        for (MapNode* source : anySource) {
            if (generator.IsCrossing(*source, *target)) continue;
            generator.ConnectNodes(*source, *target);
            break;
        }
    }
}

// Rows 0 to 2 draw from the pool for the first three rows, later ones from the general pool.
void MapRow::SetNormalTypeIndex() {
    normalTypeIndex = DrawIndex(
        rowId <= 2 ? generator_.availableFirst3NormalIndexes : generator_.availableNormalIndexes, true);
}

// The substitute pool keeps its entries, so a later draw can return the same one again.
void MapRow::SetEliteTypeIndex() {
    // Once every elite line-up has been used, later elite rows repeat one.
    if (!generator_.availableEliteIndexes.empty())
        eliteTypeIndex = DrawIndex(generator_.availableEliteIndexes, true);
    else
        eliteTypeIndex = DrawIndex(generator_.substitudeEliteIndexes, false);
}

void MapRow::SetBossTypeIndex() {
    bossTypeIndex = DrawIndex(generator_.availableBossIndexes, true);
}

}  // namespace mb
