#pragma once
// The enemy kinds that leave the ordinary life of an enemy: the mugger steals gold with its
// pickpocket and escapes with it in a cloud of smoke.
#include "enemies/Enemy.hpp"

namespace mb {

class Mugger : public Enemy {
    ENGINE_COMPONENT(Mugger)
public:
    int turnCounter = 0;

    void Start() override;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    void Hide();
    const engine::MethodTable& Methods() const override;
    std::vector<std::string_view> IntentFields() const override {
        return {"stab", "longSlash", "kawarimi", "smoke"};
    }
};

const std::vector<Enemy::Kind>& EscapeKinds();

}  // namespace mb
