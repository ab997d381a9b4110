#pragma once
// SoulShard: the warlock's resource that pays for multicast copies. Every warlock fight starts
// with it at 0; it counts down by one per copy paid, never below 0, and never leaves the list,
// so its counter reads "0" when empty. Owned by the player's status container.
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

class SoulShard final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(SoulShard)
public:
    SoulShard() { type = Type::SOULSHARD; }

    void Update() override;
    // One shard spent, with no first-turn grace: every payment costs one.
    void DecreaseAndRemoveIfZero() override;
};

}  // namespace mb
