#pragma once
// The map's node icons: each kind's picture from Icons/MapNodes/<kind> on a round plate in its
// kind's colour. A kind without one keeps its stand-in drawn from shapes: crossed swords (fight),
// horned skull (elite), question mark (event), coin (shop), campfire (rest), chest (treasure),
// crown (boss).
#include <string>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "run/MapNode.hpp"

namespace mb::mapicons {

// The plate's diameter in reference units; the boss's is larger.
float PlateSize(MapNode::MapNodeType type);
// The kind's member name, which names its picture.
std::string_view IconName(MapNode::MapNodeType type);
// Draws the icon centred in `parent`; returns the plate, whose outline shows the node's state.
engine::Image* Draw(MapNode::MapNodeType type, engine::GameObject* parent);

}  // namespace mb::mapicons
