// The rules keyed by a played card's name, one row per rule: each plays the real card from the
// catalogue against two training enemies and checks what its rule changed before, inside or after
// the card's effects.
#include "CardRulesFixture.hpp"

#include <functional>

#include "engine/Log.hpp"
#include "statuses/Power.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;
using T = BuffDebuffType;

namespace {

// Stands in for the card object's own handlers, to see what the resolution registered it for.
class HandlerProbe : public engine::Component {
    // Added to the card's own game object before the play, so a message sent to that object by
    // method name reaches this component too.
    ENGINE_COMPONENT(HandlerProbe)
public:
    // One entry per call in the order received, with the damage appended for the handler that
    // takes it, so a comparison checks count, order and amount together.
    std::vector<std::string> calls;
    void OnHpDamageGiven(int damage) { calls.push_back("OnHpDamageGiven " + std::to_string(damage)); }
    void OnEnemyDeath() { calls.push_back("OnEnemyDeath"); }
    // Handlers are found by their registered name, so each string must match the name the message
    // is sent to. The table extends the base component's one and is built once, on the first call.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable(engine::Component::Methods())
                                                     .Add("OnHpDamageGiven", &HandlerProbe::OnHpDamageGiven)
                                                     .Add("OnEnemyDeath", &HandlerProbe::OnEnemyDeath);
        return table;
    }
};

// The two functions run on either side of the play: `arrange` before the card exists, `check`
// after everything the play queued has settled.
struct RuleCase {
    const char* label;
    const char* card;
    // Sets the board up; returns whom the card is played on (null: the player).
    std::function<Character*()> arrange;
    // Receives the played card object as well as the fixture, because many rules leave their
    // result written in the card's own effect records.
    std::function<void(CardRulesFixture& f, CardObject& played)> check;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.label;
}

class CardNameRule : public CardRulesFixture, public ::testing::WithParamInterface<RuleCase> {};

// Runs one row: arrange the board, deal the named card, play it and wait until the queue is
// settled, then check. The fight is set up afresh for each row, so rows can't affect one another.
TEST_P(CardNameRule, ChangesThePlayAsItsRuleSays) {
    const RuleCase& c = GetParam();
    // Must come before the card is dealt: Retreat's row puts another card into the hand here, and
    // the status rows need their stacks in place when the play reads them.
    Character* target = c.arrange();
    CardObject* card = Give(c.card);
    // A row without a target returns null, which is turned into the player here, as cards that
    // aren't aimed are played on the player.
    Play(card, target ? target : &Player());
    c.check(*this, *card);
}

using F = CardRulesFixture;

