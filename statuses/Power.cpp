/*
 * Opens the zoom panel for the owner's POWER counter when it is pressed, doing nothing without an
 * owner, and adds that handler to the inherited method table by name.
 */
#include "statuses/Power.hpp"

#include "combat/Character.hpp"
#include "core/FightView.hpp"

namespace mb {

void Power::OnPowerBuffDebuffPressed() {
    if (character) FightView::Current().ShowPowerZoomPanel(*character, *this);
}

const engine::MethodTable& Power::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(SignedCounter::Methods())
            .Add("OnPowerBuffDebuffPressed", &Power::OnPowerBuffDebuffPressed);
    return table;
}

}  // namespace mb
