/*
 * Chooses the next intent for each random-pattern enemy and runs the cave bat's tutorial. A
 * DecideNextIntention reads the last intent and the enemy's own run counters, rolls if the rule
 * still leaves a choice open (a few roll up front), and records the result through Choose.
 * Two-intent enemies share FavourOrBreak; the others spell out their rules. Counters must be
 * updated together with the choice, as the next decision depends on both. The tutorial is a state
 * machine in tutorialState: decisions, bus handlers and Update each move it on, from 1 up to 8.
 * RandomPatternKinds lists the classes by name.
 */
#include "enemies/RandomPatternEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;

constexpr const char* kBlockText =
    "Enemy intends to attack you for 13 damage.\nUse all of your Armor cards to block.";
constexpr const char* kAttackText =
    "Enemy intends to use both a buff and a debuff.\nUse all of your attack cards to deal damage.";
constexpr const char* kPlayerStatusText = "Tap and hold on your buff/debuff area.";
constexpr const char* kEnemyStatusText = "Tap and hold on enemies buff/debuff area.";
constexpr const char* kSlugText = "Use the Slug card to apply Exposed on enemy.";
constexpr const char* kOutOfCardsText = "Out of cards. End your turn.";
constexpr const char* kFinishText = "Now finish off the enemy.";

// Without a save manager the progress reads as 0, so HideShine's test for 6 fails and nothing is
// stored.
int StoredTutorialState() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves ? saves->tutorialState : 0;
}

void StoreTutorialState(int state) {
    if (SaveLoadManager* saves = SaveLoadManager::instance.get()) {
        // The value in memory is set before the save call, and StoredTutorialState reads that same
        // field back.
        saves->tutorialState = state;
        saves->SaveTutorialState();
    }
}

// Where an interface object is drawn: the centre of its box, in screen pixels.
engine::Vec3 ScreenPosition(engine::GameObject& object) {
    const engine::Vec2 at = engine::UiSystem::ScreenCenterOf(object);
    return {at.x, at.y, 0};
}

// A release ends a hold that began with a recorded press and lasted long enough.
bool HeldLongEnough(const BoardManager& board) {
    // A start time of 0 stands for no recorded press; the wait methods put it back to 0 after each
    // release. The limit is strict: a hold of exactly HOLD_SECONDS does not count.
    return board.tutorialTapStartTime > 0 &&
           engine::Time::timeExact - board.tutorialTapStartTime > CaveBat::HOLD_SECONDS;
}

// While the player learns to inspect, the energy, the hand and the deck button are out of the way.
void SetTutorialPanelsShown(BoardManager& board, PlayerManager& player, bool shown) {
    // Hidden at step 4 in StartOfTurn and shown again when WaitForEnemyHold succeeds, so the two
    // calls must stay paired.
    if (engine::GameObject* energy = board.energyContainer.get()) energy->SetActive(shown);
    board.SetHandVisible(shown);
    if (engine::GameObject* deck = player.deckButton.get()) deck->SetActive(shown);
}

// "prev is `other`, or (the counter is below its cap and the draw passes)": the draw is made
// only when the first two tests let it.
template <class Pass>
bool Favoured(Enemy& enemy, std::string_view other, int counter, int cap, int n, Pass pass) {
    // The order of these tests decides how many rolls are made. Moving the roll up would use an
    // extra number from the stream and shift the later draws.
    if (enemy.PreviousWas(other)) return true;
    if (counter == cap) return false;
    const int draw = enemy.Roll(0, n);
    return pass(draw);
}

// The two-intent rule: the favoured intent adds to its run, the other one ends it.
template <class Pass>
void FavourOrBreak(Enemy& enemy, std::string_view favoured, std::string_view other, int& counter, int cap,
                   int n, Pass pass) {
    // With a cap of 2, two favoured picks bring the counter to 2, the next decision takes the
    // other intent without a roll and sets it to 0, and the one after returns to the favoured
    // intent, again without a roll. So the other intent never comes twice in a row here.
    if (Favoured(enemy, other, counter, cap, n, pass)) {
        enemy.Choose(favoured);
        ++counter;
    } else {
        enemy.Choose(other);
        counter = 0;
    }
}
}  // namespace

