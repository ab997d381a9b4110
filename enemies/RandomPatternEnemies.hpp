#pragma once
// The random-pattern enemy kinds: each differs from the enemy base only in how it draws its next
// intent from the enemies' stream (with first-turn intents, caps on repeats and rules against
// repeating the last intent) and, for a few, in a starting status. Where and whether each rule
// draws is part of the fight's replay, so every draw sits exactly where the rule asks for it.
#include "enemies/Enemy.hpp"

namespace mb {

class Aboleth : public Enemy {
    ENGINE_COMPONENT(Aboleth)
public:
    bool isFirstTurn = true;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"intimidate", "mutate", "diveAttack", "multibite"};
    }
};

class Beholder : public Enemy {
    ENGINE_COMPONENT(Beholder)
public:
    bool isFirstTurn = true;
    int beatDownConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"horrificGaze", "beatDown", "sinisterLook"};
    }
};

class BloodMage : public Enemy {
    ENGINE_COMPONENT(BloodMage)
public:
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"boilBlood", "bloodSpikes", "writhe"};
    }
};

class BlueTormentor : public Enemy {
    ENGINE_COMPONENT(BlueTormentor)
public:
    int strikeConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"strike", "hook"}; }
};

// A bat whose template gives it a positive tutorialState drives the first fight's tutorial over
// three player turns: hint texts, shining cards, a highlight on the intent, the statuses and the
// bat, the parts of the screen it hides and shows, and the stored tutorial progress.
class CaveBat : public Enemy {
    ENGINE_COMPONENT(CaveBat)
public:
    // A press held longer than this counts as the hold the tutorial asks for.
    static constexpr double HOLD_SECONDS = 0.3;

    // Counts scratches in a row, whatever its name says.
    int sonicScreamConsecutiveCounter = 0;
    // The tutorial's own step, from the template: 0 or less is an ordinary bat.
    int tutorialState = 0;

    void Update() override;
    const engine::MethodTable& Methods() const override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"scratch", "sonicScream"}; }

    // The tutorial's bus handlers, registered by its first decision.
    void StartOfTurn();
    void HideShine();
    void EndOfTurn();

private:
    void FollowIntentNumber();
    void WaitForStatusHold();
    void WaitForEnemyHold();
};

class Cleric : public Enemy {
    ENGINE_COMPONENT(Cleric)
public:
    // An ally missing this much health is worth a heal.
    static constexpr int WOUNDED = 20;
    int healConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"heal", "prayerOfPower", "holyShock"};
    }
};

class Cultist : public Enemy {
    ENGINE_COMPONENT(Cultist)
public:
    bool isFirstTurn = true;
    bool alternate = true;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"reap", "doubleStrike", "feeblingBlow", "siphon", "jinx"};
    }
};

class Cyclops : public Enemy {
    ENGINE_COMPONENT(Cyclops)
public:
    bool isFirstTurn = true;
    int smashConsecutiveCounter = 0;
    int rockThrowConsecutiveCounter = 0;
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"innerPower", "smash", "rockThrow"};
    }
};

class GelatinousCube : public Enemy {
    ENGINE_COMPONENT(GelatinousCube)
public:
    int engulfConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"engulf", "enlarge"}; }
};

class GreenWorm : public Enemy {
    ENGINE_COMPONENT(GreenWorm)
public:
    // Counts chomps in a row, whatever its name says.
    int spitConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"chomp", "spit"}; }
};

class Grick : public Enemy {
    ENGINE_COMPONENT(Grick)
public:
    bool isFirstTurn = true;
    int reapConsecutiveCounter = 0;
    int tailStrikeConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"reap", "tailStrike", "overload"}; }
};

class Knight : public Enemy {
    ENGINE_COMPONENT(Knight)
public:
    int longSlashConsecutiveCounter = 0;
    int chopConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"longSlash", "chop", "knightDefense"};
    }
};

class KubirohSmall : public Enemy {
    ENGINE_COMPONENT(KubirohSmall)
public:
    int headbuttConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"headbutt", "sludge"}; }
};

class Lich : public Enemy {
    ENGINE_COMPONENT(Lich)
public:
    bool isFirstTurn = true;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"acidBolt", "disintegrate", "fingerOfDeath", "blight", "horrificGaze"};
    }
};

class Mushi : public Enemy {
    ENGINE_COMPONENT(Mushi)
public:
    int headbuttConsecutiveCounter = 0;
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"headbutt", "sporeUp"}; }
};

class Psiduck : public Enemy {
    ENGINE_COMPONENT(Psiduck)
public:
    bool isFirstRound = true;
    int tailWhipConsecutiveCounter = 0;
    int peckConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"confuse", "tailWhip", "peck"}; }
};

class RedTormentor : public Enemy {
    ENGINE_COMPONENT(RedTormentor)
public:
    int strikeConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"strike", "lash"}; }
};

class RedWorm : public Enemy {
    ENGINE_COMPONENT(RedWorm)
public:
    int biteConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"bite", "bloat"}; }
};

class Salamander : public Enemy {
    ENGINE_COMPONENT(Salamander)
public:
    int turnCount = 0;
    int tailConsecutiveCounter = 0;
    int weakeningBlowConsecutiveCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"tail", "weakeningBlow", "spearStrike"};
    }
};

class Vampire : public Enemy {
    ENGINE_COMPONENT(Vampire)
public:
    int quickBlowsConsecutiveCounter = 0;
    int vampiricStrikeConsecutiveCounter = 0;
    void Start() override;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"quickBlows", "suck", "vampiricStrike"};
    }
};

class WarlockKobold : public Enemy {
    ENGINE_COMPONENT(WarlockKobold)
public:
    bool isFirstTurn = true;
    int sliceCounter = 0;
    void DecideNextIntention() override;
    std::vector<std::string_view> IntentFields() const override { return {"curseOfWeakness", "slice"}; }
};

// The family's kinds by name.
const std::vector<Enemy::Kind>& RandomPatternKinds();

}  // namespace mb
