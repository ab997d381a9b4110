/*
 * Opens the zoom panel for the owner's TOUGHNESS counter when it is pressed, doing nothing without
 * an owner, and adds that handler to the inherited method table by name.
 */
#include "statuses/Toughness.hpp"

#include "combat/Character.hpp"
#include "core/FightView.hpp"

namespace mb {

void Toughness::OnToughnessBuffDebuffPressed() {
    if (character) FightView::Current().ShowToughnessZoomPanel(*character, *this);
}

const engine::MethodTable& Toughness::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(SignedCounter::Methods())
            .Add("OnToughnessBuffDebuffPressed", &Toughness::OnToughnessBuffDebuffPressed);
    return table;
}

}  // namespace mb
