/*
 * Runs the game-over screen in two separate passes over the same experience. Start first grants
 * and saves the whole amount through GainXpAndSave, then the GainExp routine replays it on the bar
 * using tempLevel and tempCurrentXp, which ShowBar copied before the grant. Leaving during the
 * replay therefore loses only the show. The routine pauses while showingAd is set; the
 * advertisement callbacks clear it and may grant the amount a second time. Level-up rewards travel
 * as names joined by "$", once to unlock the cards and once to display them. LateUpdate keeps the
 * small decorations in step with the bar and the animator.
 */
#include "meta/GameOverManager.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cards/Card.hpp"
#include "cards/Deck.hpp"
#include "core/AdManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Time.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "meta/ClassLevels.hpp"
#include "meta/UnlockedCardView.hpp"

namespace mb {
namespace {

// A whole level fills in this many seconds; the category label fades in three times faster.
constexpr float kLevelFillSeconds = 2.5f;
// Alpha gained per second, so a label is opaque after a third of a second. GainExp waits for that,
// which makes it the shortest time a category stays on screen, however little it earned.
constexpr float kLabelFadeSpeed = 3;
// The level badge's pulse on a level-up.
constexpr float kLevelPulse = 0.35f;

// Falls back to the fixed missing text when there is no language manager or the key is not found,
// so callers always have something to show.
std::string StaticText(std::string_view key) {
    if (const LanguageManager* language = LanguageManager::instance.get()) {
        const auto it = language->staticStrings.find(key);
        if (it != language->staticStrings.end()) return it->second;
    }
    return TextLanguageSetter::kMissingText;
}

std::string WithArgument(std::string_view key, const std::string& argument) {
    return engine::FormatComposite(StaticText(key), {argument});
}

// Begins with one part, so an empty text gives a single empty name, and "A$$B" gives "A", an empty
// name and "B". Both callers skip the empty ones.
std::vector<std::string> SplitRewards(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '$')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::runtime_error NotInDictionary(const std::string& name) {
    return std::runtime_error("Reward string not in dictionary: ( " + name + " )");
}

// Acts count from zero here, so index 0 is the first act. A run without the list, or with a list
// too short to reach the act, counts as zero.
int Counter(const std::optional<std::vector<int>>& counts, size_t act) {
    return counts && act < counts->size() ? (*counts)[act] : 0;
}

// Fights and events weigh more the later the act they were met in.
float ByAct(const std::optional<std::vector<int>>& counts) {
    return (10.0f * static_cast<float>(Counter(counts, 0)) + 15.0f * static_cast<float>(Counter(counts, 1)) +
            25.0f * static_cast<float>(Counter(counts, 2))) *
           GameOverManager::progressionRate;
}

float WithDifficultyBonus(float x, int difficulty) {
    return x + static_cast<float>(static_cast<std::int64_t>(x * static_cast<float>(difficulty) * 0.1f));
}

// The bar's count as a whole number. Hundreds of float steps add up to a hair under the whole
// amount (404.998 for 405), which a plain cut would show one short of what was granted.
std::int64_t ShownXp(float xp) {
    return static_cast<std::int64_t>(xp + 0.05f);
}

// The unlocked cards stand in one row; a row wider than its box is shrunk to fit it.
void FitRow(engine::GameObject& row, size_t cards) {
    const auto* grid = row.GetComponent<engine::GridLayout>();
    const auto* box = row.GetComponent<engine::RectTransform>();
    // The zero test also protects the width below, where cards - 1 on an unsigned count would wrap
    // round to a huge number.
    if (!grid || !box || cards == 0) return;
    const float width =
        static_cast<float>(cards) * grid->cellSize.x + static_cast<float>(cards - 1) * grid->spacing.x;
    // Five cards 200 wide with gaps of 20 need 1080; in a box of 864 the row is scaled to 0.8. The
    // limit of 1 keeps a short row from being enlarged.
    const float scale = std::min(1.0f, box->size().x / width);
    row.transform.localScale = {scale, scale, 1};
}

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

}  // namespace

// Extends the base component's table with the methods that can be called by name.
// StartRoutine("GainExp") and Invoke("PlayRewardsSound") in this class use such names, so a
// renamed method needs its entry and its callers changed together.
const engine::MethodTable& GameOverManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(engine::Component::Methods())
            .Add("GainExp", &GameOverManager::GainExp)
            .Add("OnAdButtonPressed", &GameOverManager::OnAdButtonPressed)
            .Add("RewardedAdCompleteXPReward", &GameOverManager::RewardedAdCompleteXPReward)
            .Add("AdClosed", &GameOverManager::AdClosed)
            .Add("OnExitButtonPressed", &GameOverManager::OnExitButtonPressed)
            .Add("PlayRewardsSound", &GameOverManager::PlayRewardsSound)
            .Add("PlaySound", &GameOverManager::PlaySound);
    return table;
}

