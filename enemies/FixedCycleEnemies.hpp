/*
 * Declares enemies that differ in how they choose the next intent and what they add after it. Each
 * class returns from IntentFields the names its DecideNextIntention may choose, and those that add
 * cards also name them in CardFields for use in PlayAdditionalEffects. The names are plain strings
 * that must agree with the ones used in the method bodies. Sequence state lives in public members
 * whose starting values decide the opening move, so changing a default changes the fight.
 */
#pragma once
// The fixed-cycle and card-adding enemy kinds: most follow a set sequence of intents; some put
// handicap cards into the player's piles after an intent's own effects (Banshee, Demogorgon and
// Djinn choose their intents by rules of their own).
#include "enemies/Enemy.hpp"

namespace mb {

// Keeps no state of its own: the alternation reads the previous attack held by the base class.
class FireGiant : public Enemy {
    ENGINE_COMPONENT(FireGiant)
public:
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"ironWill", "powerAttack"}; }
};

class FrostGiant : public Enemy {
    ENGINE_COMPONENT(FrostGiant)
public:
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"frostArmor", "powerAttack"}; }
};

class KuoToa : public Enemy {
    ENGINE_COMPONENT(KuoToa)
public:
    // Cleared by the first decision and not set again, so empower is chosen once and slash from
    // then on.
    bool isFirstTurn = true;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"slash", "empower"}; }
};

class LivingArmor : public Enemy {
    ENGINE_COMPONENT(LivingArmor)
public:
    // Counts calls to DecideNextIntention, not the intent that Start chooses.
    int turnCount = 0;
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"reap", "interrupted"}; }
};

class MadKobold : public Enemy {
    ENGINE_COMPONENT(MadKobold)
public:
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"bite"}; }
};

class MageKobold : public Enemy {
    ENGINE_COMPONENT(MageKobold)
public:
    // True when chargeFireBolt was the last choice, which makes fireBolt the next one.
    bool isCharged = false;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"chargeFireBolt", "fireBolt"}; }
};

class SneakyKobold : public Enemy {
    ENGINE_COMPONENT(SneakyKobold)
public:
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"stab"}; }
};

class MasterTormentor : public Enemy {
    ENGINE_COMPONENT(MasterTormentor)
public:
    void Start() override;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override { return {"overPower"}; }
    std::vector<std::string_view> CardFields() const override { return {"injury"}; }
};

class StoneGolem : public Enemy {
    ENGINE_COMPONENT(StoneGolem)
public:
    // Decisions made so far. It is read before being raised, so 0 and 1 stand for the two opening
    // moves.
    int turnCount = 0;
    // Pebbles added so far, by fists or throws. It limits only the fists.
    int pebblesCount = 0;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        // This order is not the order of play; the cycle in DecideNextIntention sets that.
        return {"chargeUp", "heavySlam", "fistOfFury", "slap", "rock", "throwStone"};
    }
    std::vector<std::string_view> CardFields() const override { return {"pebbles"}; }
};

class Banshee : public Enemy {
    ENGINE_COMPONENT(Banshee)
public:
    // Length of the current run of each intent, from 0 to 2. One of the two goes back to 0
    // whenever the other rises.
    int forceNightmareConsecutiveCounter = 0;
    int wailConsecutiveCounter = 0;
    void Start() override;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override { return {"forceNightmare", "wail"}; }
    std::vector<std::string_view> CardFields() const override { return {"deadWeight"}; }
};

class Demogorgon : public Enemy {
    ENGINE_COMPONENT(Demogorgon)
public:
    // True when tentacleComb is due next; it flips at every decision.
    bool isFirstTurnAttacking = false;
    void Start() override;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override { return {"tentacleComb", "gaze"}; }
    std::vector<std::string_view> CardFields() const override { return {"fazed"}; }
};

class Djinn : public Enemy {
    ENGINE_COMPONENT(Djinn)
public:
    // Run lengths of the three intents, from 0 to 2. DecideNextIntention raises the chosen one and
    // clears the others, so a new intent needs its own counter there too.
    int whirlwindStrikeConsecutiveCounter = 0;
    int harmfulWishConsecutiveCounter = 0;
    int massiveBlowConsecutiveCounter = 0;
    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"whirlwindStrike", "harmfulWish", "massiveBlow"};
    }
    std::vector<std::string_view> CardFields() const override { return {"fazed"}; }
};

// The family's kinds by name.
const std::vector<Enemy::Kind>& FixedCycleKinds();

}  // namespace mb
