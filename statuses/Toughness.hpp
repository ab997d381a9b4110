#pragma once
// Toughness: the TOUGHNESS counter every combatant keeps outside its status list, added to
// the armor of the owner's cards. It lives on its own object under the combatant and hides
// that object while X is 0; status application stacks it and a won fight sets it back to 0.
#include "statuses/SignedCounter.hpp"

namespace mb {

class Toughness final : public SignedCounter {
    ENGINE_COMPONENT(Toughness)
public:
    Toughness() { type = Type::TOUGHNESS; }

    void OnToughnessBuffDebuffPressed();

    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