void GameOverManager::Awake() {
    instance = engine::Ref<GameOverManager>(this);
}

void GameOverManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so that destroying an old screen
    // does not drop a newer one that has already registered itself.
    if (instance.get() == this) instance = {};
}

int GameOverManager::GetRequiredXp(int level) {
    return ClassLevels::Get().RequiredXp(level);
}

std::optional<std::string> GameOverManager::GetLevelUpReward(int level) {
    return ClassLevels::Get().LevelUpReward(Saves().gameData.playerClass, level);
}

// The order matters. ShowBar has to copy the level and experience before GainXpAndSave changes
// them, or the replay would start from the result. ComputeExperience must fill the categories
// before they are summed, and the total is kept in adWatchXP because a watched advertisement
// grants that same amount again.
void GameOverManager::Start() {
    ShowDifficultyUnlock();
    ShowScore();
    ShowBar();
    ComputeExperience(Saves().gameData);
    const int total = TotalExperience();
    adWatchXP = total;
    if (watchAdText) watchAdText->text = WithArgument("watchAd", std::to_string(total));
    GainXpAndSave(total);
    StartRoutine("GainExp");
}

void GameOverManager::ShowDifficultyUnlock() {
    const MasterManager* master = MasterManager::instance.get();
    const bool unlocked = master && master->unlockedNewDifficulty;
    if (unlockHolder) unlockHolder->SetActive(unlocked);
    // Past this line master is not null, since unlocked can be true only with a manager present.
    if (!unlocked || !tormentUnlockText) return;
    // Indexed by the player class number, so the order is fixed: 0 is warrior, 1 warlock and 2
    // paladin. The range test below keeps any other number from reading outside the array. A daily
    // challenge is named by its mode, whatever the class.
    static constexpr std::string_view kClassKeys[] = {"warrior", "warlock", "paladin"};
    const int playerClass = Saves().gameData.playerClass;
    std::string_view who = "dailyChallenge";
    if (master->gameMode != static_cast<int>(GameMode::DAILY_CHALLENGE))
        who = playerClass >= 0 && playerClass < 3 ? kClassKeys[playerClass] : std::string_view{};
    const int highest = Saves().playerData.GetHighestDifficulty(master->gameMode);
    tormentUnlockText->text =
        StaticText(who) + " " + WithArgument("tormentUnlocked", std::to_string(highest));
}

void GameOverManager::ShowScore() {
    const MasterManager* master = MasterManager::instance.get();
    const bool highScore = master && master->highScoreAchieved;
    if (scoreText) scoreText->text = std::to_string(master ? master->score : 0);
    if (scoreTitleText) scoreTitleText->text = StaticText(highScore ? "newHighscore" : "score");
    if (scoreColorChanger) scoreColorChanger->SetEnabled(highScore);
}

void GameOverManager::ShowBar() {
    if (xpText) xpText->text.clear();
    PlayerData& player = Saves().playerData;
    // These two fields belong to the replay alone. FillStep advances them frame by frame, while
    // the player's record gets its final values at once.
    tempLevel = player.GetLevel();
    tempCurrentXp = static_cast<float>(player.GetCurrentXp());
    const int required = GetRequiredXp(tempLevel);
    if (levelText) levelText->text = std::to_string(tempLevel);
    if (xpBarFill) xpBarFill->fillAmount = tempCurrentXp / static_cast<float>(required);
    if (currentXpText) currentXpText->text = std::to_string(player.GetCurrentXp());
    if (requiredXpText) requiredXpText->text = std::to_string(required);
}

