#pragma once
// BoardManager: the fight board, the single object of "BoardScene" (one per fight). It holds the
// hand of card objects, the fight's enemies, the effect queue with its pump and the resolution of
// each record, the draw and discard routines of every turn, the creation of card objects, the fan
// layout of the hand, targeting by pointer, the per-fight counters and flags, the random-debuff
// pool and the energy display. Reached through `instance`.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "cards/Card.hpp"
#include "cards/CardEffect.hpp"
#include "combat/EffectResolver.hpp"
#include "combat/GameState.hpp"
#include "core/RandomManager.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class GridLayout;
class Image;
class Text;
}  // namespace engine

namespace mb {

class CardObject;
class CardPlayRules;
class Character;
class CharacterBuffDebuff;
class Enemy;

class BoardManager : public engine::Component {
    ENGINE_COMPONENT(BoardManager)
public:
    enum class BoardState { WAITING = 0, DEALINGCARDS = 1, DISCARDINGCARDS = 2 };

    static inline engine::Ref<BoardManager> instance;
    static constexpr int HAND_LIMIT = 12;
    // The hand line, as a fraction of the screen height from the bottom (285 / 1080).
    static constexpr float HAND_LINE = 0.2638889f;
    static constexpr float DRAW_INTERVAL = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> cardPlaceholderPivotList;
    std::vector<engine::Ref<engine::GameObject>> cardPlaceholderPool;
    engine::Ref<CardObject> selectedCard;
    engine::Ref<Character> hoveredCharacter;
    engine::Ref<Character> previousHoveredCharacter;
    std::vector<engine::Ref<Enemy>> enemyList;
    engine::Ref<engine::CanvasGroup> cardTargetDescriptionObject;
    engine::Ref<engine::Text> cardTargetDescriptionText;
    std::list<EffectResolver> effectQueue;
    bool isInitialized = false;
    engine::Ref<engine::Text> energyText;
    bool mirrorUsed = false;
    bool isEndgameButtonGlowing = false;
    engine::Ref<engine::Animator> endGameButtonAnimator;
    engine::Ref<engine::GameObject> endGameButtonGlow;
    int numberOfMulticasts = 0;
    int numberOfAttackCardsUsed = 0;
    int totalNumberOfAttackCardsUsed = 0;
    int totalNumberOfDebuffsInflicted = 0;
    int cardsPlayed = 0;
    int numberOfTimesLostHp = 0;
    bool doubleUpUsed = false;
    int focusAmount = 0;
    bool isBalanced = false;
    bool godsWill = false;
    int livingArmorUsage = 0;
    int totalAmorUsed = 0;
    int aurasGained = 0;
    int depleteCount = 0;
    std::vector<std::string> depletedCards;
    std::vector<BuffDebuffType> debuffTypeList;
    BoardState currentState = BoardState::WAITING;
    // The hand's part of the screen; hidden by its group's alpha, so its cards keep running.
    engine::Ref<engine::CanvasGroup> handContainer;
    // The energy display, which the first fight's tutorial hides for a while.
    engine::Ref<engine::GameObject> energyContainer;
    engine::Ref<engine::GameObject> handTransform;
    engine::Ref<engine::GameObject> placeholderTransform;
    engine::Ref<engine::GameObject> libraryTransform;
    engine::Ref<engine::GameObject> discardTransform;
    engine::Ref<engine::GameObject> cardPlaceholderPivotPrefab;
    engine::Ref<engine::GameObject> cardPrefab;
    std::shared_ptr<Card> lastCardPlayed;
    std::vector<engine::Ref<CardObject>> hand;
    engine::Ref<engine::Text> drawPileText;
    engine::Ref<engine::Text> discardPileText;
    // The screen flashes: red when the player loses health, blue when armor takes a hit.
    engine::Ref<engine::Image> damagedImage;
    engine::Ref<engine::Image> shieldDamagedImage;
    // The card plays' visual effects (CardVisualEffects): area effects restarted in place, and
    // templates copied onto each target hit.
    engine::Ref<engine::GameObject> cleaveEffect;
    engine::Ref<engine::GameObject> thunderclapEffect;
    engine::Ref<engine::GameObject> lightningSphereBlastEffect;
    engine::Ref<engine::GameObject> shadowSphereBlastEffect;
    engine::Ref<engine::GameObject> inDirectDamageEffect;
    engine::Ref<engine::GameObject> defaultDamageEffect;
    engine::Ref<engine::GameObject> lifeEffect;
    engine::Ref<engine::GameObject> heavyEffect;
    engine::Ref<engine::GameObject> lightningPillarBlastEffectPrefab;
    engine::Ref<engine::GameObject> shadowPillarBlastEffectPrefab;
    engine::Ref<engine::GameObject> soulEscapeEffectPrefab;
    engine::Ref<engine::GameObject> arcanePillarBlastEffectPrefab;
    engine::Ref<engine::GameObject> firePillarBlastEffectPrefab;
    // The cloud a diseased combatant gives off (Disease copies it).
    engine::Ref<engine::GameObject> poisonCloudEffectPrefab;

