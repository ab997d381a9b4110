#pragma once
// IntentIcon: the intent icons, each type's picture from Icons/Intents/<type>. A type without
// one keeps its stand-in drawn from primitives (a sword, a shield, arrows up and down, a question
// mark, a skull, a broken chain and their pairs): one group per intention type under the enemy's
// intention image, of which the shown type's is active.
#include "enemies/EnemyAttack.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

class IntentIcon {
public:
    // One child group per intention type, in the type's order, all hidden.
    static void Build(engine::Image& icon);
    // Shows the type's picture, or else its group (and its ground colour), and hides the others.
    static void Show(engine::Image& icon, EnemyAttack::IntentionType type);
};

}  // namespace mb