void GameOverManager::ComputeExperience(const GameData& run) {
    const int difficulty = run.difficultyLevel;
    normalEncounterExp = WithDifficultyBonus(ByAct(run.normalEncountersCount), difficulty);
    eventEncounterExp = WithDifficultyBonus(ByAct(run.eventEncountersCount), difficulty);
    eliteEncounterExp = WithDifficultyBonus(ByAct(run.eliteEncountersCount), difficulty);
    // The boss amount depends on the act number the run reached. With currentAct 2 and difficulty
    // 2, the first two fields become 130 + 26 = 156 and the third stays 0, which makes GainExp
    // skip its category.
    const auto boss = [&](int act) {
        return WithDifficultyBonus(run.currentAct >= act ? 130.0f : 0.0f, difficulty);
    };
    act1BossExp = boss(1);
    act2BossExp = boss(2);
    act3BossExp = boss(3);
}

int GameOverManager::TotalExperience() const {
    const float sum =
        normalEncounterExp + eventEncounterExp + eliteEncounterExp + act1BossExp + act2BossExp + act3BossExp;
    // The fraction is cut before doubling: a sum of 472.5 becomes 472, then 944. Doubling in 64
    // bits leaves room for a result beyond int, which SaturatedInt then has to bring back into
    // range.
    return SaturatedInt(static_cast<std::int64_t>(sum) * 2);
}

// Applies experience to the player's record and stores it. It is called once from Start and once
// more if the advertisement's reward arrives. An amount of zero or less skips the loop but still
// saves.
void GameOverManager::GainXpAndSave(int amount) {
    SaveLoadManager& saves = Saves();
    PlayerData& player = saves.playerData;
    int level = player.GetLevel();
    std::int64_t xp = player.GetCurrentXp();
    std::int64_t left = amount;
    int gained = 0;
    // Any surplus carries over, across as many levels as it covers.
    while (left >= 1) {
        const int required = GetRequiredXp(level);
        xp += left;
        left = 0;
        if (xp >= required) {
            level += 1;
            UnlockReward(level);
            left = xp - required;
            xp = 0;
            gained += 1;
        }
    }
    // One upgrade point per level gained. The sum is made in 64 bits so that a large stored number
    // cannot overflow before it is limited.
    player.availableUpgradePoints =
        SaturatedInt(static_cast<std::int64_t>(player.availableUpgradePoints) + gained);
    player.SetLevel(level);
    player.SetCurrentXp(SaturatedInt(xp));
    // The unlocked reward cards and the experience that earned them are stored together.
    engine::Prefs::Transaction transaction;
    saves.SaveOwnedCardsData();
    saves.SavePlayerData();
    transaction.Commit();
}

// Marks the cards of one level as unlocked in the shared card records; saving is left to
// GainXpAndSave. An unknown name throws, and since that happens inside the caller's loop, neither
// the new level and experience nor the upgrade points have been written by then.
void GameOverManager::UnlockReward(int level) {
    const std::optional<std::string> reward = GetLevelUpReward(level);
    if (!reward) return;
    if (animator) animator->SetBool("ShowRewards", true);
    for (const std::string& name : SplitRewards(*reward)) {
        if (name.empty()) continue;
        const auto record = Deck::cardDataDictionary.find(name);
        if (record == Deck::cardDataDictionary.end() || !record->second) throw NotInDictionary(name);
        record->second->isUnlocked = true;
    }
}

