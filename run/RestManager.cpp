/*
 * Settles the one rest of a visit. Start works out the heal and prints it; the first press of heal
 * or raise then sets isUsed, changes the player and calls StartMap. isUsed keeps the two choices
 * exclusive, and opening the card grid does not set it, so cards can be removed before resting.
 * The button handlers and the delayed bamboo check are reached by name through the Methods table.
 */
#include "run/RestManager.hpp"

#include <algorithm>

#include "cards/CardRemoval.hpp"
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Relic.hpp"

namespace mb {

void RestManager::Awake() {
    instance = engine::Ref<RestManager>(this);
}

void RestManager::OnDestroy() {
    // An instance that has already been replaced leaves its successor's reference alone.
    if (instance.get() == this) instance = {};
}

// Start's Invoke and the screen's button bindings use these strings, so renaming a handler means
// changing its string here and where it is bound.
const engine::MethodTable& RestManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("CheckStackedBamboo", &RestManager::CheckStackedBamboo)
                                                 .Add("OnHealPressed", &RestManager::OnHealPressed)
                                                 .Add("OnMaxHpPressed", &RestManager::OnMaxHpPressed)
                                                 .Add("OnMeditatePressed", &RestManager::OnMeditatePressed)
                                                 .Add("PlaySound", &RestManager::PlaySound);
    return table;
}

void RestManager::Start() {
    Invoke("CheckStackedBamboo", BAMBOO_DELAY);
    isUsed = false;
    PlayerManager* player = PlayerManager::instance.get();
    if (!player) return;
    const int maxHealth = player->GetMaxHealth();
    // Whole-number quarter: a maximum of 70 gives 17, and the pillow makes that 29.
    healAmount = maxHealth / 4;
    if (Relic* pills = player->GetRelicFromType(RelicType::CAFFEINEPILLS)) {
        pills->Proc();
        if (engine::GameObject* option = maxHpOption.get()) option->SetActive(false);
    }
    if (Relic* pillow = player->GetRelicFromType(RelicType::SILKPILLOW)) {
        pillow->Proc();
        healAmount += SILK_PILLOW_HEAL;
    }
    // Capped last, after the pillow, so the number shown never exceeds the health that is missing:
    // at 60 of 70, 29 becomes 10.
    healAmount = std::min(healAmount, maxHealth - player->GetCurrentHealth());
    if (engine::Text* text = healthText.get())
        text->text = engine::FormatComposite(LanguageManager::instance->StaticString("healX"),
                                             {std::to_string(healAmount)});
}

// The heal choice's number is what it was on arrival; this heal comes on top.
void RestManager::CheckStackedBamboo() {
    PlayerManager* player = PlayerManager::instance.get();
    if (!player) return;
    if (Relic* bamboo = player->GetRelicFromType(RelicType::STACKEDBAMBOO)) {
        bamboo->Proc();
        // Divides before multiplying, so only full pairs count: 5 ability cards heal 5 / 2 * 3 =
        // 6.
        player->Heal(Deck::GetAbilityCardCount() / 2 * 3);
    }
}

void RestManager::OnHealPressed() {
    if (isUsed) return;
    isUsed = true;
    if (PlayerManager* player = PlayerManager::instance.get()) player->Heal(healAmount);
    if (MasterManager* master = MasterManager::instance.get()) master->StartMap();
}

void RestManager::OnMaxHpPressed() {
    if (isUsed) return;
    isUsed = true;
    if (PlayerManager* player = PlayerManager::instance.get()) {
        // Reading a larger maximum lifts the current health with it; this raise leaves it as is.
        const int health = player->currentHealth;
        player->baseMaxHealth += MAX_HP_RAISE;
        // Called for its effect on currentHealth, not for its result; the saved value goes back
        // right after.
        player->GetMaxHealth();
        player->currentHealth = health;
        player->UpdateHealthText();
    }
    if (MasterManager* master = MasterManager::instance.get()) master->StartMap();
}

void RestManager::OnMeditatePressed() {
    if (isUsed) return;
    if (engine::GameObject* grid = deckMenu.get()) CardRemoval::Current().Open(*grid);
}

void RestManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
