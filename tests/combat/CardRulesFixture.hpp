#pragma once
// A fight against two training enemies with a hand of slashes and energy to spare, for playing
// single cards and watching what their rules do.
#include "FightFixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace mb::test {

class CardRulesFixture : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("TwoEnemies");
        Player().currentEnergy = 20;
    }
    // A copy of the catalogue card, so that what a rule writes stays with this play.
    static CardObject* Give(const std::string& name) {
        return GiveCard(Deck::cardsDictionary.at(name)->Copy());
    }
    void Play(CardObject* card, Character* target) {
        card->PlayCard(target);
        RunUntilSettled();
    }
    static Enemy* Target() { return EnemyAt(0); }
    static Enemy* Other() { return EnemyAt(1); }
    static int Lost(const Character* c) { return c->GetMaxHealth() - c->currentHealth; }
    static int Stacks(const Character* c, BuffDebuffType type) { return c->StatusStacks(type); }
    static const CardEffect& Effect(const std::shared_ptr<Card>& card, size_t i) {
        return *card->effects.at(i);
    }
    // The cards that joined the hand since `before` was taken.
    static std::vector<CardObject*> NewInHand(const std::vector<CardObject*>& before) {
        std::vector<CardObject*> added;
        for (const engine::Ref<CardObject>& card : Board().hand)
            if (card && std::find(before.begin(), before.end(), card.get()) == before.end())
                added.push_back(card.get());
        return added;
    }
};

}  // namespace mb::test