// Replays the gain over many frames. Its locals live as long as the routine, so FillStep can take
// amount, required and rewards by reference and carry them from one frame to the next and from the
// categories into the advertisement bonus.
engine::Routine GameOverManager::GainExp() {
    float amount = 0;
    if (xpText) xpText->text.clear();
    co_await engine::Seconds(1);

    float required = static_cast<float>(GetRequiredXp(tempLevel));
    std::string rewards;
    const std::pair<std::string, float> categories[] = {
        {StaticText("normalEncounters"), normalEncounterExp},
        {StaticText("events"), eventEncounterExp},
        {StaticText("eliteEncounters"), eliteEncounterExp},
        {WithArgument("actXCompleted", "1"), act1BossExp},
        {WithArgument("actXCompleted", "2"), act2BossExp},
        {StaticText("dungeonCleared"), act3BossExp},
    };
    for (const auto& [label, experience] : categories) {
        if (experience <= 0) continue;
        Sound::Current().Play(Sound::PROC);
        // Shown counted twice, as the total is.
        amount = experience * 2;
        ShowCategory(label, amount);
        // Runs until the amount is used up and the label has faded in. A small category may be
        // spent after a few frames; the remaining steps then add nothing to the bar and only
        // finish the fade.
        while (amount > 0 || !XpTextOpaque()) {
            FillStep(amount, required, true, rewards);
            co_await engine::NextFrame();
        }
    }

    const AdManager* ads = AdManager::instance.get();
    const bool ready = ads && ads->IsRewardedReady();
    if (animator) animator->SetBool("AdAvailable", ready);
    if (ready) {
        if (animator) animator->SetTrigger("ShowWatchAd");
        showingAd = true;
    }
    // Passes straight through when no advertisement was offered. Otherwise the routine waits here
    // until the offer is declined, cannot be shown, or the advertisement is closed.
    co_await engine::While([this] { return showingAd; });

    // Read once, right after the wait, so the reward callback must have come before AdClosed for
    // the bonus to be replayed. The experience itself is already granted and saved by that
    // callback; this part only moves the bar, without the level-up sound.
    if (completedWatching) {
        amount = static_cast<float>(adWatchXP);
        if (amount > 0) {
            ShowCategory(StaticText("adBonus"), amount);
            while (amount > 0 || !XpTextOpaque()) {
                FillStep(amount, required, false, rewards);
                co_await engine::NextFrame();
            }
        }
    }

    ShowUnlockedCards(rewards);
}

void GameOverManager::ShowCategory(const std::string& label, float amount) {
    if (!xpText) return;
    xpText->text = label + " (" + std::to_string(static_cast<std::int64_t>(amount)) + ")";
    xpText->color = {1, 1, 1, 0};
}

bool GameOverManager::XpTextOpaque() const {
    // A screen without the label counts as opaque, otherwise the fill loops in GainExp would never
    // end.
    return !xpText || xpText->color.a >= 1;
}

void GameOverManager::FillStep(float& amount, float& required, bool levelUpSound, std::string& rewards) {
    const float dt = engine::Time::deltaTime;
    if (xpText) xpText->color.a = std::min(1.0f, xpText->color.a + kLabelFadeSpeed * dt);
    // The speed follows the requirement, so each level takes the same time to fill: at 60 frames a
    // second a level of 300 gains 300 / 60 / 2.5 = 2 per frame. Limiting the step to the amount
    // makes the last subtraction land exactly on zero.
    float step = std::min(dt * required / kLevelFillSeconds, amount);
    // The last step of a level lands exactly on its requirement, so the level-up cannot be
    // missed by a rounding of the sum.
    const bool reachesLevel = tempCurrentXp + step >= required;
    // Only what the level still needs is taken from the amount; the rest stays for the following
    // frames. One call therefore passes at most one level.
    if (reachesLevel) step = required - tempCurrentXp;
    tempCurrentXp = reachesLevel ? required : tempCurrentXp + step;
    amount -= step;
    if (currentXpText) currentXpText->text = std::to_string(ShownXp(tempCurrentXp));
    if (xpBarFill) xpBarFill->fillAmount = tempCurrentXp / required;
    if (!reachesLevel) return;

    if (levelUpSound) Sound::Current().PlayOption(kRewardSound);
    if (animator) animator->SetTrigger("LevelUp");
    // The separator goes in before the level's reward is known, so a level without one leaves an
    // empty name: "A", then nothing, then "B" becomes "A$$B". ShowUnlockedCards skips such gaps.
    if (!rewards.empty()) rewards += "$";
    tempCurrentXp = 0;
    tempLevel += 1;
    rewards += GetLevelUpReward(tempLevel).value_or("");
    if (levelText) levelText->text = std::to_string(tempLevel);
    required = static_cast<float>(GetRequiredXp(tempLevel));
    if (requiredXpText) requiredXpText->text = std::to_string(static_cast<int>(required));
    if (xpBarFill) xpBarFill->fillAmount = 0;
}

