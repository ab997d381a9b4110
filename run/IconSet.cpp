/*
 * Collects the expected icon names per folder, taking them from the templates, the intention names
 * and the map-node kinds, so the list follows those sources.
 */
#include "run/IconSet.hpp"

#include <string>

#include "enemies/EnemyAttack.hpp"
#include "run/MapIcons.hpp"

namespace mb {

std::vector<IconArt::Expected> IconSet::All() {
    std::vector<IconArt::Expected> out{IconArt::FromTemplates("BuffDebuffs"),
                                       IconArt::FromTemplates("Relics"), IconArt::FromTemplates("Curses")};
    IconArt::Expected intents{"Intents", {}};
    for (const std::string_view name : EnemyAttack::intentionTypeNames.Names())
        intents.names.emplace_back(name);
    out.push_back(std::move(intents));
    IconArt::Expected nodes{"MapNodes", {}};
    // Relies on the kinds being numbered from 0 without gaps and on BOSS being the last; a kind
    // placed after it would be left out.
    for (int kind = 0; kind <= static_cast<int>(MapNode::MapNodeType::BOSS); ++kind)
        nodes.names.emplace_back(mapicons::IconName(static_cast<MapNode::MapNodeType>(kind)));
    out.push_back(std::move(nodes));
    return out;
}

}  // namespace mb
