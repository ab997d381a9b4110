/*
 * Runs the treasure room from the first tap to the filled loot popup. Start schedules
 * CheckCursedCrown, which lets taps through; Update turns one tap into the chest's trigger;
 * OpenLoot, reached by name through the method table, then draws the rewards. The two flags keep a
 * tap from counting too early or twice.
 */
#include "run/TreasureManager.hpp"

#include <stdexcept>

#include "combat/PlayerManager.hpp"
#include "core/RandomManager.hpp"
#include "core/Sound.hpp"
#include "engine/Input.hpp"
#include "engine/media/Animator.hpp"
#include "relics/PassiveRelics.hpp"
#include "relics/Relic.hpp"
#include "run/LootManager.hpp"

namespace mb {
namespace {
constexpr int kGoldMin = 80;
constexpr int kGoldMax = 120;
constexpr const char* kExtra = "EXTRA";

int GoldDraw() {
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr)
        throw std::logic_error("TreasureManager: the chest's gold needs the RandomManager");
    return streams->Range(kGoldMin, kGoldMax, RandomManager::RandomType::Loot);
}

LootManager& Loot() {
    LootManager* loot = LootManager::instance.get();
    if (loot == nullptr) throw std::logic_error("TreasureManager: the treasure room has no loot popup");
    return *loot;
}
}  // namespace

const engine::MethodTable& TreasureManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("CheckCursedCrown", &TreasureManager::CheckCursedCrown)
                                                 .Add("OpenLoot", &TreasureManager::OpenLoot);
    return table;
}

void TreasureManager::Awake() {
    instance = this;
}

void TreasureManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has already taken over isn't
    // wiped when the old one goes.
    if (instance.get() == this) instance = nullptr;
}

void TreasureManager::Start() {
    Sound::Current().Play(Sound::TREASURE_LOOP);
    Invoke("CheckCursedCrown", CLICKABLE_DELAY);
    lootOpened = false;
    isClickable = false;
}

void TreasureManager::CheckCursedCrown() {
    isClickable = true;
    if (Relic* crown = PlayerManager::HeldRelic(RelicType::CURSEDCROWN)) {
        // The curse falls as soon as the chest becomes tappable, whether or not the player goes on
        // to open it.
        crown->Proc();
        CursedChest::GetRandomCurse();
    }
}

void TreasureManager::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !isClickable || lootOpened) return;
    Sound::Current().Play(Sound::TREASURE);
    lootOpened = true;
    isClickable = false;
    if (engine::Animator* animator = chestAnimator.get()) animator->SetTrigger(OPEN_TRIGGER);
}

bool TreasureManager::AddRelicOrExtraGold(bool secondSlot) {
    const RelicType relic = Relic::GetRandomRelic(false, false);
    if (relic == RelicType::NONE) {
        // An empty pool pays a further gold draw under its own label, and false tells the caller
        // that no relic was placed.
        Loot().AddExtraGoldLoot(GoldDraw(), kExtra);
        return false;
    }
    if (secondSlot)
        Loot().AddRelic2Loot(relic, true);
    else
        Loot().AddRelic1Loot(relic, true);
    return true;
}

void TreasureManager::OpenLoot() {
    LootManager& loot = Loot();
    // The lid's event comes once per opening; a second call would draw a second reward.
    if (loot.isInitialized) return;
    loot.AddGoldLoot(GoldDraw());
    if (AddRelicOrExtraGold(false)) {
        Relic* pinata = PlayerManager::HeldRelic(RelicType::PINATA);
        // Reached only after a first relic was found, so an empty pool costs PINATA no charge.
        // Proc comes before the second draw, so that charge is used even if the draw ends in gold.
        if (pinata && pinata->X > 0) {
            pinata->Proc();
            AddRelicOrExtraGold(true);
        }
    }
    // Shown only once the rewards are in. Setting lootOpened here too blocks later taps when
    // OpenLoot was called without one.
    loot.SetActive(true);
    lootOpened = true;
}

}  // namespace mb
