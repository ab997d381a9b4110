#include "combat/PlayerManager.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cards/ValueExpression.hpp"
#include "combat/Countdown.hpp"
#include "core/AdManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

namespace {

using T = BuffDebuffType;
using Event = ObserverManager::EventType;

constexpr float kFlashSeconds = 0.6f;
constexpr float kFloatSeconds = 0.8f;
constexpr float kFloatRise = 80;
constexpr float kStatusIcon = 56;

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

constexpr Relic::Type kEnergyRelics[] = {
    Relic::Type::BIONICARM, Relic::Type::CURSEDCROWN, Relic::Type::CAFFEINEPILLS, Relic::Type::BROKENWAND,
    Relic::Type::GASOLINE,  Relic::Type::EYEPATCH,    Relic::Type::PURPLEPILL};

constexpr T kAuras[] = {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA};

bool FightRunning() {
    return PlayerManager::playerHooks.fightRunning && PlayerManager::playerHooks.fightRunning();
}

void SetHandVisible(bool visible) {
    if (Character::hooks.BoardExists() && PlayerManager::playerHooks.setHandVisible)
        PlayerManager::playerHooks.setHandVisible(visible);
}

void ShowEnergy(int energy) {
    if (PlayerManager::playerHooks.updateEnergyEffect) PlayerManager::playerHooks.updateEnergyEffect(energy);
}

}  // namespace

void PlayerManager::Awake() {
    isPlayer = true;
    Character::Awake();
    instance = engine::Ref<PlayerManager>(this);
}

void PlayerManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void PlayerManager::Initialize() {
    ObserverManager& bus = ObserverManager::GetInstance();
    bus.AddObserver(ObserverManager::Key(Event::ENDOFENEMYTURN), "EndOfOpponentTurn", &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::STARTOFCOMBAT), "StartOfCombat", &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::ENDOFCOMBAT), "EndOfCombat", &gameObject());

    const GameData& run = Saves().gameData;
    baseMaxEnergy = run.maxEnergy;
    baseMaxHealth = run.maxHp;
    goldAmount = run.gold;
    baseDrawCount = run.drawCount;
    playerClass = static_cast<Card::Class>(run.playerClass);

    Relic::InitializeAvailableRelicLists();
    // Curses first, so that a restored NAZAR cannot block the restore of saved curses.
    if (run.curseDataList)
        for (const CurseData& saved : *run.curseDataList)
            GainCurse(static_cast<Curse::Type>(saved.curseType), saved.X);
    std::vector<int> restored;
    if (run.relicDataList)
        for (const RelicData& saved : *run.relicDataList) {
            GainRelic(static_cast<Relic::Type>(saved.relicType), saved.X);
            restored.push_back(saved.relicType);
        }
    const int kept = Saves().playerData.timeCapsuleRelicType;
    if (kept != StoredRelic::NONE && std::find(restored.begin(), restored.end(), kept) == restored.end())
        GainRelic(static_cast<Relic::Type>(kept), -1);

    adShowing = false;
    currentHealth = std::min(run.currentHp, GetMaxHealth());
    Character::Initialize(false);
}

void PlayerManager::GainRelic(Relic::Type relicType, int X) {
    engine::Ref<Relic> relic = Relic::CreateRelic(relicType, relicContainer.get(), X);
    relics.push_back(relic);
    hooks.PlaySound("PlayBuffSound");
    Relic::RelicGained(relicType);
}

void PlayerManager::GainCurse(Curse::Type curseType, int X) {
    if (Relic* nazar = GetRelicFromType(Relic::Type::NAZAR); nazar != nullptr && nazar->X >= 1) {
        const int charges = nazar->X;
        nazar->Proc();
        // NAZAR's own kind spends its charge in Proc; a plain one would otherwise block for ever.
        if (nazar->X == charges) --nazar->X;
        return;
    }
    hooks.PlaySound("PlayDebuffSound");
    if (Curse* held = GetCurseFromType(curseType)) {
        held->Regain(X);
        return;
    }
    curses.push_back(Curse::CreateCurse(curseType, curseContainer.get(), X));
}

