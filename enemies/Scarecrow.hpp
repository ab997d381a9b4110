#pragma once
// Scarecrow: the plainest enemy kind, a training opponent the fight tests set up. It acts its
// intents in the order the content lists them, over and over.
#include "enemies/Enemy.hpp"

namespace mb {

class Scarecrow : public Enemy {
    ENGINE_COMPONENT(Scarecrow)
public:
    void DecideNextIntention() override;
    const engine::MethodTable& Methods() const override;

private:
    size_t nextIndex_ = 0;
};

}  // namespace mb