    // The inspect panel: a combatant's statuses and intention, or the held card's keywords. Its
    // items are copies of the template object (hidden, inside the panel), whose parts are the
    // image, title and description below.
    engine::Ref<engine::GameObject> buffDebuffZoomPanel;
    engine::Ref<engine::GameObject> buffDebuffZoomItemPrefab;
    engine::Ref<engine::Image> buffDebuffZoomImage;
    engine::Ref<engine::Text> buffDebuffZoomGlyph;
    engine::Ref<engine::Text> buffDebuffZoomTitle;
    engine::Ref<engine::Text> buffDebuffZoomDescription;
    std::vector<engine::Ref<engine::GameObject>> buffDebuffZoomItems;
    engine::Ref<engine::GridLayout> buffDebuffZoomGroup;
    engine::Ref<engine::CanvasGroup> buffDebuffCanvasGroup;
    engine::Ref<engine::GameObject> canvas;
    // Shown with statuses, hidden with keywords.
    engine::Ref<engine::GameObject> keywordContainer;
    // The tutorial hint: its fading group carries the background image too.
    engine::Ref<engine::CanvasGroup> tutorialTextCanvasGroup;
    engine::Ref<engine::Text> tutorialText;
    double tutorialTapStartTime = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void Initialize();

    // The queue's insertion rules.
    void ResolveEffects(std::vector<std::shared_ptr<CardEffect>> effects, Character* targetCharacter,
                        CardObject* cardObject, bool addFirst, engine::Component* callbackObject,
                        const std::string& callbackMethodName, bool removeBuffDebuff, bool newGroup);
    void ResolveGameState(GameState gameState);
    void ResolveEnemyAttack(Enemy* enemy);
    void ResolveWait(float waitTime);
    void ResolveCustomEffect(const std::string& customEffectString, engine::Component* callbackObject,
                             const std::string& callbackMethodName, bool removeBuffDebuff);
    void ResolveCustomCardEffect(CardObject* cardObject, const std::string& customEffectString);
    // The routine that resolves one record; only the pump starts it.
    engine::Routine ProcessEffect(EffectResolver effectResolver);

    void ChangeState(BoardState newState);

    // Card objects into the hand.
    void DrawNewCard(int customEnergyCost, bool customDeplete, bool customFading);
    void DrawNewCard(const std::shared_ptr<Card>& card);
    CardObject* DrawCardFromMainDeck(const std::shared_ptr<Card>& card, int customEnergyCost,
                                     bool customDeplete, bool customFading);
    void DrawMulticast(const std::string& cardName, int multicastAmount);
    CardObject* CreateNewCard(const std::shared_ptr<Card>& card);
    void CreateNewCardAndShuffleToDiscard(const std::shared_ptr<Card>& card, int count, int index);
    void CreateNewCardAndShuffleToLibrary(const std::shared_ptr<Card>& card, int count, int index);
    // A copy of `played` for a duplicate cast: its own card, working copy and effect records, the
    // values frozen as they read now, cost 0, no multicast. Not in the hand list.
    CardObject* CreateDuplicate(const CardObject& played);

    // Hand operations.
    std::vector<CardObject*> GetCardsHeld() const;
    int GetCardIndex(const CardObject* card) const;
    engine::GameObject* GetCardPlaceholderTransform(const CardObject* card) const;
    int GetCurrentHandSize() const { return static_cast<int>(hand.size()); }
    // Some card of the hand costs no more than the player's energy left.
    bool HandHoldsPayableCard() const;
    bool IsInHand(const CardObject* card) const;
    void RemoveCardFromHand(const CardObject* card);
    void UpdateSelectedCard(CardObject* card);
    void UpdateHandParameters();
    void SetEnergyCosts0RandomCardAtHand();
    // New random costs for every card in the hand (the Disorient status).
    void RandomizeCardCostsAtHand();
    // Every hand card back to the cost its own rules give.
    void RevertEnergyCostsAtHand();
    void DepleteRandomCardFromHand(const CardObject* except);
    void DepleteAllCardsInHand(const CardObject* except);
    int DepleteAllNonAbilityCardsInHand(const CardObject* except);