// The table is built at namespace scope, before any fixture exists. Its lambdas therefore capture
// nothing and reach the fight through static helpers, which are called only once a test has
// started one.
const std::vector<RuleCase> kRules = {
    {"Focus_AddsItsPowerToTakeBack", "Focus", [] { return nullptr; },
     [](F&, CardObject&) {
         // The amount is recorded on the board as well as applied, so that the same 2 can be taken
         // back later.
         EXPECT_EQ(F::Board().focusAmount, 2);
         EXPECT_EQ(F::Player().power->X, 2);
     }},
    {"Retreat_DepletesTheAttacksAndArmorsPerCard", "Retreat",
     [] {
         // Guard is neither an attack nor an armor card to the rule, so it must survive and shows
         // that the hand isn't simply emptied.
         F::Give("Guard");
         return nullptr;
     },
     [](F&, CardObject&) {
         // Comes to 18: 15 for the slashes and 3 from the card. Were Guard counted as well, it
         // would be 21.
         EXPECT_EQ(F::Player().currentArmor, 5 * 3 + 3);  // five slashes gone; then its own armor
         ASSERT_EQ(F::Board().GetCurrentHandSize(), 1);
         EXPECT_EQ(F::HandAt(0)->card->name, "Guard");
     }},
    {"DoubleUp_SetsTheFlagForTheNextAttack", "Double Up", [] { return nullptr; },
     [](F&, CardObject&) { EXPECT_TRUE(F::Board().doubleUpUsed); }},
    {"Harvest_DealsTheTargetsDisease", "Harvest",
     [] {
         // The damage isn't fixed on the card: 5 stacks of disease must turn into a hit of 5.
         F::Target()->ApplyBuffDebuff(T::DISEASE, 5);
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Lost(F::Target()), 5);
         // The rule writes its number as text into both records of the played object, the card and
         // its working copy, unlike Contagion further down.
         EXPECT_EQ(F::Effect(played.card, 0).value, "5");
         EXPECT_EQ(F::Effect(played.copyOfCard, 0).value, "5");
     }},
    {"Harvest_WithoutDiseaseDealsNothing", "Harvest", [] { return F::Target(); },
     [](F&, CardObject&) { EXPECT_EQ(F::Lost(F::Target()), 0); }},
    {"Wither_DoublesTheDisease", "Wither",
     [] {
         // Three stacks are there and three more are added, giving 6. With none to start from, the
         // next row expects no status at all rather than one at zero.
         F::Target()->ApplyBuffDebuff(T::DISEASE, 3);
         return F::Target();
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Stacks(F::Target(), T::DISEASE), 6); }},
    {"Wither_WithoutDiseaseAppliesNothing", "Wither", [] { return F::Target(); },
     [](F&, CardObject&) { EXPECT_EQ(F::Target()->GetBuffDebuffFromType(T::DISEASE), nullptr); }},
    {"Contagion_SpreadsTheDiseaseToTheOthersOnly", "Contagion",
     [] {
         // The target keeps its 4 and the other enemy gets 4. A target that was also struck by the
         // spread would show 8.
         F::Target()->ApplyBuffDebuff(T::DISEASE, 4);
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Stacks(F::Target(), T::DISEASE), 4);
         EXPECT_EQ(F::Stacks(F::Other(), T::DISEASE), 4);
         EXPECT_EQ(F::Effect(played.card, 0).value, "0");  // written on the working copy only
     }},
    {"FingerOfDeath_DealsTheSumOfTheTargetsDebuffs", "Finger of Death",
     [] {
         // The sum is 2 + 3 = 5. The 9 stacks on the other enemy are there to catch a rule that
         // adds up the whole field, which would deal 14.
         F::Target()->ApplyBuffDebuff(T::FEEBLE, 2);
         F::Target()->ApplyBuffDebuff(T::DISEASE, 3);
         F::Other()->ApplyBuffDebuff(T::DISEASE, 9);
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Lost(F::Target()), 5);
         EXPECT_EQ(F::Effect(played.card, 0).value, "5");
     }},
    {"ReaveSoul_RepeatsItsDebuffPerDemonic", "Reave Soul",
     [] {
         // Demonic 3 on the player sets the repeat count of the second effect to 3. The pool of
         // random debuffs is cut to one type, so every repeat lands on Feeble and the stacks can
         // be counted: 3 x 1 = 3.
         F::Player().ApplyBuffDebuff(T::DEMONIC, 3);
         F::Board().debuffTypeList = {T::FEEBLE};
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Effect(played.card, 1).repeatAmount, 3);
         EXPECT_EQ(F::Effect(played.copyOfCard, 1).repeatAmount, 3);
         EXPECT_EQ(F::Stacks(F::Target(), T::FEEBLE), 3);
     }},
    {"ReaveSoul_WithoutDemonicKeepsItsRepeat", "Reave Soul",
     [] {
         // The pool is narrowed here as well, to make the single application predictable; with no
         // Demonic on the player the repeat stays at 1.
         F::Board().debuffTypeList = {T::FEEBLE};
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Effect(played.copyOfCard, 1).repeatAmount, 1);
         EXPECT_EQ(F::Stacks(F::Target(), T::FEEBLE), 1);
     }},
    {"SoulFeast_DealsFivePerDistinctDebuffAndRemovesThem", "Soul Feast",
     [] {
         // Counts kinds and not stacks: Feeble and Disease are two kinds, so 2 x 5 = 10, although
         // the stacks add up to 9.
         F::Target()->ApplyBuffDebuff(T::FEEBLE, 2);
         F::Target()->ApplyBuffDebuff(T::DISEASE, 7);
         return F::Target();
     },
     [](F&, CardObject&) {
         EXPECT_EQ(F::Lost(F::Target()), 10);
         EXPECT_EQ(F::Target()->GetUniqueDebuffCount(), 0);
     }},
    {"Delirium_CountsTheDistinctDebuffsOfAllEnemies", "Delirium",
     [] {
         // Disease sits on both enemies but counts once: Feeble, Disease and Crippled make 3,
         // where adding up each enemy's own count would make 4.
         F::Target()->ApplyBuffDebuff(T::FEEBLE, 2);
         F::Target()->ApplyBuffDebuff(T::DISEASE, 1);
         F::Other()->ApplyBuffDebuff(T::DISEASE, 1);
         F::Other()->ApplyBuffDebuff(T::CRIPPLED, 1);
         return nullptr;
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Stacks(&F::Player(), T::DEMONIC), 3); }},
    {"MassHysteria_CopiesTheTargetsDebuffsOntoTheOthers", "Mass Hysteria",
     [] {
         // Negative Power counts as a debuff here and is copied with its sign, so the other enemy
         // ends at -1.
         F::Target()->ApplyBuffDebuff(T::FEEBLE, 2);
         F::Target()->ApplyBuffDebuff(T::CRIPPLED, 3);
         F::Target()->ApplyBuffDebuff(T::POWER, -1);
         return F::Target();
     },
     [](F&, CardObject&) {
         EXPECT_EQ(F::Stacks(F::Other(), T::FEEBLE), 2);
         EXPECT_EQ(F::Stacks(F::Other(), T::CRIPPLED), 3);
         EXPECT_EQ(F::Other()->power->X, -1);
         EXPECT_EQ(F::Stacks(F::Target(), T::FEEBLE), 2);  // the target itself gains nothing
     }},
    {"VileFunnel_HealsByTheTargetsCripple", "Vile Funnel",
     [] {
         // Health is lowered first so that the healing has room below the maximum; 50 + 4 stacks
         // of cripple gives 54.
         F::Player().currentHealth = 50;
         F::Target()->ApplyBuffDebuff(T::CRIPPLED, 4);
         return F::Target();
     },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Player().currentHealth, 54);
         EXPECT_EQ(F::Effect(played.card, 1).value, "4");
     }},
    {"CullTheWeak_HitsHarderAndRefundsAgainstACrippledTarget", "Cull the Weak",
     [] {
         // One stack is enough: the hit is 12 instead of the 6 in the next row, and the energy
         // spent comes back.
         F::Target()->ApplyBuffDebuff(T::CRIPPLED, 1);
         return F::Target();
     },
     [](F&, CardObject&) {
         EXPECT_EQ(F::Lost(F::Target()), 12);
         EXPECT_EQ(F::Player().currentEnergy, 20 - 1 + 1);
     }},
    {"CullTheWeak_SkipsItsSecondEffectOtherwise", "Cull the Weak", [] { return F::Target(); },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Lost(F::Target()), 6);
         EXPECT_EQ(F::Player().currentEnergy, 20 - 1);
         // The second effect is skipped by setting its repeat count to 0, so it stays on the card
         // but runs no times and the energy isn't refunded.
         EXPECT_EQ(F::Effect(played.card, 1).repeatAmount, 0);
     }},
    {"Ascension_AppliesNothingFromFiftySacrifice", "Ascension",
     [] {
         // Exactly 50 is the first value at which the rule holds the effect back. The next row
         // starts at 10 and ends at 50, which shows that the effect does run below it.
         F::Player().ApplyBuffDebuff(T::SACRIFICE, 50);
         return nullptr;
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Stacks(&F::Player(), T::SACRIFICE), 50); }},
    {"Ascension_AppliesBelowFifty", "Ascension",
     [] {
         F::Player().ApplyBuffDebuff(T::SACRIFICE, 10);
         return nullptr;
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Stacks(&F::Player(), T::SACRIFICE), 50); }},
    {"Soulquake_DrawsEachStatusFromThePoolAndTurnsPowerNegative", "Soulquake",
     [] {
         // With Power as the only type in the pool the random pick is fixed. Power lands as -4 on
         // both enemies, and the missing Feeble shows that the type came from the pool.
         F::Board().debuffTypeList = {T::POWER};
         return nullptr;
     },
     [](F&, CardObject&) {
         EXPECT_EQ(F::Target()->power->X, -4);
         EXPECT_EQ(F::Other()->power->X, -4);
         EXPECT_EQ(F::Target()->GetBuffDebuffFromType(T::FEEBLE), nullptr);
     }},
    {"Amplify_DoublesTheCripple", "Amplify",
     [] {
         F::Target()->ApplyBuffDebuff(T::CRIPPLED, 3);
         return F::Target();
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Stacks(F::Target(), T::CRIPPLED), 6); }},
    {"Amplify_WithoutCrippleAppliesNothing", "Amplify", [] { return F::Target(); },
     [](F&, CardObject&) { EXPECT_EQ(F::Target()->GetBuffDebuffFromType(T::CRIPPLED), nullptr); }},
    {"Premeditate_DrawsNothingAgainstACrippledTarget", "Premeditate",
     [] {
         // The played card has left the hand, so the five slashes dealt at the start remain. The
         // next row draws two and expects 7.
         F::Target()->ApplyBuffDebuff(T::CRIPPLED, 1);
         return F::Target();
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Board().GetCurrentHandSize(), 5); }},
    {"Premeditate_DrawsAgainstAnyOtherTarget", "Premeditate", [] { return F::Target(); },
     [](F&, CardObject&) { EXPECT_EQ(F::Board().GetCurrentHandSize(), 7); }},
    {"Hellfire_DoublesAgainstADiseasedTarget", "Hellfire",
     [] {
         // A single stack doubles the hit from 5 to 10; the number of stacks doesn't enter into
         // it.
         F::Target()->ApplyBuffDebuff(T::DISEASE, 1);
         return F::Target();
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Lost(F::Target()), 10); }},
    {"Hellfire_OtherwiseDealsItsValue", "Hellfire", [] { return F::Target(); },
     [](F&, CardObject&) { EXPECT_EQ(F::Lost(F::Target()), 5); }},
    {"LivingArmor_CountsItsUse", "Living Armor", [] { return nullptr; },
     [](F&, CardObject&) { EXPECT_EQ(F::Board().livingArmorUsage, 1); }},
    {"Slash_HasNoRule", "Slash", [] { return F::Target(); },
     [](F&, CardObject&) {
         // The control row: a card without a rule deals its plain 6 and leaves the hand at five,
         // so the differences in the other rows come from their rules.
         EXPECT_EQ(F::Lost(F::Target()), 6);
         EXPECT_EQ(F::Board().GetCurrentHandSize(), 5);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, CardNameRule, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // The label becomes part of the test's name, so labels must be unique
                             // and may hold only letters, digits and underscores.
                             return std::string(info.param.label);
                         });