void Aboleth::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("intimidate");
        return;
    }
    // Rolls again until the pick differs from the last intent, so the number of draws per decision
    // varies. A 0 gives mutate, 1 or 2 diveAttack, anything higher multibite.
    for (;;) {
        const int a = Roll(0, 4);
        const std::string_view pick = a == 0 ? "mutate" : a <= 2 ? "diveAttack" : "multibite";
        if (!PreviousWas(pick)) return Choose(pick);
    }
}

void Beholder::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("horrificGaze");
        return;
    }
    // After the opening gaze the last intent is neither of these two and the counter is 0, so the
    // second decision always rolls. Up to three beatDowns can follow each other.
    FavourOrBreak(*this, "beatDown", "sinisterLook", beatDownConsecutiveCounter, 3, 10,
                  [](int r) { return r > 2; });
}

void BloodMage::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::LIFELINK, 0);
}

void BloodMage::DecideNextIntention() {
    // The first branch leaves writhe out, so it cannot repeat, and rolls over a smaller range.
    // Otherwise 0 to 2 gives writhe, 3 to 5 bloodSpikes and 6 or more boilBlood; those two have no
    // cap.
    if (PreviousWas("writhe")) {
        const int a = Roll(0, 7);
        return Choose(a < 3 ? "bloodSpikes" : "boilBlood");
    }
    const int a = Roll(0, 10);
    Choose(a < 3 ? "writhe" : a > 5 ? "boilBlood" : "bloodSpikes");
}

void BlueTormentor::DecideNextIntention() {
    FavourOrBreak(*this, "strike", "hook", strikeConsecutiveCounter, 2, 2, [](int r) { return r != 0; });
}

// An ordinary bat uses the two-intent rule. A tutorial bat makes no roll here: its intents are
// fixed as scratch, then sonicScream, which it keeps.
void CaveBat::DecideNextIntention() {
    if (tutorialState <= 0) {
        FavourOrBreak(*this, "scratch", "sonicScream", sonicScreamConsecutiveCounter, 2, 4,
                      [](int r) { return r != 3; });
        return;
    }
    if (tutorialState == 1) {
        ObserverManager& bus = ObserverManager::GetInstance();
        // The strings are the names Methods adds to the table, so a handler renamed in one place
        // must be renamed in both. StartOfTurn moves the step to 2, which keeps a later decision
        // from registering the handlers again.
        bus.AddObserver(ObserverManager::Key(Event::PLAYERTURNPROCS2), "StartOfTurn", &gameObject());
        bus.AddObserver(ObserverManager::Key(Event::ONCARDUSE), "HideShine", &gameObject());
        bus.AddObserver(ObserverManager::Key(Event::ENDOFPLAYERTURN), "EndOfTurn", &gameObject());
        Choose("scratch");
    } else if (tutorialState == 2) {
        Choose("sonicScream");
        // StartOfTurn's attack lesson waits for step 3, so it can come only after the scream has
        // been chosen.
        tutorialState = 3;
    }
    // From the third turn on the bat keeps the intent it has: the lessons fill those turns.
}

const engine::MethodTable& CaveBat::Methods() const {
    // The qualified call copies the base table instead of calling this override again, so the bat
    // keeps the inherited methods. The static is built once and shared by all bats.
    static const engine::MethodTable table = engine::MethodTable(Enemy::Methods())
                                                 .Add("StartOfTurn", &CaveBat::StartOfTurn)
                                                 .Add("HideShine", &CaveBat::HideShine)
                                                 .Add("EndOfTurn", &CaveBat::EndOfTurn);
    return table;
}

