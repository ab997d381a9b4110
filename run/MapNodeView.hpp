#pragma once
// MapNodeView: the behaviour of one node's drawn object on the map screen: its first run draws
// the node's idle offset, each frame an AVAILABLE node's icon pulses (and swings), and a press on
// its press area that was not the end of a drag presses the node. Owned by the node's object.
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "run/MapNode.hpp"

namespace mb {

class MapNodeView : public engine::Component {
    ENGINE_COMPONENT(MapNodeView)
public:
    engine::Ref<MapNode> node;

    void Start() override;
    void Update() override;
    void OnPressAreaClicked();
};

}  // namespace mb
