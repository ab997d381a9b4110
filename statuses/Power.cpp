#include "statuses/Power.hpp"

#include "combat/Character.hpp"

namespace mb {

void Power::OnPowerBuffDebuffPressed() {
    auto& panel = Character::hooks.showPowerZoomPanel;
    if (panel && character) panel(*character, *this);
}

const engine::MethodTable& Power::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(SignedCounter::Methods())
            .Add("OnPowerBuffDebuffPressed", &Power::OnPowerBuffDebuffPressed);
    return table;
}

}  // namespace mb