// Steps 1, 3 and 4 are the three lessons, each moving the step on so that it is given once. Step 2
// is left by the next decision, and 5 and 6 by the player's holds. If the board or the player is
// absent, the step stays and the lesson is not lost.
void CaveBat::StartOfTurn() {
    BoardManager* board = BoardManager::instance.get();
    PlayerManager* player = PlayerManager::instance.get();
    if (board == nullptr || player == nullptr) return;
    switch (tutorialState) {
        case 1:
            player->ShowTutorialShine(0.7f);
            board->ShowTutorialText(kBlockText);
            board->ShineAllCardsInHand();
            tutorialState = 2;
            break;
        case 3:
            board->ShineAllCardsInHand();
            board->ShowTutorialText(kAttackText);
            tutorialState = 4;
            break;
        case 4:
            board->ShowTutorialText(kPlayerStatusText);
            if (engine::CanvasGroup* shine = player->tutorialShine.get())
                shine->gameObject().SetAsLastSibling();
            player->ShowTutorialShine(0.9f);
            if (engine::GameObject* first = player->FirstStatusObject()) {
                player->UpdateTutorialShinePosition(ScreenPosition(*first));
                first->SendMessage("StartBlink");
            }
            SetTutorialPanelsShown(*board, *player, false);
            // From here Update calls WaitForStatusHold each frame until the hold is done.
            tutorialState = 5;
            break;
        default:
            break;
    }
}

// Runs on each card use. At step 7 the finish text replaces the out-of-cards text if both apply;
// at step 8 the last card hides the text again.
void CaveBat::HideShine() {
    BoardManager* board = BoardManager::instance.get();
    PlayerManager* player = PlayerManager::instance.get();
    if (board == nullptr || player == nullptr) return;
    player->HideTutorialShine();
    // The card being played is still counted, so one card means the hand is now spent.
    const bool handSpent = board->GetCurrentHandSize() == 1;
    if (handSpent) board->ShowTutorialText(kOutOfCardsText);
    if (tutorialState == 8) {
        if (handSpent) board->HideTutorialText();
    } else if (tutorialState == 7) {
        tutorialState = 8;
        board->ShowTutorialText(kFinishText);
        board->ShineAllCardsInHand();
    }
    // Stored progress is separate from tutorialState: WaitForStatusHold stores 5, WaitForEnemyHold
    // 6, and the first card used after that 7.
    if (StoredTutorialState() == 6) StoreTutorialState(7);
}

void CaveBat::EndOfTurn() {
    if (BoardManager* board = BoardManager::instance.get()) board->HideTutorialText();
}

void CaveBat::Update() {
    Enemy::Update();
    switch (tutorialState) {
        case 2:
            FollowIntentNumber();
            break;
        case 5:
            WaitForStatusHold();
            break;
        case 6:
            WaitForEnemyHold();
            break;
        default:
            break;
    }
}

void CaveBat::FollowIntentNumber() {
    PlayerManager* player = PlayerManager::instance.get();
    const engine::Text* number = intentionText.get();
    // Repeated on every Update during step 2, so the highlight stays with the number if it moves,
    // 15 pixels lower in y.
    if (player && number)
        player->UpdateTutorialShinePosition(ScreenPosition(number->gameObject()) - engine::Vec3{0, 15, 0});
}

// Only the release is looked at here; unlike in WaitForEnemyHold, the press time has to be on the
// board already.
void CaveBat::WaitForStatusHold() {
    BoardManager* board = BoardManager::instance.get();
    PlayerManager* player = PlayerManager::instance.get();
    if (board == nullptr || player == nullptr || !engine::Input::GetMouseButtonUp(0)) return;
    if (HeldLongEnough(*board)) {
        board->ShowTutorialText(kEnemyStatusText);
        if (engine::CanvasGroup* shine = player->tutorialShine.get()) {
            shine->alpha = 0;
            shine->transform().localScale = {6, 6, 0};
            shine->gameObject().SetAsLastSibling();
        }
        player->ShowTutorialShine(0.7f);
        StoreTutorialState(5);
        if (engine::GameObject* first = player->FirstStatusObject()) first->SendMessage("EndBlink");
        tutorialState = 6;
    }
    // Cleared after short and long holds alike, so the next hold needs a new press and this one
    // cannot also satisfy step 6.
    board->tutorialTapStartTime = 0;
}