class CardPlayRulesTest : public CardRulesFixture {};

TEST_F(CardPlayRulesTest, DrainListensForTheDamageThePlayerDeals) {
    // Starts well below the maximum so that both heals of 7 show in full: 50 + 7 + 7 = 64.
    Player().currentHealth = 50;
    CardObject* card = Give("Drain");
    // Attached before the play because the damage messages arrive while the card is resolving.
    auto* probe = card->gameObject().AddComponent<HandlerProbe>();
    Play(card, &Player());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"OnHpDamageGiven 7", "OnHpDamageGiven 7"}));
    EXPECT_EQ(Player().currentHealth, 64);  // the card heals by what it dealt
}

// Devour answers only a death that is not a minion's, Plague any death of its target.
TEST_F(CardPlayRulesTest, DevourAndPlagueListenForTheirTargetsDeath) {
    Enemy* devoured = Target();
    Enemy* plagued = Other();
    // Low enough for Devour's own hit to kill, so the death event comes from a real death rather
    // than from a posted message.
    devoured->currentHealth = 5;
    CardObject* devour = Give("Devour");
    auto* devourProbe = devour->gameObject().AddComponent<HandlerProbe>();
    Play(devour, devoured);
    EXPECT_TRUE(devoured->isDead);
    EXPECT_EQ(devourProbe->calls, std::vector<std::string>{"OnEnemyDeath"});

    CardObject* plague = Give("Plague");
    auto* plagueProbe = plague->gameObject().AddComponent<HandlerProbe>();
    Play(plague, plagued);
    ObserverManager& bus = ObserverManager::GetInstance();
    // Both death events are posted by hand for the living enemy, to tell the two apart: the
    // non-minion one must leave Plague silent and the general one must reach it. The checks follow
    // at once because the bus delivers during the call.
    bus.PostMessage(ObserverManager::Key(Event::ONNONMINIONENEMYDEATH, plagued->id));
    EXPECT_TRUE(plagueProbe->calls.empty());
    bus.PostMessage(ObserverManager::Key(Event::ONENEMYDEATH, plagued->id));
    EXPECT_EQ(plagueProbe->calls, std::vector<std::string>{"OnEnemyDeath"});
}

