#pragma once
// MapRow: one row of the act's map, its nodes left to right (a node's place is its id) and the
// fight line-ups drawn for it, which all its fight nodes share.
#include <memory>
#include <vector>

#include "run/MapNode.hpp"

namespace mb {

class MapGenerator;

class MapRow {
public:
    // Creates the row's nodes and, when there is a row below, joins the two.
    MapRow(MapGenerator& generator, int count, int rowId, MapRow* previousRow, bool isBoss);

    int rowId = 0;
    MapRow* previousRow = nullptr;
    MapRow* nextRow = nullptr;
    int nodeCount = 0;
    std::vector<std::unique_ptr<MapNode>> nodes;
    int normalTypeIndex = 0;
    int eliteTypeIndex = 0;
    int bossTypeIndex = 0;

    MapNode& GetFirst() const { return *nodes.front(); }
    MapNode& GetLast() const { return *nodes.back(); }

    void SetNormalTypeIndex();
    void SetEliteTypeIndex();
    void SetBossTypeIndex();

    MapGenerator& Generator() const { return generator_; }

private:
    void ConnectToPrevious(MapGenerator& generator);
    MapGenerator& generator_;
};

}  // namespace mb