void CaveBat::WaitForEnemyHold() {
    BoardManager* board = BoardManager::instance.get();
    PlayerManager* player = PlayerManager::instance.get();
    if (board == nullptr || player == nullptr) return;
    // Recorded before the release test: a press and release in one frame gives a hold of 0
    // seconds, which is too short.
    if (engine::Input::GetMouseButtonDown(0)) board->tutorialTapStartTime = engine::Time::timeExact;
    player->UpdateTutorialShinePosition(ScreenPosition(gameObject()) + engine::Vec3{0, 140, 0});
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (HeldLongEnough(*board)) {
        StoreTutorialState(6);
        board->ShineSlug();
        board->ShowTutorialText(kSlugText);
        SetTutorialPanelsShown(*board, *player, true);
        player->HideTutorialShine();
        tutorialState = 7;
    }
    board->tutorialTapStartTime = 0;
}

// A wounded ally comes first and needs no roll: with 50 maximum health, 30 left triggers a heal
// and 31 does not. After two heals in a row the loop breaks off and a roll picks another intent,
// which resets the counter. The early return after prayerOfPower needs no reset, because the
// prayer itself already set the counter to 0.
void Cleric::DecideNextIntention() {
    if (const BoardManager* board = BoardManager::instance.get()) {
        for (const engine::Ref<Enemy>& ally : board->enemyList) {
            if (!ally || ally->baseMaxHealth - ally->currentHealth < WOUNDED) continue;
            if (healConsecutiveCounter == 2) break;
            Choose("heal");
            ++healConsecutiveCounter;
            return;
        }
    }
    if (PreviousWas("prayerOfPower")) return Choose("holyShock");
    const int a = Roll(0, 5);
    Choose(a <= 1 ? "prayerOfPower" : "holyShock");
    healConsecutiveCounter = 0;
}

void Cultist::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("jinx");
        return;
    }
    // One roll per turn whichever pair is next. The pairs take turns, starting with siphon or
    // feeblingBlow on the second turn, since the opening jinx does not flip the flag.
    const int a = Roll(0, 2);
    if (alternate)
        Choose(a != 0 ? "siphon" : "feeblingBlow");
    else
        Choose(a != 0 ? "doubleStrike" : "reap");
    alternate = !alternate;
}

void Cyclops::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::ENRAGE, 3);
}

void Cyclops::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("innerPower");
        return;
    }
    // Smash is capped at three in a row and rockThrow at two. At either cap the other intent is
    // forced without a roll. Each choice zeroes the other's counter, so both caps can never be
    // reached together.
    bool smash = false;
    if (smashConsecutiveCounter != 3) {
        if (rockThrowConsecutiveCounter == 2) {
            smash = true;
        } else {
            const int a = Roll(0, 3);
            smash = a != 0;
        }
    }
    if (smash) {
        Choose("smash");
        ++smashConsecutiveCounter;
        rockThrowConsecutiveCounter = 0;
    } else {
        Choose("rockThrow");
        ++rockThrowConsecutiveCounter;
        smashConsecutiveCounter = 0;
    }
}

void GelatinousCube::DecideNextIntention() {
    // A roll below 3 favours engulf, at most twice in a row.
    FavourOrBreak(*this, "engulf", "enlarge", engulfConsecutiveCounter, 2, 4, [](int r) { return r < 3; });
}

void GreenWorm::DecideNextIntention() {
    FavourOrBreak(*this, "chomp", "spit", spitConsecutiveCounter, 2, 4, [](int r) { return r != 3; });
}

void Grick::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("overload");
        return;
    }
    // The same scheme as the Cyclops with both caps at 2; a roll of 0 gives reap.
    bool reap = false;
    if (reapConsecutiveCounter != 2) {
        if (tailStrikeConsecutiveCounter == 2) {
            reap = true;
        } else {
            const int a = Roll(0, 2);
            reap = a == 0;
        }
    }
    if (reap) {
        Choose("reap");
        ++reapConsecutiveCounter;
        tailStrikeConsecutiveCounter = 0;
    } else {
        Choose("tailStrike");
        ++tailStrikeConsecutiveCounter;
        reapConsecutiveCounter = 0;
    }
}