TEST_F(CardPlayRulesTest, DoubleUpCastsTheNextAttackTwiceAndNotTheAbilityBetween) {
    Play(Give("Double Up"), &Player());
    // Taken after Double Up has resolved, so the difference is Guard's armor alone: 5 if cast
    // once, 10 if the flag had doubled it.
    const int armorBefore = Player().currentArmor;
    Play(Give("Guard"), &Player());
    EXPECT_EQ(Player().currentArmor - armorBefore, 5);
    EXPECT_TRUE(Board().doubleUpUsed);
    Play(Give("Slash"), Target());
    // The losses of both enemies are added so that the second cast counts whichever of them it
    // strikes: 6 + 6 = 12. The flag is then used up.
    EXPECT_EQ(Lost(Target()) + Lost(Other()), 12);
    EXPECT_FALSE(Board().doubleUpUsed);
}

TEST_F(CardPlayRulesTest, CardsWithANamedEffectPutAFreeCardIntoTheHand) {
    // A false flag makes no claim: Pillage's row doesn't say that its card isn't an attack, it
    // just leaves the type unchecked.
    struct Case {
        const char* card;
        bool attack;   // the card that joins the hand is an attack
        bool deplete;  // and is made to deplete
    };
    const std::vector<Case> cases = {
        {"Hell Blade", true, false},
        {"Calamity", true, false},
        {"Pillage", false, true},
        {"Rack", true, true},  // a slash from the draw pile, depleting
    };
    for (const Case& c : cases) {
        // Taken anew on each pass, since cards added by earlier rows stay in the hand and mustn't
        // be counted again.
        const std::vector<CardObject*> before = Board().GetCardsHeld();
        CardObject* card = Give(c.card);
        // The cast gives both arms of the conditional a common pointer type, as an enemy pointer
        // and a player pointer don't convert to each other.
        Play(card,
             card->card->usage == Card::Usage::TARGETENEMY ? static_cast<Character*>(Other()) : &Player());
        const std::vector<CardObject*> added = NewInHand(before);
        ASSERT_EQ(added.size(), 1u) << c.card;
        // The free cost is read from the working copy, the record that is charged when the card is
        // played.
        EXPECT_EQ(added[0]->copyOfCard->energyCost, 0) << c.card;
        EXPECT_EQ(added[0]->card->cardClass, Card::Class::WARRIOR) << c.card;
        if (c.attack) EXPECT_EQ(added[0]->card->type, Card::Type::ATTACK) << c.card;
        if (c.deplete) EXPECT_TRUE(added[0]->copyOfCard->deplete) << c.card;
    }
}