Relic* PlayerManager::GetRelicFromType(Relic::Type type) const {
    for (const engine::Ref<Relic>& relic : relics)
        if (Relic* r = relic.get(); r != nullptr && r->type == type) return r;
    return nullptr;
}

Curse* PlayerManager::GetCurseFromType(Curse::Type type) const {
    for (const engine::Ref<Curse>& curse : curses)
        if (Curse* c = curse.get(); c != nullptr && c->type == type) return c;
    return nullptr;
}

bool PlayerManager::TryUseEnergy(int energyCost, bool isMulticast) {
    if (isMulticast) {
        CharacterBuffDebuff* shards = GetBuffDebuffFromType(T::SOULSHARD);
        if (shards == nullptr || shards->X <= 0) return false;
        shards->DecreaseAndRemoveIfZero();
        return true;
    }
    if (currentEnergy - energyCost < 0) return false;
    currentEnergy -= energyCost;
    ShowEnergy(currentEnergy);
    return true;
}

void PlayerManager::RefillEnergy() {
    currentEnergy = GetMaxEnergy();
    if (hooks.BoardExists()) ShowEnergy(currentEnergy);
}

void PlayerManager::GainEnergy(int amount) {
    currentEnergy += amount;
    ShowEnergy(currentEnergy);
}

int PlayerManager::GetMaxEnergy() const {
    int energy = baseMaxEnergy;
    for (const Relic::Type type : kEnergyRelics)
        if (GetRelicFromType(type) != nullptr) ++energy;
    return energy;
}

int PlayerManager::GetMaxHealth() const {
    int m = baseMaxHealth + combatMaxHealthModifier;
    if (GetRelicFromType(Relic::Type::RAVENSDIADEM) != nullptr) m += 7 * Curse::CurseStacks(curses);
    if (GetRelicFromType(Relic::Type::CHERRY) != nullptr) m += 8;
    if (m == previousMaxHealth) return m;
    // Reading the maximum keeps current health in step; the base reads it as a query.
    auto& self = const_cast<PlayerManager&>(*this);
    if (previousMaxHealth != 0 && previousMaxHealth < m)
        self.currentHealth = std::min(m, currentHealth + m - previousMaxHealth);
    else if (previousMaxHealth != 0 && previousMaxHealth > m && currentHealth > m)
        self.currentHealth = m;
    previousMaxHealth = m;
    self.UpdateHealthText();
    return m;
}

void PlayerManager::EndOfCombat() {
    const int before = GetMaxHealth();
    combatMaxHealthModifier = 0;
    // Read before the new maximum: a rising maximum heals by the rise, and that heal must not be
    // rescaled a second time.
    const int health = currentHealth;
    const int after = GetMaxHealth();
    // In integers: the float ratio times the maximum often lands just below the old health.
    if (before != after && before > 0)
        currentHealth = std::min(after, static_cast<int>(static_cast<long long>(health) * after / before));
}

int PlayerManager::GetAuraStacks() const {
    int stacks = 0;
    for (const T aura : kAuras)
        if (const CharacterBuffDebuff* status = GetBuffDebuffFromType(aura)) stacks += status->X;
    return stacks;
}

int PlayerManager::GetUniqueAuraCount() const {
    return static_cast<int>(std::count_if(std::begin(kAuras), std::end(kAuras),
                                          [this](T aura) { return GetBuffDebuffFromType(aura); }));
}

void PlayerManager::RemoveAllAuras() {
    for (const T aura : kAuras)
        if (CharacterBuffDebuff* status = GetBuffDebuffFromType(aura)) RemoveBuffDebuff(status);
}