// Rolls exactly once per decision, before looking at the state. A roll of 40 gives longSlash after
// a defence, knightDefense after two longSlashes or two chops, and chop otherwise. Defence never
// repeats, and the attacks stop at two in a row.
void Knight::DecideNextIntention() {
    const int a = Roll(1, 71);
    std::string_view pick;
    if (PreviousWas("knightDefense"))
        pick = a > 30 ? "longSlash" : "chop";
    else if (longSlashConsecutiveCounter == 2)
        pick = a > 35 ? "knightDefense" : "chop";
    else if (chopConsecutiveCounter == 2)
        pick = a > 35 ? "knightDefense" : "longSlash";
    else
        pick = a <= 28 ? "longSlash" : a <= 49 ? "chop" : "knightDefense";
    Choose(pick);
    if (pick == "longSlash") {
        ++longSlashConsecutiveCounter;
        chopConsecutiveCounter = 0;
    } else if (pick == "chop") {
        ++chopConsecutiveCounter;
        longSlashConsecutiveCounter = 0;
    } else {
        // A defence ends both runs.
        longSlashConsecutiveCounter = chopConsecutiveCounter = 0;
    }
}

void KubirohSmall::DecideNextIntention() {
    FavourOrBreak(*this, "headbutt", "sludge", headbuttConsecutiveCounter, 2, 2,
                  [](int r) { return r != 0; });
}

void Lich::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("horrificGaze");
        return;
    }
    // Bands are up to 35, 36 to 70, 71 to 90, and above. A repeat is rolled again; the first roll
    // after horrificGaze always stands, as no band yields it.
    for (;;) {
        const int a = Roll(1, 100);
        const std::string_view pick = a < 36    ? "acidBolt"
                                      : a <= 70 ? "disintegrate"
                                      : a <= 90 ? "fingerOfDeath"
                                                : "blight";
        if (!PreviousWas(pick)) return Choose(pick);
    }
}

void Mushi::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::INFECT, 2);
}

void Mushi::DecideNextIntention() {
    // A roll of 0 or 1 gives sporeUp, higher ones headbutt.
    FavourOrBreak(*this, "headbutt", "sporeUp", headbuttConsecutiveCounter, 2, 5,
                  [](int r) { return r > 1; });
}

void Psiduck::DecideNextIntention() {
    if (isFirstRound) {
        isFirstRound = false;
        Choose("confuse");
        return;
    }
    // Both intents are capped at two in a row; a roll of 0 or 1 gives tailWhip.
    bool tailWhip = false;
    if (tailWhipConsecutiveCounter != 2) {
        if (peckConsecutiveCounter == 2) {
            tailWhip = true;
        } else {
            const int a = Roll(0, 5);
            tailWhip = a <= 1;
        }
    }
    if (tailWhip) {
        Choose("tailWhip");
        ++tailWhipConsecutiveCounter;
        peckConsecutiveCounter = 0;
    } else {
        Choose("peck");
        ++peckConsecutiveCounter;
        tailWhipConsecutiveCounter = 0;
    }
}

void RedTormentor::DecideNextIntention() {
    FavourOrBreak(*this, "strike", "lash", strikeConsecutiveCounter, 2, 3, [](int r) { return r != 0; });
}

void RedWorm::DecideNextIntention() {
    FavourOrBreak(*this, "bite", "bloat", biteConsecutiveCounter, 2, 4, [](int r) { return r != 3; });
}

