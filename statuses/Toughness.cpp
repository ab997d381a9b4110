#include "statuses/Toughness.hpp"

#include "combat/Character.hpp"

namespace mb {

void Toughness::OnToughnessBuffDebuffPressed() {
    auto& panel = Character::hooks.showToughnessZoomPanel;
    if (panel && character) panel(*character, *this);
}

const engine::MethodTable& Toughness::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(SignedCounter::Methods())
            .Add("OnToughnessBuffDebuffPressed", &Toughness::OnToughnessBuffDebuffPressed);
    return table;
}

}  // namespace mb
