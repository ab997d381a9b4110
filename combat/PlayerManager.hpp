#pragma once
// PlayerManager: the player as a combatant for the whole run. It lives in "PlayerScene", which
// stays loaded from the start (or continue) of a run to its end, so it owns the relics and curses
// gained on the way, energy and draw count, the relic/curse bars with their zoom panel, the gold
// counter, proc flashes and floating status texts, and the death with its once-per-run revival
// offer. The single instance is reached through `instance`.
#include <string>
#include <vector>

#include "cards/Card.hpp"
#include "combat/Character.hpp"
#include "combat/CurseType.hpp"
#include "core/RelicType.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {

class Countdown;
class Curse;
class FloatingText;
class Relic;

class PlayerManager : public Character {
    ENGINE_COMPONENT(PlayerManager)
public:
    static inline engine::Ref<PlayerManager> instance;
    static constexpr int REVIVAL_REWARD = 0;
    // The fight's start and end handlers, registered on the bus by name.
    static constexpr const char* START_OF_COMBAT = "StartOfCombat";
    static constexpr const char* END_OF_COMBAT = "EndOfCombat";

    int baseMaxEnergy = 0;
    int currentEnergy = 0;
    int baseDrawCount = 0;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::GameObject> relicContainer;
    engine::Ref<engine::GameObject> curseContainer;
    std::vector<engine::Ref<Relic>> relics;
    std::vector<engine::Ref<Curse>> curses;
    // Every read of the maximum keeps current health in step with it, hence mutable.
    mutable int previousMaxHealth = 0;
    engine::Ref<engine::GameObject> zoomedRelicPanel;
    engine::Ref<engine::Image> zoomedRelicImage;
    engine::Ref<engine::Text> zoomedRelicNameText;
    engine::Ref<engine::Text> zoomedRelicDescriptionText;
    engine::Ref<Relic> hoveredRelic;
    engine::Ref<Relic> previousRelic;
    engine::Ref<Curse> hoveredCurse;
    engine::Ref<Curse> previousCurse;
    // Templates (engine::GameObject::CreateTemplate): the flash (a ProcEffect), the floating
    // damage and heal numbers and the floating status words (each a FloatingText on its child
    // "Text").
    engine::Ref<engine::GameObject> procEffectPrefab;
    engine::Ref<engine::GameObject> floatingText;
    engine::Ref<engine::GameObject> floatingStatusTextPrefab;
    engine::Ref<engine::GameObject> canvas;
    // Floating texts go here unless given a parent: a canvas above the fight's figures and panels,
    // so a number over an enemy is never hidden by it. The player's canvas when there is none.
    engine::Ref<engine::GameObject> floatingCanvas;
    engine::Ref<engine::CanvasGroup> relicCanvasGroup;
    engine::Ref<engine::CanvasGroup> curseCanvasGroup;
    engine::Ref<engine::CanvasGroup> tutorialShine;
    float tutorialShineTargetAlpha = 0;
    engine::Ref<engine::GameObject> deckButton;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<engine::GameObject> goldContainer;
    engine::Ref<engine::GameObject> settingsWindow;
    Card::Class playerClass = Card::Class::WARRIOR;
    bool voodooDollUsed = false;
    engine::Ref<engine::CanvasGroup> resurrectionPanel;
    engine::Ref<Countdown> deathCountdown;
    int deathDamage = 0;
    bool adShowing = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    // Loads the run into the player, once per load of the scene.
    using Character::Initialize;
    void Initialize();
    void GainRelic(RelicType relicType, int X);
    void GainCurse(CurseType curseType, int X);
    Relic* GetRelicFromType(RelicType type) const;
    Curse* GetCurseFromType(CurseType type) const;
    bool HasCurse(CurseType type) const { return GetCurseFromType(type) != nullptr; }
    // The relic or curse of that kind the player holds; null also while there is no player.
    static Relic* HeldRelic(RelicType type);
    static Curse* HeldCurse(CurseType type);

    bool TryUseEnergy(int energyCost, bool isMulticast);
    void RefillEnergy();
    void GainEnergy(int amount);
    int GetMaxEnergy() const;
    int GetMaxHealth() const override;

    void StartOfCombat() { fullyBlockedAttackCount = 0; }
    void EndOfCombat();

    int GetAuraStacks() const;
    int GetUniqueAuraCount() const;
    void RemoveAllAuras();
    void GainRandomAura();
    void ProcAllAuras();
    void GainAllAuras();
    int GetDemonic() const;

    engine::GameObject* StartProcEffect(const engine::SpritePtr& sprite, engine::Vec3 position,
                                        engine::GameObject* parent = nullptr);
    void ShowFloatingStatusText(const std::string& str, bool isPositive, engine::Vec3 position,
                                engine::GameObject* parent = nullptr);
    // A copy of the floating-number template under the canvas at a world point, showing `str`;
    // the caller picks its animation (RandomizeDamageText or RandomizeHealText). Null without
    // the template.
    FloatingText* ShowFloatingNumber(const std::string& str, engine::Vec3 position);

    void GetGoldReward(int amount) { GainGold(amount); }

    void Die(float damage) override;
    void OfferRevival(float damage) override { OpenDeathPopup(static_cast<int>(damage)); }
    void OpenDeathPopup(int dmg);
    void OnDeathPressed();
    void OnResPressed();
    bool ShowRewardedAdIfAvailable();
    void RewardedAdResurrectionReward();
    void ResPopupClosed();

    void UpdateTutorialShinePosition(engine::Vec3 pos);
    // The object of the player's first status, which the first fight's tutorial points at and
    // makes blink; null without one.
    engine::GameObject* FirstStatusObject() const;
    void ShowTutorialShine(float alpha) { tutorialShineTargetAlpha = alpha; }
    void HideTutorialShine() { tutorialShineTargetAlpha = 0; }
    void OpenSettingsWindow();
    void CloseSettingsWindow();
    void PlaySound(int option);

    Card::Class GetClass() const { return playerClass; }
    int GetBaseMaxEnergy() const { return baseMaxEnergy; }
    int GetBaseMaxHealth() const { return baseMaxHealth; }
    int GetCurrentEnergy() const { return currentEnergy; }
    int GetGoldAmount() const { return goldAmount; }
    int GetBaseDrawCount() const { return baseDrawCount; }
    int GetDrawCount() const { return baseDrawCount; }

    // The scene flow's interface rule after each load, by MasterManager state.
    void ApplyInterfaceRule(int state);

private:
    std::string shownGold_;

    void ShowZoomed(const engine::Image* icon, const std::string& name, const std::string& description);
    void UpdateZoomPanel();
    void FitStatusIcons();
    void UpdateTutorialShine();
    engine::Routine FadeInDeathPanel();
};

}  // namespace mb
