#pragma once
// Power: the POWER counter every combatant keeps outside its status list, added to
// the damage its owner deals. It lives on its own object under the combatant and hides that object while X
// is 0; status application stacks it and a won fight sets it back to 0.
#include "statuses/SignedCounter.hpp"

namespace mb {

class Power final : public SignedCounter {
    ENGINE_COMPONENT(Power)
public:
    Power() { type = Type::POWER; }

    void OnPowerBuffDebuffPressed();

    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
