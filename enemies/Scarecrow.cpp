/*
 * Steps a private index through the attack list, wrapping by modulo; an empty list leaves the
 * earlier intent in place.
 */
#include "enemies/Scarecrow.hpp"

namespace mb {

const engine::MethodTable& Scarecrow::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Enemy::Methods()).Add("DecideNextIntention", &Scarecrow::DecideNextIntention);
    return table;
}

void Scarecrow::DecideNextIntention() {
    if (attacks.empty()) return;
    nextAttack = attacks[nextIndex_ % attacks.size()];
    ++nextIndex_;
}

}  // namespace mb
