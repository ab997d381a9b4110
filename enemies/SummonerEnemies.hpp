#pragma once
// The summoners and their minions: each summoning intent brings new enemies into the fight as
// minions (MINION, and the summoner's id as their summonerId), so they die with their summoner.
// Summoned enemies stand under the summoner's own parent; most join the fight on the next frame,
// when their start step runs, and so never act in the turn they were summoned.
#include <string>
#include <vector>

#include "enemies/Enemy.hpp"

namespace mb {

class KnifeJuggler : public Enemy {
    ENGINE_COMPONENT(KnifeJuggler)
public:
    int doubleArcConsecutiveCounter = 0;
    int knifeThrowConsecutiveCounter = 0;
    std::string knife = "Knife";
    std::vector<engine::Ref<Enemy>> knifeRefs;
    // Interface pixels from the juggler where its knives hover, taken in this order.
    std::vector<float> availableSlots = {-280, 280, 560};

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"juggle", "doubleArc", "knifeThrow"};
    }
};

class Knife : public Enemy {
    ENGINE_COMPONENT(Knife)
public:
    int cutConsecutiveCounter = 0;
    int thrustConsecutiveCounter = 0;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override { return {"cut", "thrust"}; }
    std::vector<std::string_view> CardFields() const override { return {"fazed"}; }
};

class KoboldLeader : public Enemy {
    ENGINE_COMPONENT(KoboldLeader)
public:
    std::vector<std::string> kobolds = {"MadKobold", "MageKobold", "SneakyKobold", "WarlockKobold"};
    std::vector<engine::Ref<Enemy>> koboldRefs;
    // Interface pixels from the leader where its kobolds stand, taken in this order.
    std::vector<float> availableSlots = {-280, 280, 560};

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override { return {"rally", "summonKobold", "shank"}; }
};

class Skeletor : public Enemy {
    ENGINE_COMPONENT(Skeletor)
public:
    int turnCount = 0;
    int fireballConsecutiveCounter = 0;
    // Interface pixels between the Skeletor and each of its skeletons.
    float splitXOffSet = 280;
    engine::Ref<Enemy> skeleton1;
    engine::Ref<Enemy> skeleton2;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"summonSkeleton", "feeblemind", "fireball", "overhaul", "powerWordKill"};
    }
};

class Skeleton : public Enemy {
    ENGINE_COMPONENT(Skeleton)
public:
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"slash"}; }
};

class Treant : public Enemy {
    ENGINE_COMPONENT(Treant)
public:
    int turnCount = 0;
    float splitXOffSet = 280;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"awakenNature", "branchAttack", "slam", "entangle"};
    }
};

class Saproling : public Enemy {
    ENGINE_COMPONENT(Saproling)
public:
    static constexpr int SUPPORT_ARMOR = 15;

    engine::Ref<Enemy> treant;
    bool isStartingWithStealStrength = false;
    bool isFirstTurn = true;
    int leafAttackConsecutiveCounter = 0;
    int supportConsecutiveCounter = 0;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"stealPower", "stealToughness", "leafAttack", "support"};
    }
};

class VampireLord : public Enemy {
    ENGINE_COMPONENT(VampireLord)
public:
    int quickStrikeConsecutiveCounter = 0;
    bool isFirstTurn = true;
    engine::Ref<Enemy> vampireRef;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"summonVampire", "drink", "quickStrike"};
    }
};

const std::vector<Enemy::Kind>& SummonerKinds();

}  // namespace mb
