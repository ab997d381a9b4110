// What a card play shows by its card's name: the area effect restarted per repeat, and the hit
// effect copied onto each target a hit strikes.
#include "CardRulesFixture.hpp"

#include <map>

#include "combat/CardVisualEffects.hpp"
#include "combat/EffectFade.hpp"

using namespace mb;
using namespace mb::test;
using E = CardEffect::EffectType;
using T = CardEffect::TargetType;

namespace {

// Compares what lies on the board before and after a play, which works only while the hit effects
// last; hence the longer lifetime given to their prefabs.
class CardVisualEffectsTest : public CardRulesFixture {
public:
    void SetUp() override {
        // The base setup has to run first, as the board and its prefab fields belong to the fight
        // it starts.
        CardRulesFixture::SetUp();
        // Hit effects stay on the board long enough to be counted.
        for (engine::Ref<engine::GameObject>* field :
             {&Board().inDirectDamageEffect, &Board().defaultDamageEffect, &Board().lifeEffect,
              &Board().heavyEffect, &Board().lightningPillarBlastEffectPrefab,
              &Board().shadowPillarBlastEffectPrefab, &Board().soulEscapeEffectPrefab,
              &Board().arcanePillarBlastEffectPrefab, &Board().firePillarBlastEffectPrefab})
            (*field)->GetComponent<EffectFade>()->lifetime = 1000;
    }
    // The hit effects on the enemies' side, by name.
    static std::map<std::string, int> HitEffects() {
        std::map<std::string, int> shown;
        // Hit effects are placed beside the enemies under the same parent, so the target's parent
        // is where to count them.
        const engine::GameObject& side = Target()->transform().parent()->gameObject();
        for (int i = 0; i < side.childCount(); ++i) {
            const engine::GameObject* child = side.GetChild(i);
            // The enemies are children of this object too; the fade component tells an effect from
            // a combatant.
            if (child->GetComponent<EffectFade>()) shown[child->name] += 1;
        }
        return shown;
    }
};

TEST_F(CardVisualEffectsTest, EachHitShowsTheEffectOfItsCard) {
    struct Case {
        const char* card;
        bool aimed;  // played on the left enemy, else on the player
        std::map<std::string, int> shown;
        // Null for a card that shows no area effect, in which case nothing is checked about one.
        const char* area = nullptr;
    };
    const std::vector<Case> cases = {
        {"Slash", true, {{"DefaultDamageEffect", 1}}},
        {"Hellfire", true, {{"FirePillarBlastEffect", 1}}},
        {"Devour", true, {{"LifeEffect", 1}}},
        {"Heavy Strike", true, {{"HeavyEffect", 1}}},
        {"Void Strike", true, {{"ShadowPillarBlastEffect", 1}, {"SoulEscapeEffect", 1}}},
        {"Cleave", false, {}, "CleaveEffect"},
        {"Thunderclap", false, {}, "ThunderclapEffect"},
        {"Agonize", false, {{"DefaultDamageEffect", 2}}, "LightningSphereBlastEffect"},
        {"Harvest", true, {}},  // a hit of 0 shows nothing
        {"Rack", false, {}},    // nor does a hit on the player
    };
    for (const Case& c : cases) {
        // Area effects are single objects that get switched on again, so they are turned off
        // first; an active one must then come from this row's play.
        for (engine::Ref<engine::GameObject>* area :
             {&Board().cleaveEffect, &Board().thunderclapEffect, &Board().lightningSphereBlastEffect})
            (*area)->SetActive(false);
        // Effects of earlier rows are still on the board and have to be subtracted. Before Agonize
        // one DefaultDamageEffect is left from Slash; afterwards there are 3, and 3 - 1 = 2 is
        // what the row expects.
        const std::map<std::string, int> before = HitEffects();
        Play(Give(c.card), c.aimed ? static_cast<Character*>(Target()) : &Player());
        std::map<std::string, int> shown = HitEffects();
        // Names whose count drops to 0 are erased, because the comparison is with a map that
        // leaves out effects not shown.
        for (const auto& [name, count] : before)
            if ((shown[name] -= count) == 0) shown.erase(name);
        EXPECT_EQ(shown, c.shown) << c.card;
        if (c.area) {
            const engine::GameObject* area = Board().gameObject().Find(c.area);
            ASSERT_NE(area, nullptr) << c.area;
            EXPECT_TRUE(area->activeSelf()) << c.card;
        }
        // Restores both enemies, since the hits of all rows together could kill them and a dead
        // target would shift what is counted.
        Target()->currentHealth = Other()->currentHealth = 30;
    }
}

TEST_F(CardVisualEffectsTest, AHitEffectSitsAtItsTargetsOffsetAndTakesItsSize) {
    // The offset and the multiplier are unlike the neutral values, so a position or size that
    // ignores them fails.
    Target()->effectOffset = {10, 20};
    Target()->effectSizeMultiplier = 2;
    Play(Give("Hellfire"), Target());
    const engine::GameObject& side = Target()->transform().parent()->gameObject();
    const engine::GameObject* shown = side.Find("FirePillarBlastEffect");
    ASSERT_NE(shown, nullptr);
    const engine::Vec3 at = Target()->transform().position();
    EXPECT_FLOAT_EQ(shown->transform.position().x, at.x + 10);
    EXPECT_FLOAT_EQ(shown->transform.position().y, at.y + 20);
    // The multiplier works on the prefab's own scale and doesn't replace it.
    EXPECT_FLOAT_EQ(shown->transform.localScale.x,
                    2 * Board().firePillarBlastEffectPrefab->transform.localScale.x);
}

TEST_F(CardVisualEffectsTest, AReactionsHitShowsItsOwnEffect) {
    // The effects go straight to the board instead of through a played card, which is how a hit
    // with no card behind it gets the indirect effect.
    Board().ResolveEffects({MakeEffect(E::DAMAGE, T::PICKEDTARGET, "3")}, Target(), nullptr, true, nullptr,
                           "", false, false);
    RunUntilSettled();
    // The whole map is compared, so a second effect shown next to the expected one would fail as
    // well.
    EXPECT_EQ(HitEffects(), (std::map<std::string, int>{{"InDirectDamageEffect", 1}}));
}

TEST_F(CardVisualEffectsTest, AnAreaEffectSwitchesItselfOffWhenItHasPlayed) {
    // The play settles while the effect is still showing, so its end isn't something the play
    // waits for.
    Play(Give("Cleave"), &Player());
    const engine::GameObject* cleave = Board().cleaveEffect.get();
    EXPECT_TRUE(cleave->activeSelf());
    // After a second the same object is inactive but not destroyed, so a later play can switch it
    // on again.
    game->RunSeconds(1);
    EXPECT_FALSE(cleave->activeSelf());
}

}  // namespace
