#pragma once
// The enemy kinds that leave or cheat the ordinary life of an enemy: the dark phoenix, reborn
// once from an egg, and the mugger, who steals gold with its pickpocket and escapes with it in
// smoke. The rebirth holds the global lock while it plays.
#include <memory>

#include "core/GlobalLock.hpp"
#include "enemies/Enemy.hpp"

namespace mb {

class DarkPhoenix : public Enemy {
    ENGINE_COMPONENT(DarkPhoenix)
public:
    static constexpr int EGG_HEALTH = 999999;

    bool isReborn = false;
    int turnCount = 0;
    engine::Ref<engine::Image> phoenixEggOuter;
    engine::Ref<engine::Image> phoenixEggInner;
    engine::Ref<engine::GameObject> phoenixEggEffect;
    bool isEffectActivated = false;

    void Start() override;
    void DecideNextIntention() override;
    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;
    void Reborn();
    void HandlePhoenixAnimationEvent(const std::string& event);
    const engine::MethodTable& Methods() const override;
    std::vector<std::string_view> IntentFields() const override {
        return {"flyByAttack", "burn", "featherStorm", "flameBurst", "patchOfFire", "interrupted"};
    }

private:
    // The lock the rebirth holds from "Reborn" until "rebornComplete". A copy holds nothing.
    struct RebirthHold {
        std::unique_ptr<GlobalLock> lock;
        RebirthHold() = default;
        RebirthHold(const RebirthHold&) {}
        RebirthHold& operator=(const RebirthHold&) { return *this; }
    };

    engine::Routine EggFadeIn();
    engine::Routine EggFadeOut();
    RebirthHold rebirthHold_;
};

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
