#pragma once
// MapNode: one place on the act's map, with its kind, its state on the path taken and its edges
// to the rows above and below. Owned by its MapRow; edges point at nodes of the same map.
#include <string>
#include <vector>

namespace mb {

class MapRow;

class MapNode {
public:
    enum class MapNodeType { NORMAL = 0, ELITE = 1, CHEST = 2, EVENT = 3, SHOP = 4, REST = 5, BOSS = 6 };
    // Only AVAILABLE nodes can be pressed.
    enum class MapNodeState { LOCKED = 0, VISITED = 1, CURRENT = 2, AVAILABLE = 3 };

    MapNodeType nodeType = MapNodeType::NORMAL;
    MapNodeState nodeState = MapNodeState::LOCKED;
    const MapRow* row = nullptr;
    int id = 0;
    std::vector<MapNode*> nodesTo;
    std::vector<MapNode*> nodesFrom;
    std::string name;
    // Position on the map, relative to its centre line and the first row.
    float x = 0;
    float y = 0;

    // Places the node in its row, drawing its spread and height from the shared generator.
    void Initialize(const MapRow& row, int id, bool isBoss, float width, float height);
    void SetNodeType(MapNodeType type) { nodeType = type; }
    void SetNodeState(MapNodeState state) { nodeState = state; }
};

}  // namespace mb
