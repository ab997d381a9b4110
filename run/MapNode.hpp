#pragma once
// MapNode: one place on the act's map, with its kind, its state on the path taken and its edges
// to the rows above and below. Owned by its MapRow; edges point at nodes of the same map. On the
// map screen it also keeps its drawn parts (press area, type icon, the paths touching it); a map
// built off screen has none and its looks are skipped. Pressing an AVAILABLE node is the one
// place where a run moves on: the path grows, the site's streams are reseeded and the site opens.
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace mb {

class MapRow;

class MapNode : public engine::Object {
public:
    enum class MapNodeType { NORMAL = 0, ELITE = 1, CHEST = 2, EVENT = 3, SHOP = 4, REST = 5, BOSS = 6 };
    // Only AVAILABLE nodes can be pressed.
    enum class MapNodeState { LOCKED = 0, VISITED = 1, CURRENT = 2, AVAILABLE = 3 };

    // The type icon's idle pose at one moment.
    struct IdlePose {
        float scale = 1;
        float angle = 0;  // degrees about the screen axis
    };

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
    // Offsets the idle animation; drawn when the node first runs on screen.
    float startingTime = 0;

    // The drawn parts, set by the map screen.
    engine::Ref<engine::GameObject> nodeObject;
    engine::Ref<engine::GameObject> colliderObj;
    engine::Ref<engine::GameObject> typeIcon;
    engine::Ref<engine::CanvasGroup> iconGroup;
    engine::Ref<engine::Image> ring;
    std::vector<engine::Ref<engine::CanvasGroup>> paths;

    // Places the node in its row, drawing its spread and height from the shared generator.
    void Initialize(const MapRow& row, int id, bool isBoss, float width, float height);
    void SetNodeType(MapNodeType type) { nodeType = type; }
    // Records the state and, on screen, dims locked nodes and their paths and keeps the press
    // area on for AVAILABLE nodes only.
    void SetNodeState(MapNodeState state);
    // The look of the node's state once every path is drawn.
    void SetNodeColor();

    // Bound to the press area.
    void OnPressed();
    void SendJsonLog(int nodeId) const;
    void PlaySound(int option) const;

    // The icon's pose `t` seconds after start; AVAILABLE nodes take it every frame.
    IdlePose IdleAt(float t) const;
    void UpdateIdle(float t);

    // "Act" + (act + 1) + "_" + index: the fight line-up scene of an act's line-up index.
    static std::string LineupSceneName(int act, int index);

private:
    void OpenSite(int act);
    void OpenEventSite(int act);
};

}  // namespace mb