void PlayerManager::GainRandomAura() {
    std::vector<T> candidates = {T::MIGHTAURA, T::AVENGERAURA, T::HOLYAURA, T::HEALAURA};
    if (!GetBuffDebuffFromType(T::WISDOMAURA)) candidates.push_back(T::WISDOMAURA);
    if (!GetBuffDebuffFromType(T::ENERGYAURA)) candidates.push_back(T::ENERGYAURA);
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("PlayerManager: a random aura needs the RandomManager");
    const int pick =
        streams->Range(0, static_cast<int>(candidates.size()), RandomManager::RandomType::Combat);
    ApplyBuffDebuff(candidates[static_cast<size_t>(pick)], 1);
}

void PlayerManager::ProcAllAuras() {
    for (const T aura :
         {T::AVENGERAURA, T::ENERGYAURA, T::HEALAURA, T::HOLYAURA, T::MIGHTAURA, T::WISDOMAURA})
        if (CharacterBuffDebuff* status = GetBuffDebuffFromType(aura)) status->Proc();
}

void PlayerManager::GainAllAuras() {
    for (const T aura :
         {T::AVENGERAURA, T::HOLYAURA, T::HEALAURA, T::WISDOMAURA, T::ENERGYAURA, T::MIGHTAURA})
        ApplyBuffDebuff(aura, 1);
}

int PlayerManager::GetDemonic() const {
    const CharacterBuffDebuff* demonic = GetBuffDebuffFromType(T::DEMONIC);
    return demonic ? demonic->X : 0;
}

engine::GameObject* PlayerManager::StartProcEffect(const engine::SpritePtr& sprite, engine::Vec3 position,
                                                   engine::GameObject* parent) {
    const engine::GameObject* prefab = procEffectPrefab.get();
    if (prefab == nullptr) return nullptr;
    if (parent == nullptr) parent = canvas.get();
    engine::GameObject* flash = engine::Instantiate(*prefab, parent);
    flash->transform.SetPosition(position);
    if (auto* image = flash->GetComponent<engine::Image>(); image != nullptr && sprite)
        image->sprite = sprite;
    flash->SetActive(true);
    fading_.push_back({engine::Ref<engine::GameObject>(flash), 0, false});
    return flash;
}

void PlayerManager::ShowFloatingStatusText(const std::string& str, bool isPositive, engine::Vec3 position,
                                           engine::GameObject* parent) {
    const engine::GameObject* prefab = floatingStatusTextPrefab.get();
    if (prefab == nullptr) return;
    if (parent == nullptr) parent = canvas.get();
    engine::GameObject* floating = engine::Instantiate(*prefab, parent);
    floating->transform.SetPosition(position);
    if (auto* text = floating->GetComponent<engine::Text>()) {
        text->text = str;
        text->color = isPositive ? engine::Color::Hex(0x5fd068) : engine::Color::Hex(0xe0524a);
    }
    floating->SetActive(true);
    fading_.push_back({engine::Ref<engine::GameObject>(floating), 0, true});
}

void PlayerManager::Die(float damage) {
    // Set first: the rest of a multi-hit attack and any queued heal must find the player dead.
    if (isDead) return;
    isDead = true;
    currentHealth = 0;
    UpdateHealthText();
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONPLAYERDEATH, id), damage);
    if (playerHooks.startGameOver)
        playerHooks.startGameOver();
    else if (MasterManager* master = MasterManager::instance.get())
        master->StartGameOver();
}

void PlayerManager::OpenDeathPopup(int dmg) {
    SetHandVisible(false);
    StartRoutine(FadeInDeathPanel());
    deathDamage = dmg;
    engine::Time::timeScale = 0;
}

engine::Routine PlayerManager::FadeInDeathPanel() {
    engine::CanvasGroup* panel = resurrectionPanel.get();
    if (panel == nullptr) co_return;
    panel->alpha = 0;
    panel->gameObject().SetActive(true);
    while (panel->alpha < 1) {
        co_await engine::NextFrame();
        if (!resurrectionPanel) co_return;
        panel->alpha += engine::Time::unscaledDeltaTime;
    }
    panel->alpha = 1;
}

