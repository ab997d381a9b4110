/*
 * Follows a status from its application to its removal and checks what it shows and plays on the
 * way. The tests put a status on a combatant, fetch it back by its type, and drive it by direct
 * calls, posted events or engine frames. The order matters: a status hears events only after its
 * first frame, and a removed one lives on until its frame ends. For the event tests the registry
 * builds a probe in place of one kind, which counts into a static field that the fixture resets.
 */
#include <cmath>

#include "RecordingSound.hpp"
#include "StatusFixture.hpp"
#include "StubFight.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"
#include "engine/Time.hpp"
#include "statuses/Power.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

class StatusLifecycle : public StatusFixture {};

// A kind that listens to the owner's turn end from its first run on.
class Listening final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Listening)
public:
    // Static, so that the count can still be read after the status has been destroyed.
    static inline int heard = 0;
    void Start() override { ListenTo(OwnerKey(E::ENDOFENEMYTURN), "Hear"); }
    void Hear() { ++heard; }
    const engine::MethodTable& Methods() const override {
        // The event finds its handler by name, so Hear is added to a copy of the base table, which
        // keeps the inherited handlers reachable.
        static const engine::MethodTable table =
            engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Hear", &Listening::Hear);
        return table;
    }
};

class ListeningKind : public StatusLifecycle {
protected:
    void SetUp() override {
        StatusLifecycle::SetUp();
        Listening::heard = 0;
        CharacterBuffDebuff::KindRegistry().SetProbe(T::FEAR, [] { return std::make_unique<Listening>(); });
    }
    void TearDown() override {
        // The registry is shared beyond one test; a probe left in it would turn FEAR into
        // Listening for the tests that follow.
        CharacterBuffDebuff::KindRegistry().SetProbe(T::FEAR, nullptr);
        StatusLifecycle::TearDown();
    }
    void PostTurnEnd() {
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(E::ENDOFENEMYTURN, enemy->id));
    }
};

TEST_F(StatusLifecycle, ThePlayersFirstCountdownOnlyArmsTheStatus) {
    // The player's first call spends isFirstTurn and leaves the stacks alone, so 2 stacks read 2,
    // 1, removed; on an enemy they read 1, removed.
    struct Case {
        bool onPlayer;
        std::vector<int> stacksAfterEachCall;  // 0: removed
    };
    for (const Case& c : {Case{true, {2, 1, 0}}, Case{false, {1, 0}}}) {
        SCOPED_TRACE(c.onPlayer ? "player" : "enemy");
        Character* owner = c.onPlayer ? player : enemy;
        owner->ApplyBuffDebuff(T::FEEBLE, 2);
        CharacterBuffDebuff* feeble = owner->GetBuffDebuffFromType(T::FEEBLE);
        for (const int expected : c.stacksAfterEachCall) {
            feeble->DecreaseAndRemoveIfZero();
            const CharacterBuffDebuff* held = owner->GetBuffDebuffFromType(T::FEEBLE);
            EXPECT_EQ(held ? held->X : 0, expected);
        }
        // Reading the removed status is valid here because no frame has run since its removal, and
        // it is destroyed only at the end of the frame.
        EXPECT_EQ(feeble->isFirstTurn, !c.onPlayer);  // an enemy never spends it
    }
}

TEST_F(StatusLifecycle, OnlyADecrementFromOneRemoves) {
    enemy->ApplyBuffDebuff(T::FEEBLE, 0);
    CharacterBuffDebuff* feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
    // From 0 the calls count to -1 and -2, and the status stays: removal is tied to the step from
    // 1 to 0, not to having no stacks left.
    feeble->DecreaseAndRemoveIfZero();
    feeble->DecreaseAndRemoveIfZero();
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::FEEBLE), feeble);
    EXPECT_EQ(feeble->X, -2);
}

TEST_F(ListeningKind, HandlersAreRegisteredAtTheFirstRunNotDuringTheApplication) {
    enemy->ApplyBuffDebuff(T::FEAR, 1);
    // Makes sure the probe was built; otherwise the count of 0 below would prove nothing.
    ASSERT_NE(dynamic_cast<Listening*>(enemy->GetBuffDebuffFromType(T::FEAR)), nullptr);
    PostTurnEnd();
    EXPECT_EQ(Listening::heard, 0);
    RunFrame();
    PostTurnEnd();
    EXPECT_EQ(Listening::heard, 1);
}

TEST_F(ListeningKind, ARemovedStatusHearsUntilTheEndOfItsFrame) {
    enemy->ApplyBuffDebuff(T::FEAR, 1);
    RunFrame();
    enemy->RemoveBuffDebuff(enemy->GetBuffDebuffFromType(T::FEAR));
    // The removal has not yet unregistered the handler, so this event still counts; after the
    // frame the count stays at 1.
    PostTurnEnd();
    EXPECT_EQ(Listening::heard, 1);
    RunFrame();
    PostTurnEnd();
    EXPECT_EQ(Listening::heard, 1);
}

TEST_F(StatusLifecycle, KindsWithoutAClassOfTheirOwnAreMarkers) {
    enemy->ApplyBuffDebuff(T::THORN, 1);
    const CharacterBuffDebuff* thorn = enemy->GetBuffDebuffFromType(T::THORN);
    EXPECT_EQ(thorn->TypeName(), "CharacterBuffDebuff");
    EXPECT_NE(dynamic_cast<Power*>(CharacterBuffDebuff::CreateKind(T::POWER).get()), nullptr);
}

