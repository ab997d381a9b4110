#pragma once
// The map's node icons, drawn by code from shapes until icon files can be loaded: crossed swords
// (fight), horned skull (elite), question mark (event), coin (shop), campfire (rest), chest
// (treasure), crown (boss), each on a round plate in its kind's colour.
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "run/MapNode.hpp"

namespace mb::mapicons {

// The plate's diameter in reference units; the boss's is larger.
float PlateSize(MapNode::MapNodeType type);
// Draws the icon centred in `parent`; returns the plate, whose outline shows the node's state.
engine::Image* Draw(MapNode::MapNodeType type, engine::GameObject* parent);

}  // namespace mb::mapicons