void PlayerManager::OnDeathPressed() {
    if (adShowing) return;
    if (engine::CanvasGroup* panel = resurrectionPanel.get()) panel->gameObject().SetActive(false);
    engine::Time::timeScale = 1;
    if (FightRunning()) ApplyBuffDebuff(T::INVINCIBLE, 1);
    Die(static_cast<float>(deathDamage));
}

void PlayerManager::OnResPressed() {
    ShowRewardedAdIfAvailable();
}

bool PlayerManager::ShowRewardedAdIfAvailable() {
    AdManager* ads = AdManager::instance.get();
    if (ads == nullptr || !ads->IsRewardedReady()) return false;
    adShowing = true;
    ads->ShowRewarded(AdManager::RESURRECTION);
    return true;
}

void PlayerManager::RewardedAdResurrectionReward() {
    if (isDead) return;
    if (engine::CanvasGroup* panel = resurrectionPanel.get()) panel->gameObject().SetActive(false);
    Saves().gameData.isResurrected = true;
    Heal(static_cast<int>(baseMaxHealth * 0.33f));
    SetHandVisible(true);
    if (hooks.IsEnemyTurn()) ApplyBuffDebuff(T::INVINCIBLE, 1);
}

void PlayerManager::ResPopupClosed() {
    adShowing = false;
    engine::Time::timeScale = 1;
    if (!Saves().gameData.isResurrected) OnDeathPressed();
}

void PlayerManager::UpdateTutorialShinePosition(engine::Vec3 pos) {
    if (engine::CanvasGroup* shine = tutorialShine.get()) shine->transform().SetPosition(pos);
}

void PlayerManager::OpenSettingsWindow() {
    if (engine::GameObject* window = settingsWindow.get()) window->SetActive(true);
}

void PlayerManager::CloseSettingsWindow() {
    if (engine::GameObject* window = settingsWindow.get()) window->SetActive(false);
}

void PlayerManager::PlaySound(int option) {
    if (playerHooks.playSound) playerHooks.playSound(option);
}

void PlayerManager::Update() {
    Character::Update();
    if (engine::Text* gold = goldText.get()) {
        const std::string shown = std::to_string(goldAmount);
        if (gold->text != shown) gold->text = shown;
    }
    UpdateTutorialShine();
    UpdateFading();
}

void PlayerManager::UpdateTutorialShine() {
    engine::CanvasGroup* shine = tutorialShine.get();
    if (shine == nullptr) return;
    const float step = engine::Time::deltaTime;
    const float gap = tutorialShineTargetAlpha - shine->alpha;
    shine->alpha = std::abs(gap) <= step ? tutorialShineTargetAlpha : shine->alpha + (gap > 0 ? step : -step);
    engine::GameObject& object = shine->gameObject();
    if (object.activeSelf() && shine->alpha == 0 && tutorialShineTargetAlpha == 0)
        object.SetActive(false);
    else if (!object.activeSelf() && tutorialShineTargetAlpha > 0)
        object.SetActive(true);
}

void PlayerManager::UpdateFading() {
    // Flashes and floating texts run on game time, so they hold still under the revival panel.
    const float dt = engine::Time::deltaTime;
    for (Fading& item : fading_) {
        engine::GameObject* object = item.object.get();
        if (object == nullptr) continue;
        item.age += dt;
        const float span = item.isText ? kFloatSeconds : kFlashSeconds;
        const float k = std::min(item.age / span, 1.0f);
        if (item.isText) {
            object->transform.localPosition.y += kFloatRise * dt / span;
            if (auto* text = object->GetComponent<engine::Text>()) text->color.a = 1 - k;
        } else {
            const float s = 1 + 0.6f * k;
            object->transform.localScale = {s, s, 1};
            if (auto* image = object->GetComponent<engine::Image>()) image->color.a = 1 - k;
        }
        if (k >= 1) {
            engine::Destroy(object);
            item.object = {};
        }
    }
    std::erase_if(fading_, [](const Fading& item) { return !item.object; });
}

