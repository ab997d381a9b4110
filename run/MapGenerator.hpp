#pragma once
// MapGenerator: builds the current act's map from the run's two map seeds and replays the path
// taken so far onto it. Nothing of the map is stored: the visual seed fixes the rows, their edges
// and where the nodes stand, the placement seed fixes the node kinds and the fight line-ups, so
// the same seeds and path always give the same map. One per map screen, which owns it; `instance`
// is the generator last created and reads as null once that one is gone.
#include <functional>
#include <memory>
#include <vector>

#include "core/SaveRecords.hpp"
#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "run/MapRow.hpp"

namespace mb {

class MapGenerator : public engine::Object {
public:
    static inline engine::Ref<MapGenerator> instance;

    MapGenerator();
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    int rowCount = 12;
    float width = 800;
    float smallWidth = 150;
    float height = 200;

    // In row order; after a build the boss row is last.
    std::vector<std::unique_ptr<MapRow>> mapRows;

    std::vector<int> availableFirst3NormalIndexes;
    std::vector<int> availableNormalIndexes;
    std::vector<int> availableEliteIndexes;
    std::vector<int> substitudeEliteIndexes;
    std::vector<int> availableBossIndexes;

    engine::RandomState visualRandomState;
    engine::RandomState randomState;
    // Set by the first press this map accepts: the site is opening and the map takes no other.
    bool pressAccepted = false;

    // Builds the map of the run record kept by the save manager.
    void StartGeneration();
    // Builds the map of `gameData`'s act, seeds and path; the record is only read. The shared
    // generator is left where the placement draws ended.
    void StartGeneration(const GameData& gameData);

    void ConnectNodes(MapNode& from, MapNode& to);
    // Whether an edge from `from` (previous row) to `to` would cross an edge already leaving
    // that row.
    bool IsCrossing(const MapNode& from, const MapNode& to) const;
    void Shuffle(std::vector<MapNode*>& list) const;

    static bool IsFirst(const MapNode& node);
    static bool IsLast(const MapNode& node);
    static bool IsMid(const MapNode& node);
    static bool IsSide(const MapNode& node);

private:
    using Filter = std::function<bool(const MapNode&)>;

    void GenerateMap();
    void FixLayout();
    void FixLayout2();
    void MoveNode(MapNode& node, float wantedX);
    void PushNode(MapNode& node, int push);
    void SetRowType(int rowId, MapNode::MapNodeType type);

    std::vector<MapNode*> Candidates(int firstRow, int lastRow) const;
    MapNode* Pick(std::vector<MapNode*>& candidates, const Filter& filter) const;
    static void RemoveWithNeighbours(std::vector<MapNode*>& candidates, const MapNode& node);
    void AddShops(int act);
    void AddElites();
    void AddRestSites();
    void AddEvents();
    void AddBoss();
    void SwapElites(const GameData& gameData);
    void SetAvailableIndexes(int act);
    void SetNodeStates(const std::vector<int>& nodeIds);
};

}  // namespace mb