void Salamander::DecideNextIntention() {
    // Counted before the test, so decisions 1 to 3 use the tail and weakeningBlow rule and every
    // one from the fourth on is spearStrike without a roll. Two equal intents at the start force
    // the third to be the other.
    ++turnCount;
    if (turnCount > 3) return Choose("spearStrike");
    bool tail = false;
    if (tailConsecutiveCounter != 2) {
        if (weakeningBlowConsecutiveCounter == 2) {
            tail = true;
        } else {
            const int a = Roll(0, 2);
            tail = a == 0;
        }
    }
    if (tail) {
        Choose("tail");
        ++tailConsecutiveCounter;
        weakeningBlowConsecutiveCounter = 0;
    } else {
        Choose("weakeningBlow");
        ++weakeningBlowConsecutiveCounter;
        tailConsecutiveCounter = 0;
    }
}

void Vampire::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::VAMPIRIC, 0);
}

// One roll per decision, as for the Knight. A roll of 38 gives vampiricStrike after suck or after
// two quickBlows, but quickBlows after two vampiricStrikes.
void Vampire::DecideNextIntention() {
    const int a = Roll(1, 71);
    std::string_view pick;
    if (PreviousWas("suck"))
        pick = a > 40 ? "quickBlows" : "vampiricStrike";
    else if (quickBlowsConsecutiveCounter == 2)
        pick = a <= 35 ? "suck" : "vampiricStrike";
    else if (vampiricStrikeConsecutiveCounter == 2)
        pick = a > 35 ? "quickBlows" : "suck";
    else
        pick = a <= 28 ? "quickBlows" : a <= 49 ? "vampiricStrike" : "suck";
    Choose(pick);
    if (pick == "quickBlows") {
        ++quickBlowsConsecutiveCounter;
        vampiricStrikeConsecutiveCounter = 0;
    } else if (pick == "vampiricStrike") {
        ++vampiricStrikeConsecutiveCounter;
        quickBlowsConsecutiveCounter = 0;
    } else {
        quickBlowsConsecutiveCounter = vampiricStrikeConsecutiveCounter = 0;
    }
}

// The opening slice counts toward the run, so four slices from the start force the curse on the
// fifth decision without a roll. The decision after a curse is always slice, also without a roll;
// in between, a 0 brings the curse early.
void WarlockKobold::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("slice");
        ++sliceCounter;
        return;
    }
    bool curse = sliceCounter == 4;
    if (!curse && !PreviousWas("curseOfWeakness")) {
        const int a = Roll(0, 5);
        curse = a == 0;
    }
    if (curse) {
        Choose("curseOfWeakness");
        sliceCounter = 0;
    } else {
        Choose("slice");
        ++sliceCounter;
    }
}

const std::vector<Enemy::Kind>& RandomPatternKinds() {
    // Built on the first call and kept for the program's lifetime, so the returned reference stays
    // valid. A new class needs its own entry to be part of this list.
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<Aboleth>("Aboleth"),
        Enemy::Kind::Of<Beholder>("Beholder"),
        Enemy::Kind::Of<BloodMage>("BloodMage"),
        Enemy::Kind::Of<BlueTormentor>("BlueTormentor"),
        Enemy::Kind::Of<CaveBat>("CaveBat"),
        Enemy::Kind::Of<Cleric>("Cleric"),
        Enemy::Kind::Of<Cultist>("Cultist"),
        Enemy::Kind::Of<Cyclops>("Cyclops"),
        Enemy::Kind::Of<GelatinousCube>("GelatinousCube"),
        Enemy::Kind::Of<GreenWorm>("GreenWorm"),
        Enemy::Kind::Of<Grick>("Grick"),
        Enemy::Kind::Of<Knight>("Knight"),
        Enemy::Kind::Of<KubirohSmall>("KubirohSmall"),
        Enemy::Kind::Of<Lich>("Lich"),
        Enemy::Kind::Of<Mushi>("Mushi"),
        Enemy::Kind::Of<Psiduck>("Psiduck"),
        Enemy::Kind::Of<RedTormentor>("RedTormentor"),
        Enemy::Kind::Of<RedWorm>("RedWorm"),
        Enemy::Kind::Of<Salamander>("Salamander"),
        Enemy::Kind::Of<Vampire>("Vampire"),
        Enemy::Kind::Of<WarlockKobold>("WarlockKobold"),
    };
    return kinds;
}

}  // namespace mb