void PlayerManager::LateUpdate() {
    FitStatusIcons();
    UpdateZoomPanel();
}

void PlayerManager::FitStatusIcons() {
    engine::GameObject* area = buffDebuffContainer.get();
    if (area == nullptr || area->GetComponent<engine::RectTransform>() == nullptr) return;
    // Power and Toughness join the status area so that the grid lays them out with the rest.
    for (engine::Component* counter :
         {static_cast<engine::Component*>(power.get()), static_cast<engine::Component*>(toughness.get())})
        if (counter != nullptr && counter->gameObject().parent() != area)
            counter->gameObject().SetParent(area);
    // A status icon without a box of its own would fill the whole area.
    for (const auto& child : area->children())
        if (child->GetComponent<engine::RectTransform>() == nullptr)
            child->AddComponent<engine::RectTransform>()->sizeDelta = {kStatusIcon, kStatusIcon};
}

void PlayerManager::UpdateZoomPanel() {
    engine::GameObject* panel = zoomedRelicPanel.get();
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (engine::Input::GetMouseButton(0)) {
        const bool hidden = panel == nullptr || !panel->activeSelf();
        Relic* relic = hoveredRelic.get();
        Curse* curse = hoveredCurse.get();
        if (relic != nullptr && (hidden || previousRelic.get() != relic)) {
            ShowZoomed(relic->GetComponent<engine::Image>(), relic->name, relic->description);
        } else if (curse != nullptr && (hidden || previousCurse.get() != curse)) {
            ShowZoomed(curse->GetComponent<engine::Image>(), curse->name, curse->description);
        } else {
            previousRelic = hoveredRelic;
            previousCurse = hoveredCurse;
        }
    } else if (panel != nullptr && panel->activeSelf()) {
        panel->SetActive(false);
    }
    if (released) {
        hoveredRelic = {};
        hoveredCurse = {};
    }
}

void PlayerManager::ShowZoomed(const engine::Image* icon, const std::string& name,
                               const std::string& description) {
    if (engine::Image* image = zoomedRelicImage.get(); image != nullptr && icon != nullptr) {
        image->sprite = icon->sprite;
        image->color = icon->color;
    }
    if (engine::Text* title = zoomedRelicNameText.get()) title->text = name;
    if (engine::Text* body = zoomedRelicDescriptionText.get()) {
        body->text = description;
        if (const LanguageManager* language = LanguageManager::instance.get()) {
            // A keyword the language lacks leaves the plain text rather than ending the game.
            try {
                body->text = language->GetTextFromString(description);
            } catch (const std::out_of_range& e) {
                engine::Log::Warning(std::string("zoom panel: ") + e.what());
            }
        }
    }
    if (engine::GameObject* panel = zoomedRelicPanel.get()) panel->SetActive(true);
    if (hooks.BoardExists() && playerHooks.hideStatusZoomPanel) playerHooks.hideStatusZoomPanel();
    previousRelic = hoveredRelic;
    previousCurse = hoveredCurse;
}

void PlayerManager::ApplyInterfaceRule(int state) {
    using S = MasterManager::State;
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool visible) {
        if (engine::GameObject* o = object.get()) o->SetActive(visible);
    };
    const auto bars = [this](bool on) {
        for (engine::CanvasGroup* group : {relicCanvasGroup.get(), curseCanvasGroup.get()}) {
            if (group == nullptr) continue;
            group->alpha = on ? 1 : 0;
            group->interactable = on;
            group->blocksRaycasts = on;
        }
    };
    switch (static_cast<S>(state)) {
        case S::EVENT:
        case S::REST:
        case S::SHOP:
            show(goldContainer, true);
            show(settingsButton, false);
            break;
        case S::MAP:
            HardResetArmor();
            HardResetOverheal();
            bars(false);
            show(goldContainer, true);
            show(settingsButton, false);
            break;
        default:
            bars(true);
            show(goldContainer, false);
            show(settingsButton, true);
            break;
    }
}