TEST_F(StatusLifecycle, TheCounterShowsTheStacksAndNothingAtZero) {
    enemy->ApplyBuffDebuff(T::FEEBLE, 3);
    CharacterBuffDebuff* feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
    ASSERT_NE(feeble->xText, nullptr);
    struct Case {
        int x;
        const char* shown;
    };
    // Stacks are written directly and reach the text with the next frame. Only 0 is blank;
    // negative stacks keep their sign.
    for (const Case c : {Case{3, "3"}, Case{0, ""}, Case{-4, "-4"}}) {
        feeble->X = c.x;
        RunFrame();
        EXPECT_EQ(feeble->xText->text, c.shown);
    }
}

TEST_F(StatusLifecycle, PlayerCountersUseTheLargeFont) {
    player->ApplyBuffDebuff(T::FEEBLE, 1);
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::FEEBLE)->xText->fontSize, 50);
    EXPECT_NE(enemy->GetBuffDebuffFromType(T::FEEBLE)->xText->fontSize, 50);
}

TEST_F(StatusLifecycle, BlinkPulsesGreyOnFrameTimeAndEndsWhite) {
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    CharacterBuffDebuff* feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
    feeble->StartBlink();
    const float start = engine::Time::time;
    float darkest = 1;
    float lightest = 0;
    bool darkestAtHalfPulse = false;
    while (engine::Time::time - start < 1.44f) {
        RunFrame();
        const float grey = feeble->sprite->color.r;
        if (grey < darkest) {
            darkest = grey;
            // Set anew at each new minimum, so in the end it tells whether the darkest frame lay
            // near 0.72 s, the middle of the 1.44 s pulse.
            darkestAtHalfPulse = std::abs(engine::Time::time - start - 0.72f) < 0.05f;
        }
        lightest = std::max(lightest, grey);
    }
    EXPECT_NEAR(darkest, 0.3f, 0.02f);
    EXPECT_NEAR(lightest, 0.9f, 0.02f);
    EXPECT_TRUE(darkestAtHalfPulse);
    feeble->EndBlink();
    EXPECT_EQ(feeble->sprite->color, engine::Color::White());
    EXPECT_FALSE(feeble->isBlinking);
}

TEST_F(StatusLifecycle, ProcShowsTheEffectOnlyWhenTheKindAsksForIt) {
    auto sound = std::make_shared<RecordingSound>();
    Sound::Install(sound);
    player->ApplyBuffDebuff(T::FEEBLE, 1);  // the application shows one effect
    CharacterBuffDebuff* feeble = player->GetBuffDebuffFromType(T::FEEBLE);
    sound->played.clear();
    feeble->Proc();
    EXPECT_EQ(sound->played, std::vector<std::string>{"PlayProcSound"});
    // The effect of the application is still listed, since no frame has destroyed it yet: hence
    // two, with the new one last.
    std::vector<engine::GameObject*> effects = Flashes(feeble->gameObject());
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(feeble->effectObject.get(), effects[1]);
    EXPECT_TRUE(effects[0]->destroyPending());  // one animation per status at a time

    feeble->showEffectOnProc = false;
    feeble->Proc();
    feeble->showEffectOnProc = true;
    feeble->ignoreProcEffect = true;
    feeble->Proc();
    // Neither of the two further calls adds an effect, and exactly one of them adds a sound.
    EXPECT_EQ(Flashes(feeble->gameObject()).size(), 2u);
    EXPECT_EQ(sound->played.size(), 2u);
}

TEST_F(StatusLifecycle, AnEnemyStatusFloatsItsNameWithoutTheStackSlot) {
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    CharacterBuffDebuff* feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
    feeble->name = "Feeble {0}  ";
    feeble->ShowEffect();
    const std::vector<engine::Text*> floated = FloatingTexts(*playerManager);
    ASSERT_FALSE(floated.empty());
    EXPECT_EQ(floated.back()->text, "Feeble");
    EXPECT_EQ(floated.back()->color, engine::Color::Hex(0xe0524a));  // the colour of a debuff
}

TEST_F(StatusLifecycle, PowerCounterHidesAtZeroAndColoursBySign) {
    Power& power = *enemy->power;
    ASSERT_NE(power.xText, nullptr);
    // The stacks run 2, then 2 - 5 = -3, then -3 + 3 = 0. At 0 the counter is hidden, not removed,
    // so the reference stays usable.
    enemy->ApplyBuffDebuff(T::POWER, 2);
    EXPECT_TRUE(power.gameObject().activeSelf());
    EXPECT_EQ(power.xText->color, engine::Color::Hex(0x40C060));
    enemy->ApplyBuffDebuff(T::POWER, -5);
    EXPECT_EQ(power.xText->color, engine::Color::Hex(0xE04040));
    enemy->ApplyBuffDebuff(T::POWER, 3);
    EXPECT_FALSE(power.gameObject().activeSelf());
}

TEST_F(StatusLifecycle, PressingAPlayerStatusOpensTheZoomPanel) {
    auto fight = std::make_shared<StubFight>();
    FightView::Install(fight);
    player->ApplyBuffDebuff(T::FEEBLE, 1);
    CharacterBuffDebuff* feeble = player->GetBuffDebuffFromType(T::FEEBLE);
    feeble->gameObject().SendMessage("OnBuffDebuffPressed");
    ASSERT_EQ(fight->zoomPanels.size(), 1u);
    EXPECT_EQ(fight->zoomPanels[0].first, player);
    EXPECT_EQ(fight->zoomPanels[0].second, feeble);
}

}  // namespace
}  // namespace mb::test