// Resolves every name before touching the screen, so an unknown one throws before the end
// animation starts or any card is copied. A name leads to its data record, and that record's
// cardName leads to the card itself.
void GameOverManager::ShowUnlockedCards(const std::string& rewards) {
    std::vector<Deck::CardRef> cards;
    for (const std::string& name : SplitRewards(rewards)) {
        if (name.empty()) continue;
        const auto record = Deck::cardDataDictionary.find(name);
        if (record == Deck::cardDataDictionary.end() || !record->second || !record->second->cardName)
            throw NotInDictionary(name);
        const auto card = Deck::cardsDictionary.find(*record->second->cardName);
        if (card == Deck::cardsDictionary.end() || !card->second) throw NotInDictionary(name);
        cards.push_back(card->second);
    }
    if (animator) animator->SetTrigger("EndTrigger");
    if (templateCard) {
        engine::GameObject* row = templateCard->parent();
        for (const Deck::CardRef& card : cards) {
            engine::GameObject* copy = engine::Instantiate(*templateCard, row);
            if (auto* view = copy->GetComponent<UnlockedCardView>()) view->Initialize(card, 0, true, 0);
            // The row is switched on only when there is a card to put in it, so a replay without
            // unlocked cards does not show it.
            if (row) row->SetActive(true);
        }
        if (row) FitRow(*row, cards.size());
    }
    Invoke("PlayRewardsSound", 1);
}

// After the animator's step, so that the screen follows the state it has just entered.
void GameOverManager::LateUpdate() {
    const float fill = xpBarFill ? xpBarFill->fillAmount : 0;
    // Maps the fill onto a bar centred on zero: an empty bar puts the marker at -567, a quarter at
    // -283.5 and a full one at 567.
    if (suctionPoint) suctionPoint->transform.localPosition = {fill * kBarLength - kBarLength / 2, 0, 0};
    if (!animator) return;
    if (watchAdPanel) {
        const bool offered = animator->IsInState("WatchAdShown");
        if (watchAdPanel->activeSelf() != offered) watchAdPanel->SetActive(offered);
    }
    if (rewardsTitle) {
        const bool shown = animator->IsInState("End") && animator->GetBool("ShowRewards");
        if (rewardsTitle->activeSelf() != shown) rewardsTitle->SetActive(shown);
    }
    if (levelBadge) {
        // Jumps to 1.35 times the size as the state begins and shrinks evenly back to 1. The limit
        // on the time keeps the badge from shrinking below its normal size if the state lasts
        // longer than its animation.
        const float pulse = animator->IsInState("LevelUp")
                                ? kLevelPulse * (1 - std::min(1.0f, animator->normalizedTime()))
                                : 0;
        levelBadge->transform.localScale = {1 + pulse, 1 + pulse, 1};
    }
}

void GameOverManager::OnAdButtonPressed(bool watchPressed) {
    if (animator) animator->SetTrigger("HideWatchAd");
    // When the advertisement starts, showingAd stays set and AdClosed ends the wait later. If none
    // is ready any more, the press is treated like a refusal, so the routine is not left waiting.
    if (watchPressed && ShowRewardedAdIfAvailable()) return;
    if (animator) animator->SetBool("AdWatchComplete", true);
    showingAd = false;
}

bool GameOverManager::ShowRewardedAdIfAvailable() {
    AdManager* ads = AdManager::instance.get();
    if (!ads || !ads->IsRewardedReady()) return false;
    ads->ShowRewarded(AdManager::EXTRA_XP);
    return true;
}

void GameOverManager::RewardedAdCompleteXPReward() {
    // Once the exit has reloaded the records, the run whose bonus this was is gone.
    if (leaving) return;
    // Set for GainExp, which reads it after the wait. The grant below uses the same amount as
    // Start did, so the run's experience is doubled in all.
    completedWatching = true;
    GainXpAndSave(adWatchXP);
}

void GameOverManager::AdClosed() {
    if (animator) animator->SetBool("AdWatchComplete", true);
    showingAd = false;
}

void GameOverManager::OnExitButtonPressed() {
    // One exit: a second press would make and store yet another fresh run record.
    if (leaving) return;
    // Set before the records are reloaded, so that a reward arriving from then on is ignored
    // instead of being added to the freshly loaded player data.
    leaving = true;
    SaveLoadManager& saves = Saves();
    saves.LoadPlayerData();
    saves.LoadGameData();
    if (MasterManager* master = MasterManager::instance.get()) master->StartMainMenu();
}

void GameOverManager::PlayRewardsSound() {
    Sound::Current().PlayOption(kRewardSound);
}

void GameOverManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
