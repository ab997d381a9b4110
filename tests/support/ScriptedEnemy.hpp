#pragma once
// An enemy kind whose draws come from a script and are written down, built bare with one blank
// intent record per field its rules name; and a run of decisions that "acts" each chosen intent
// by making it the previous one.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "enemies/Enemy.hpp"
#include "enemies/EnemyAttack.hpp"
#include "engine/GameObject.hpp"

namespace mb::test {

struct Draw {
    int min, max;
    bool operator==(const Draw&) const = default;
};

template <class K>
class Scripted : public K {
public:
    std::deque<int> script;
    std::vector<Draw> draws;
    int Roll(int min, int max) override {
        draws.push_back({min, max});
        EXPECT_FALSE(script.empty()) << "an unscripted draw in [" << min << ", " << max << ")";
        if (script.empty()) return min;
        const int value = script.front();
        script.pop_front();
        EXPECT_TRUE(value >= min && value < max) << value << " outside [" << min << ", " << max << ")";
        return value;
    }
};

template <class K>
Scripted<K>& MakeScripted() {
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<Scripted<K>>();
    for (std::string_view field : enemy->IntentFields()) {
        auto attack = std::make_shared<EnemyAttack>();
        attack->name = std::string(field);
        enemy->namedAttacks.emplace(std::string(field), attack);
    }
    return *enemy;
}

// Decides and acts `decisions` times; the picked intents' field names.
template <class K>
std::vector<std::string> Run(Scripted<K>& enemy, int decisions) {
    std::vector<std::string> picks;
    for (int i = 0; i < decisions; ++i) {
        enemy.DecideNextIntention();
        picks.push_back(enemy.nextAttack ? enemy.nextAttack->name : "none");
        enemy.previousAttack = enemy.nextAttack;
    }
    return picks;
}

}  // namespace mb::test