TEST_F(CardPlayRulesTest, UnholyVisionTakesARandomAbilityInsteadOfDrawing) {
    const size_t library = Deck::library.size();
    const std::vector<CardObject*> before = Board().GetCardsHeld();
    Play(Give("Unholy Vision"), &Player());
    // An unchanged draw pile shows that the new card was made and not drawn.
    EXPECT_EQ(Deck::library.size(), library);
    const std::vector<CardObject*> added = NewInHand(before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->card->type, Card::Type::ABILITY);
    EXPECT_EQ(added[0]->card->cardClass, Card::Class::WARRIOR);
    EXPECT_EQ(added[0]->copyOfCard->energyCost, 0);
    EXPECT_TRUE(added[0]->copyOfCard->deplete);
    EXPECT_TRUE(added[0]->copyOfCard->fading);
}

// Every card of the catalogue, each played once in one long fight: whatever its rules read or
// write, its play resolves without an exception and gives the lock back.
TEST_F(CardPlayRulesTest, EveryCardOfTheCatalogueResolvesAndGivesTheLockBack) {
    std::vector<std::string> exceptions;
    // Gathers the text of logged exceptions instead of stopping at the first, so the final
    // comparison lists them all.
    const int hook = engine::Log::AddHook([&exceptions](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION) exceptions.push_back(m.text);
    });
    // Health is raised far beyond what the catalogue can deal, since a death would end the fight
    // before every card has had its turn.
    for (Character* c : {static_cast<Character*>(&Player()), static_cast<Character*>(Target()),
                         static_cast<Character*>(Other())})
        c->baseMaxHealth = c->currentHealth = 100000;
    Listen({Event::ONCARDUSE});
    for (const auto& [name, catalogued] : Deck::cardsDictionary) {
        // Refilled for each card, so that no play is refused because earlier ones used up the
        // energy.
        Player().currentEnergy = 20;
        // A copy is dealt, which keeps rule writes out of the dictionary being walked.
        CardObject* card = GiveCard(catalogued->Copy());
        ASSERT_NE(card, nullptr) << name;
        Play(card,
             card->card->usage == Card::Usage::TARGETENEMY ? static_cast<Character*>(Target()) : &Player());
        // A lock count other than 0 would mean that some step of the play took the lock and didn't
        // return it. Stopping here names the card responsible.
        ASSERT_EQ(Lock(), 0) << name;
        ASSERT_EQ(Game().currentState, GameState::PLAYERTURN) << name;
        // Keep the hand from filling up with what the cards make.
        for (CardObject* held : Board().GetCardsHeld())
            held->Discard();
        // Discarding can set off further effects, so these are settled before the next card is
        // dealt.
        RunUntilSettled();
    }
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(exceptions, std::vector<std::string>{});
    // A lower bound, because a play may cause further card uses; fewer events than cards would
    // mean that a play was refused.
    EXPECT_GE(log->size(), Deck::cardsDictionary.size());  // every play went through
}

}  // namespace