    BuffDebuffType GetRandomDebuff() const;
    int GetTotalUniqueDebuffs() const;
    void UpdateTarget(bool showOutline);
    void ResetTarget();
    void UpdateEnergyText();
    void UpdateEnergyEffect(int currentEnergy);
    void PlaySound(int option);
    void SetHandVisible(bool visible);
    void HideCardDescription();
    void PlayTakeDamageAnimation();
    void PlayTakeShieldDamageAnimation();
    void ShowCardDescription(const std::string& text, engine::Color color);

    // The inspect panel.
    void ShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff* buffDebuff);
    void OnPlayerPowerShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff* buffDebuff);
    void OnPlayerToughnessShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff* buffDebuff);
    void AddBuffDebuffZoomItem(const CharacterBuffDebuff* buffDebuff);
    void AddIntentionZoomItem(const Enemy* enemy);
    void ShowKeywordZoomPanel();
    void HideBuffDebuffZoomPanel();
    void ResetBuffDebuffZoomPanel();
    bool IsZoomPanelShown() const;
    void OnBoardPressed();
    void OnPlayerBuffDebuffZoomPressed();

    // The tutorial hint and card shines.
    void ShowTutorialText(const std::string& str);
    void HideTutorialText();
    void ShineAllCardsInHand();
    void ShineSlug();

    // Event handlers (registered by Initialize).
    void OnCardUse();
    void OnAttackCardUsed();
    void OnMulticast();
    void OnDebuffInflicted();
    void IncreaseLostHPCounter();
    void OnStartOfPlayerTurn();
    void OnEndOfPlayerTurn();
    void OnStartOfCombat();
    void OnAuraGained();

    // The fight's pacing waits, read when each wait starts.
    static bool FastMode();
    // A draw from a named stream (the shared generator when the streams are absent).
    static int Range(int min, int max, RandomManager::RandomType type);

private:
    engine::Routine DrawRoutine();
    // The flash fades on real time, so it goes on while the revival offer stops the game's time;
    // the armor flash on the game's time.
    engine::Routine FlashRoutine(engine::Ref<engine::Image> image, bool realTime);
    engine::Routine DiscardRoutine();
    engine::Routine TutorialTextRoutine(std::string str);
    // The opening steps the three status panels share: a living combatant, the keyword row, no
    // items yet and the horizontal layout at the panel's home. False when nothing is to be shown.
    bool OpenStatusPanel(const Character* character);
    void ShowZoomPanel();
    void AddZoomItem(const std::string& title, engine::Color titleColor, const std::string& description);
    void UpdateZoomPanel();
    void UpdateZoomPanelGlow();
    void LayOutHand();
    void PumpQueue();
    bool TargetingHeld() const;
    void UpdateEndTurnGlow();
    engine::GameObject* NewPivot();
    CardObject* NewCardObject(const std::shared_ptr<Card>& card, int customEnergyCost, bool customDeplete,
                              bool customFading, int multicastAmount, bool isMulticast);
    CardObject* IntoHand(const std::shared_ptr<Card>& card, int customEnergyCost, bool customDeplete,
                         bool customFading, int multicastAmount, bool isMulticast);
    void ShuffleNewCard(const std::shared_ptr<Card>& card, int count, int index, const char* routine);
    void InsertInGroup(EffectResolver record);

    // Parts of the resolution routine. One repeat of one effect, as it acts on each target entry:
    // the card play's rules (null in a reaction), the record's target, the repeat's angle and
    // whether an area effect stands for its hits.
    struct EffectStep {
        const CardEffect& effect;
        int index;
        Character* recordTarget;
        CardPlayRules* play;
        float angle;
        bool showHitEffects;
    };
    void ApplyEffect(const EffectStep& step, Character* target);
    void AfterCardPlay(CardPlayRules& play, engine::Ref<Character> currentTarget, bool castTwice);
    void QueueDuplicate(CardObject& played, engine::Ref<Character>& currentTarget, bool voodoo);
    void RefusePlay(CardObject* cardObject);

    std::string shownEnergy_;
    std::string shownDrawPile_;
    std::string shownDiscardPile_;
};

}  // namespace mb
