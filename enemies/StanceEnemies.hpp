#pragma once
// The enemy kinds that change their whole pattern when something happens to them: the dragon
// turtle's offence and defence stances, the pangolin's shell, the fallen paladin's second phase,
// the witch doctor's haunt and the sleeping beast. Their health-loss overrides run the base loss
// first and then react; the turtle's stance and the pangolin's shell are statuses that call back
// by method name.
#include "enemies/Enemy.hpp"

namespace mb {

class DragonTurtle : public Enemy {
    ENGINE_COMPONENT(DragonTurtle)
public:
    // The health the first offence stance holds; each new one holds this much more.
    static constexpr int STANCE_STEP = 45;

    bool isOffenseModeOn = true;
    int offenseModeTurnCount = 0;
    int defenseModeTurnCount = 0;
    int switchStanceX = STANCE_STEP;

    void Start() override;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;
    std::string GetIdleAnimString() const override {
        return isOffenseModeOn ? "IdleOffensive" : "IdleDefensive";
    }
    void SwitchDefenseMode();
    void SwitchOffenseMode();
    const engine::MethodTable& Methods() const override;
    std::vector<std::string_view> IntentFields() const override {
        return {"stretch",    "savageBite", "steamBreathe", "thornsAttack",      "turtlePower",
                "rollAttack", "trample",    "twinClaw",     "switchOffenseMode", "interrupted"};
    }
};

class Pangolin : public Enemy {
    ENGINE_COMPONENT(Pangolin)
public:
    int furySwipesConsecutiveCounter = 0;
    bool isHardShellOn = true;

    void Start() override;
    void DecideNextIntention() override;
    std::string GetIdleAnimString() const override { return isHardShellOn ? "IdleCurled" : "Idle"; }
    void GetInterrupted();
    const engine::MethodTable& Methods() const override;
    std::vector<std::string_view> IntentFields() const override {
        return {"furySwipes", "scaledSkin", "toughen", "bite", "interrupted"};
    }
};

class FallenPaladin : public Enemy {
    ENGINE_COMPONENT(FallenPaladin)
public:
    int turnCount = -1;
    bool isDarkBlessingUsed = false;
    bool useDarkBlessingNextTurn = false;
    int slashConsecutiveCounter = 0;
    // Decisions in a row without an attack, in the first phase.
    int consecAttackNotUsedCounter = 0;

    void DecideNextIntention() override;
    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;
    std::vector<std::string_view> IntentFields() const override {
        return {"defensiveStance", "sinisterStrike", "auraOfDespair", "slash",
                "bulkUp",          "corrupt",        "darkBlessing"};
    }

private:
    void DrawStrikeSlashOrBulk(bool countsAttacks);
};

class WitchDoctor : public Enemy {
    ENGINE_COMPONENT(WitchDoctor)
public:
    int turnCount = 0;
    int fireBombConsecutiveCounter = 0;
    bool isUsingHaunt = false;
    bool isHauntUsed = false;

    void DecideNextIntention() override;
    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;
    std::vector<std::string_view> IntentFields() const override {
        return {"soulHarvest", "fireBats", "horrify", "fireBomb", "haunt"};
    }
};

class Fluffy : public Enemy {
    ENGINE_COMPONENT(Fluffy)
public:
    int lungeConsecutiveCounter = 0;
    int turnCounter = 0;
    bool isSleeping = true;

    void Start() override;
    void DecideNextIntention() override;
    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;
    void WakeUp();
    std::string GetIdleAnimString() const override { return isSleeping ? "Sleeping" : "Idle"; }
    std::vector<std::string_view> IntentFields() const override { return {"lunge", "howl", "interrupted"}; }
};

// The stance family's kinds, by their names in content.
const std::vector<Enemy::Kind>& StanceKinds();

}  // namespace mb
