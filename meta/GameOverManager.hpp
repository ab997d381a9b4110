#pragma once
// GameOverManager: the game-over screen. When it starts it shows the score and any newly unlocked
// difficulty, works out the experience the run earned for its class, grants it at once (levels,
// unlocked cards, upgrade points) and saves; then it replays the gain on an experience bar
// category by category, offers to double it through a rewarded advertisement and shows the
// cards the level-ups unlocked. Its exit reloads the stored records and returns to the main
// menu. The scene component of "GameOverScene", reached through `instance` while it is up.
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

struct GameData;

class GameOverManager : public engine::Component {
    ENGINE_COMPONENT(GameOverManager)
public:
    static inline engine::Ref<GameOverManager> instance;

    static constexpr float progressionRate = 1.3f;
    // The marker at the bar's end runs between these local x positions.
    static constexpr float kBarLength = 1134;
    static constexpr int kRewardSound = 6;
    static constexpr int kButtonSound = 0;

    float normalEncounterExp = 0;
    float eventEncounterExp = 0;
    float eliteEncounterExp = 0;
    float act1BossExp = 0;
    float act2BossExp = 0;
    float act3BossExp = 0;
    int tempLevel = 0;
    float tempCurrentXp = 0;
    int adWatchXP = 500;
    bool showingAd = false;
    bool completedWatching = false;

    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> currentXpText;
    engine::Ref<engine::Text> requiredXpText;
    engine::Ref<engine::Text> watchAdText;
    engine::Ref<engine::Text> scoreTitleText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> tormentUnlockText;
    engine::Ref<engine::Image> xpBarFill;
    engine::Ref<engine::GameObject> suctionPoint;
    engine::Ref<engine::GameObject> unlockHolder;
    // The score title's colour cycling, run only for a new high score.
    engine::Ref<engine::Component> scoreColorChanger;
    // Hidden under the row that shows the unlocked cards; each card is a copy of it.
    engine::Ref<engine::GameObject> templateCard;
    engine::Ref<engine::Animator> animator;
    // The screen's presses: the exit, and the two answers of the advertisement offer.
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> declineAdButton;
    // Shown while the animator plays the offer; the level badge pulses on a level-up.
    engine::Ref<engine::GameObject> watchAdPanel;
    engine::Ref<engine::GameObject> levelBadge;
    engine::Ref<engine::GameObject> rewardsTitle;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    static int GetRequiredXp(int level);
    // The cards reached at `level` by the run's class, as names joined by "$"; none outside the
    // levels that unlock a card.
    static std::optional<std::string> GetLevelUpReward(int level);

    // Fills the six category fields from the run's counters, difficulty and act reached.
    void ComputeExperience(const GameData& run);
    // The sum of the categories, cut to a whole number, counted twice.
    int TotalExperience() const;

    void GainXpAndSave(int amount);
    engine::Routine GainExp();
    void OnAdButtonPressed(bool watchPressed);
    bool ShowRewardedAdIfAvailable();
    void RewardedAdCompleteXPReward();
    void AdClosed();
    void OnExitButtonPressed();
    void PlayRewardsSound();
    void PlaySound(int option);

private:
    void ShowDifficultyUnlock();
    void ShowScore();
    void ShowBar();
    void ShowCategory(const std::string& label, float amount);
    // One frame of the bar filling by `amount`; a full bar passes to the next level.
    void FillStep(float& amount, float& required, bool levelUpSound, std::string& rewards);
    void ShowUnlockedCards(const std::string& rewards);
    void UnlockReward(int level);
    bool XpTextOpaque() const;

    bool leaving = false;
};

}  // namespace mb