void PlayerManager::InstallHooks() {
    const auto player = [] { return PlayerManager::instance.get(); };
    const auto relicX = [player](std::string_view name) -> std::optional<int> {
        const PlayerManager* p = player();
        const std::optional<Relic::Type> type = Relic::TypeFromName(name);
        if (p == nullptr || !type) return std::nullopt;
        if (const Relic* relic = p->GetRelicFromType(*type)) return relic->X;
        return std::nullopt;
    };
    const auto curseX = [player](std::string_view name) -> std::optional<int> {
        const PlayerManager* p = player();
        const std::optional<Curse::Type> type = Curse::TypeFromName(name);
        if (p == nullptr || !type) return std::nullopt;
        if (const Curse* curse = p->GetCurseFromType(*type)) return curse->X;
        return std::nullopt;
    };

    CombatantHooks& h = Character::hooks;
    h.player = [player]() -> Character* { return player(); };
    h.relicX = relicX;
    h.procRelic = [player](std::string_view name) {
        const PlayerManager* p = player();
        if (const std::optional<Relic::Type> type = Relic::TypeFromName(name); p != nullptr && type)
            if (Relic* relic = p->GetRelicFromType(*type)) relic->Proc();
    };
    h.curseX = curseX;
    h.procCurse = [player](std::string_view name) {
        const PlayerManager* p = player();
        if (const std::optional<Curse::Type> type = Curse::TypeFromName(name); p != nullptr && type)
            if (Curse* curse = p->GetCurseFromType(*type)) curse->Proc();
    };
    h.isResurrected = [] {
        const SaveLoadManager* saves = SaveLoadManager::instance.get();
        return saves != nullptr && saves->gameData.isResurrected;
    };
    h.rewardedAdReady = [] {
        const AdManager* ads = AdManager::instance.get();
        return ads != nullptr && ads->IsRewardedReady();
    };
    h.openDeathPopup = [player](float damage) {
        if (PlayerManager* p = player()) p->OpenDeathPopup(static_cast<int>(damage));
    };
    h.startProcEffect = [player](const engine::SpritePtr& sprite, engine::Vec3 position,
                                 engine::GameObject* parent) -> engine::GameObject* {
        PlayerManager* p = player();
        return p ? p->StartProcEffect(sprite, position, parent) : nullptr;
    };
    h.showFloatingStatusText = [player](const std::string& text, bool isPositive, engine::Vec3 position) {
        if (PlayerManager* p = player()) p->ShowFloatingStatusText(text, isPositive, position);
    };

    h.showHealEffect = [player](Character& enemy, int healAmount) {
        PlayerManager* p = player();
        if (p == nullptr) return;
        engine::Vec3 at = enemy.transform().position();
        at.x += enemy.floatingTextOffset.x;
        at.y += enemy.floatingTextOffset.y;
        p->ShowFloatingStatusText("+" + std::to_string(healAmount), true, at);
    };

    const auto flash = [player](const engine::SpritePtr& sprite, engine::Vec3 position,
                                engine::GameObject* parent) {
        if (PlayerManager* p = player()) p->StartProcEffect(sprite, position, parent);
    };
    Relic::hooks.startProcEffect = flash;
    Relic::hooks.relicPressed = [player](Relic& relic) {
        if (PlayerManager* p = player()) p->hoveredRelic = engine::Ref<Relic>(&relic);
    };
    Curse::hooks.startProcEffect = flash;
    Curse::hooks.cursePressed = [player](Curse& curse) {
        if (PlayerManager* p = player()) p->hoveredCurse = engine::Ref<Curse>(&curse);
    };

    ValueContext& v = ValueExpression::context;
    const auto read = [player](auto fn) {
        return [player, fn]() -> int {
            const PlayerManager* p = player();
            return p ? fn(*p) : 0;
        };
    };
    v.playerPower = read([](const PlayerManager& p) { return p.power ? p.power->X : 0; });
    v.playerArmor = read([](const PlayerManager& p) { return p.currentArmor; });
    v.playerDebuffCount = read([](const PlayerManager& p) {
        return static_cast<int>(std::count_if(p.buffDebuffs.begin(), p.buffDebuffs.end(),
                                              [](const auto& s) { return s && s->isDebuff; }));
    });
    v.playerHealth = read([](const PlayerManager& p) { return p.currentHealth; });
    v.playerMaxHealth = read([](const PlayerManager& p) { return p.GetMaxHealth(); });
    v.fullyBlockedAttackCount = read([](const PlayerManager& p) { return p.fullyBlockedAttackCount; });
    v.playerStatusStacks = [player](BuffDebuffType type) {
        const PlayerManager* p = player();
        const CharacterBuffDebuff* status = p ? p->GetBuffDebuffFromType(type) : nullptr;
        return status ? status->X : 0;
    };
    v.auraStacks = read([](const PlayerManager& p) { return p.GetAuraStacks(); });
    v.uniqueAuraCount = read([](const PlayerManager& p) { return p.GetUniqueAuraCount(); });

    SaveLoadHooks& s = SaveLoadManager::hooks;
    s.playerStats = [player] {
        const PlayerManager* p = player();
        if (p == nullptr) return LivePlayerStats{};
        return LivePlayerStats{p->baseMaxEnergy, p->baseMaxHealth, p->currentHealth, p->goldAmount,
                               p->baseDrawCount};
    };
    s.playerRelics = [player] {
        std::vector<RelicData> out;
        if (const PlayerManager* p = player())
            for (const engine::Ref<Relic>& relic : p->relics)
                if (const Relic* r = relic.get()) out.emplace_back(static_cast<int>(r->type), r->X);
        return out;
    };
    s.setPlayerRelicCounter = [player](size_t index, int X) {
        if (PlayerManager* p = player(); p != nullptr && index < p->relics.size())
            if (Relic* r = p->relics[index].get()) r->X = X;
    };
    s.playerCurses = [player] {
        std::vector<CurseData> out;
        if (const PlayerManager* p = player())
            for (const engine::Ref<Curse>& curse : p->curses)
                if (const Curse* c = curse.get()) out.emplace_back(static_cast<int>(c->type), c->X);
        return out;
    };
    s.refillPlayerHealth = [player] {
        if (PlayerManager* p = player()) p->RefillHealth();
    };

    SceneFlowHooks& f = MasterManager::hooks;
    f.playerExists = [player] { return player() != nullptr; };
    f.playerIsDead = [player] {
        const PlayerManager* p = player();
        return p != nullptr && p->isDead;
    };
    f.initializePlayer = [player] {
        if (PlayerManager* p = player()) p->Initialize();
    };
    f.applyPlayerInterface = [player](int state) {
        if (PlayerManager* p = player()) p->ApplyInterfaceRule(state);
    };
    f.instanceClearers["PlayerManager"] = [] { PlayerManager::instance = {}; };
    f.initializeAds = &AdManager::StartUp;
}

const engine::MethodTable& PlayerManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Character::Methods())
            .Add("StartOfCombat", &PlayerManager::StartOfCombat)
            .Add("EndOfCombat", &PlayerManager::EndOfCombat)
            .Add("OnDeathPressed", &PlayerManager::OnDeathPressed)
            .Add("OnResPressed", &PlayerManager::OnResPressed)
            .Add("OpenSettingsWindow", &PlayerManager::OpenSettingsWindow)
            .Add("CloseSettingsWindow", &PlayerManager::CloseSettingsWindow)
            .Add("PlaySound", &PlayerManager::PlaySound)
            .Add("RefillEnergy", &PlayerManager::RefillEnergy)
            .Add("GainEnergy", &PlayerManager::GainEnergy)
            .Add("GetGoldReward", &PlayerManager::GetGoldReward);
    return table;
}

}  // namespace mb
