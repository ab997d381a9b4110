/*
 * Holds the player's side of a run: Initialize loads the saved values, curses and relics, and
 * energy, maximum health and the aura totals are then worked out from what is held. Awake
 * publishes the instance that the static lookups go through. Maximum health is recomputed on each
 * read, and a changed result also moves current health, so the order of reads matters. Update
 * drives the gold label and the tutorial ring, LateUpdate the status icons and the zoom panel. The
 * revival offer stops the time scale; OnDeathPressed and ResPopupClosed set it back to 1.
 */
#include "combat/PlayerManager.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/Countdown.hpp"
#include "combat/FloatingText.hpp"
#include "combat/ProcEffect.hpp"
#include "core/AdManager.hpp"
#include "core/FightView.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/PaladinStatuses.hpp"
#include "statuses/Power.hpp"
#include "statuses/Toughness.hpp"

namespace mb {

namespace {

using T = BuffDebuffType;
using Event = ObserverManager::EventType;

// Side of the box given to a status icon that arrives without one; it equals the 56 unit cells of
// the grid that the player scene puts on the status area.
constexpr float kStatusIcon = 56;

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

// Each kind listed here raises the maximum energy by one while held. GetMaxEnergy asks once per
// kind, so a second copy of the same relic adds nothing.
constexpr RelicType kEnergyRelics[] = {
    RelicType::BIONICARM, RelicType::CURSEDCROWN, RelicType::CAFFEINEPILLS, RelicType::BROKENWAND,
    RelicType::GASOLINE,  RelicType::EYEPATCH,    RelicType::PURPLEPILL};

// The kinds that the stack sum, the distinct count and the removal treat as auras. GainRandomAura,
// ProcAllAuras and GainAllAuras spell out their own lists, so a new aura has to be added there as
// well.
constexpr T kAuras[] = {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA};

// Asks for the fight view first, so the death popup and the revival can call it without knowing
// whether a fight is on screen.
void SetHandVisible(bool visible) {
    if (FightView::Current().Exists()) FightView::Current().SetHandVisible(visible);
}

void ShowEnergy(int energy) {
    FightView::Current().UpdateEnergyEffect(energy);
}

}  // namespace

// The flag is set before the base Awake so that the base already runs with it, and the instance is
// published last.
void PlayerManager::Awake() {
    isPlayer = true;
    Character::Awake();
    instance = engine::Ref<PlayerManager>(this);
}

void PlayerManager::OnDestroy() {
    // Cleared only while it still points here: if a newer player has taken the place, the end of
    // the old one must not wipe it.
    if (instance.get() == this) instance = {};
}

// The order of the steps counts: base values first, then curses and relics, and health last,
// because the maximum is computed from all of them. The container references must be set before
// this runs, as new relics and curses are created into them.
void PlayerManager::Initialize() {
    ObserverManager& bus = ObserverManager::GetInstance();
    bus.AddObserver(ObserverManager::Key(Event::ENDOFENEMYTURN), END_OF_OPPONENT_TURN, &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::STARTOFCOMBAT), START_OF_COMBAT, &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::ENDOFCOMBAT), END_OF_COMBAT, &gameObject());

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
            GainCurse(static_cast<CurseType>(saved.curseType), saved.X);
    // Remembers which kinds came from the run, so that the kept relic below is not added a second
    // time.
    std::vector<int> restored;
    if (run.relicDataList)
        for (const RelicData& saved : *run.relicDataList) {
            GainRelic(static_cast<RelicType>(saved.relicType), saved.X);
            restored.push_back(saved.relicType);
        }
    // The kept kind is stored with the player data, not with the run. It is gained only if one is
    // set and the run's own list did not already bring it back.
    const int kept = Saves().playerData.timeCapsuleRelicType;
    if (kept != Stored(RelicType::NONE) &&
        std::find(restored.begin(), restored.end(), kept) == restored.end())
        GainRelic(static_cast<RelicType>(kept), -1);

    adShowing = false;
    // Clamped only now that relics count: with a base of 80 and CHERRY the maximum is 88, so a
    // saved 85 stays 85, where a clamp to the bare base would cut it to 80. The assignment also
    // overrides any change the read of the maximum made to current health.
    currentHealth = std::min(run.currentHp, GetMaxHealth());
    Character::Initialize(false);
}

// The relic is in the list before RelicGained is told, so a lookup made from there finds it.
// Nothing looks for duplicates: a second relic of one kind is appended, and GetRelicFromType keeps
// returning the earlier one.
void PlayerManager::GainRelic(RelicType relicType, int X) {
    engine::Ref<Relic> relic = Relic::CreateRelic(relicType, relicContainer.get(), X);
    relics.push_back(relic);
    Sound::Current().Play(Sound::BUFF);
    Relic::RelicGained(relicType);
}

// Ends in one of three ways: a NAZAR with X of at least 1 swallows the curse before any sound or
// change, a kind already held takes the new X through Regain, and only a new kind adds an entry.
// Curses gained here therefore have one live entry per kind.
void PlayerManager::GainCurse(CurseType curseType, int X) {
    if (Relic* nazar = GetRelicFromType(RelicType::NAZAR); nazar != nullptr && nazar->X >= 1) {
        // Its Proc flashes and spends the charge.
        nazar->Proc();
        return;
    }
    Sound::Current().Play(Sound::DEBUFF);
    if (Curse* held = GetCurseFromType(curseType)) {
        held->Regain(X);
        return;
    }
    curses.push_back(Curse::CreateCurse(curseType, curseContainer.get(), X));
}

// Entries whose reference has gone null are passed over, not removed, so the size of the list is
// no count of held relics.
Relic* PlayerManager::GetRelicFromType(RelicType type) const {
    for (const engine::Ref<Relic>& relic : relics)
        if (Relic* r = relic.get(); r != nullptr && r->type == type) return r;
    return nullptr;
}

Relic* PlayerManager::HeldRelic(RelicType type) {
    const PlayerManager* player = instance.get();
    return player ? player->GetRelicFromType(type) : nullptr;
}

Curse* PlayerManager::HeldCurse(CurseType type) {
    const PlayerManager* player = instance.get();
    return player ? player->GetCurseFromType(type) : nullptr;
}

Curse* PlayerManager::GetCurseFromType(CurseType type) const {
    for (const engine::Ref<Curse>& curse : curses)
        if (Curse* c = curse.get(); c != nullptr && c->type == type) return c;
    return nullptr;
}

// A multicast pays one soul shard and ignores energyCost; any other play pays energy. Both paths
// check before they take, so false means nothing was spent. With 3 energy a cost of 3 succeeds and
// leaves 0, and a cost of 4 fails.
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

// Sets the energy instead of adding to it, so neither a leftover nor a surplus carries over.
// Without a fight view the number still changes and only the display is skipped.
void PlayerManager::RefillEnergy() {
    currentEnergy = GetMaxEnergy();
    if (FightView::Current().Exists()) ShowEnergy(currentEnergy);
}

// There is no upper limit here: energy may exceed GetMaxEnergy until the next refill replaces it.
void PlayerManager::GainEnergy(int amount) {
    currentEnergy += amount;
    ShowEnergy(currentEnergy);
}

// A base of 3 with GASOLINE and EYEPATCH held gives 5.
int PlayerManager::GetMaxEnergy() const {
    int energy = baseMaxEnergy;
    for (const RelicType type : kEnergyRelics)
        if (GetRelicFromType(type) != nullptr) ++energy;
    return energy;
}

// Compares the fresh maximum with the last one read and lets current health follow. A rise from 80
// to 88 turns 50 health into 58; a fall from 88 to 80 cuts 84 to 80 but leaves 60 alone. On the
// first read previousMaxHealth is still 0, so the value is only recorded.
int PlayerManager::GetMaxHealth() const {
    int m = baseMaxHealth + combatMaxHealthModifier;
    if (GetRelicFromType(RelicType::RAVENSDIADEM) != nullptr) m += 7 * Curse::CurseStacks(curses);
    if (GetRelicFromType(RelicType::CHERRY) != nullptr) m += 8;
    if (m == previousMaxHealth) return m;
    // Reading the maximum keeps current health in step; the base reads it as a query.
    auto& self = const_cast<PlayerManager&>(*this);
    if (previousMaxHealth != 0 && previousMaxHealth < m)
        self.currentHealth = std::min(m, currentHealth + m - previousMaxHealth);
    else if (previousMaxHealth != 0 && previousMaxHealth > m && currentHealth > m)
        self.currentHealth = m;
    // Stored before the text is updated: a read of the maximum from inside that update then finds
    // no difference and returns at once, where it would otherwise adjust health again.
    previousMaxHealth = m;
    self.UpdateHealthText();
    return m;
}

// Drops the fight's maximum health modifier and keeps health in proportion. With a base of 80, a
// modifier of 20 and 50 health, the maximum goes from 100 to 80 and health becomes 50 * 80 / 100 =
// 40.
void PlayerManager::EndOfCombat() {
    // This read also settles a change nobody has read yet, so the old maximum and the health taken
    // below belong together.
    const int before = GetMaxHealth();
    combatMaxHealthModifier = 0;
    // Read before the new maximum: a rising maximum heals by the rise, and that heal must not be
    // rescaled a second time.
    const int health = currentHealth;
    // This read may itself move current health; the scaled value below replaces that. The product
    // is formed in long long so that it cannot overflow int, and the division rounds down: 33 of
    // 100 becomes 26 of 80.
    const int after = GetMaxHealth();
    // In integers: the float ratio times the maximum often lands just below the old health.
    if (before != after && before > 0)
        currentHealth = std::min(after, static_cast<int>(static_cast<long long>(health) * after / before));
}

// Adds up X over the held auras: MIGHTAURA at 2 and HOLYAURA at 3 give 5, where GetUniqueAuraCount
// gives 2.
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

// Walks the fixed kinds and not the status list itself, so removing one cannot disturb the
// iteration.
void PlayerManager::RemoveAllAuras() {
    for (const T aura : kAuras)
        if (CharacterBuffDebuff* status = GetBuffDebuffFromType(aura)) RemoveBuffDebuff(status);
}

// Four kinds can be drawn whether held or not; WISDOMAURA and ENERGYAURA join only while the
// player lacks them. The pool thus has four to six entries and is never empty.
void PlayerManager::GainRandomAura() {
    std::vector<T> candidates = {T::MIGHTAURA, T::AVENGERAURA, T::HOLYAURA, T::HEALAURA};
    if (!GetBuffDebuffFromType(T::WISDOMAURA)) candidates.push_back(T::WISDOMAURA);
    if (!GetBuffDebuffFromType(T::ENERGYAURA)) candidates.push_back(T::ENERGYAURA);
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("PlayerManager: a random aura needs the RandomManager");
    // The index relies on Range leaving out its upper bound: five candidates must give 0 to 4. The
    // order of the candidates decides which aura a given draw yields, so reordering them changes
    // the outcome of the same draw.
    const int pick =
        streams->Range(0, static_cast<int>(candidates.size()), RandomManager::RandomType::Combat);
    ApplyBuffDebuff(candidates[static_cast<size_t>(pick)], 1);
}

// Each aura is looked up just before it fires, so one that an earlier aura removed is skipped. The
// cast yields null both for a status not held and for one that is no Aura.
void PlayerManager::ProcAllAuras() {
    for (const T aura :
         {T::AVENGERAURA, T::ENERGYAURA, T::HEALAURA, T::HOLYAURA, T::MIGHTAURA, T::WISDOMAURA})
        if (auto* held = dynamic_cast<Aura*>(GetBuffDebuffFromType(aura))) held->Fire();
}

// Applies one of each kind in the listed order, including WISDOMAURA and ENERGYAURA when they are
// already held, unlike the random draw.
void PlayerManager::GainAllAuras() {
    for (const T aura :
         {T::AVENGERAURA, T::HOLYAURA, T::HEALAURA, T::WISDOMAURA, T::ENERGYAURA, T::MIGHTAURA})
        ApplyBuffDebuff(aura, 1);
}

int PlayerManager::GetDemonic() const {
    const CharacterBuffDebuff* demonic = GetBuffDebuffFromType(T::DEMONIC);
    return demonic ? demonic->X : 0;
}

// The copy is placed and handed its sprite before it is activated. Without a parent it goes on the
// player's canvas, not on the floating one, and without a template the result is null.
engine::GameObject* PlayerManager::StartProcEffect(const engine::SpritePtr& sprite, engine::Vec3 position,
                                                   engine::GameObject* parent) {
    const engine::GameObject* prefab = procEffectPrefab.get();
    if (prefab == nullptr) return nullptr;
    if (parent == nullptr) parent = canvas.get();
    engine::GameObject* flash = engine::Instantiate(*prefab, parent);
    flash->transform.SetPosition(position);
    if (auto* effect = flash->GetComponent<ProcEffect>()) effect->StartEffect(sprite);
    flash->SetActive(true);
    return flash;
}

namespace {
// Makes the copy for both floating words and floating numbers. Null means there was no template or
// no FloatingText on a child named "Text"; in the second case the copy still stays under the
// parent.
FloatingText* Float(const engine::GameObject* prefab, engine::GameObject* parent, engine::Vec3 position,
                    const std::string& str) {
    if (prefab == nullptr) return nullptr;
    // The canvas writes its scale into its transform when it is laid out; one that has not been
    // yet (nothing on it drawn or pressed) would place the copy as if unscaled.
    if (engine::Canvas* root = parent ? engine::UiSystem::RootCanvasOf(*parent) : nullptr) root->RootFrame();
    engine::GameObject* copy = engine::Instantiate(*prefab, parent);
    copy->transform.SetPosition(position);
    copy->SetActive(true);
    engine::GameObject* label = copy->Find("Text");
    auto* floating = label ? label->GetComponent<FloatingText>() : nullptr;
    if (floating) floating->SetText(str);
    return floating;
}
}  // namespace

// The sign chooses only the animation; the text is already set by Float, and a null result leaves
// nothing to animate.
void PlayerManager::ShowFloatingStatusText(const std::string& str, bool isPositive, engine::Vec3 position,
                                           engine::GameObject* parent) {
    if (parent == nullptr) parent = floatingCanvas ? floatingCanvas.get() : canvas.get();
    if (FloatingText* floating = Float(floatingStatusTextPrefab.get(), parent, position, str))
        floating->SetAnimation(isPositive ? "PositiveFloatingText" : "NegativeFloatingScene");
}

FloatingText* PlayerManager::ShowFloatingNumber(const std::string& str, engine::Vec3 position) {
    return Float(floatingText.get(), floatingCanvas ? floatingCanvas.get() : canvas.get(), position, str);
}

void PlayerManager::Die(float damage) {
    // Set first: the rest of a multi-hit attack and any queued heal must find the player dead.
    if (isDead) return;
    isDead = true;
    currentHealth = 0;
    UpdateHealthText();
    // Posted after the flag, the health and its text are settled, so observers find a dead player
    // at 0 health. The game over starts only after this call.
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONPLAYERDEATH, id), damage);
    if (MasterManager* master = MasterManager::instance.get()) master->StartGameOver();
}

// The player is not dead yet at this point: the damage is kept in deathDamage until OnDeathPressed
// hands it to Die.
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
    // The popup has set the time scale to 0, so the fade counts unscaled time and takes about a
    // second. Scaled time would not advance and the loop would never end.
    while (panel->alpha < 1) {
        co_await engine::NextFrame();
        // The panel may be destroyed while the routine waits, so the reference is asked again
        // before the raw pointer is used.
        if (!resurrectionPanel) co_return;
        panel->alpha += engine::Time::unscaledDeltaTime;
    }
    // The last step can overshoot, for example from 0.99 to 1.01.
    panel->alpha = 1;
}

// Ignored while the ad is up, so the offer cannot be declined underneath it. ResPopupClosed clears
// adShowing before it calls here, or its refusal would be ignored too.
void PlayerManager::OnDeathPressed() {
    if (adShowing) return;
    if (engine::CanvasGroup* panel = resurrectionPanel.get()) panel->gameObject().SetActive(false);
    // Undoes the popup's stop before Die, so that the game over does not begin with time standing
    // still.
    engine::Time::timeScale = 1;
    if (FightView::Current().IsRunning()) ApplyBuffDebuff(T::INVINCIBLE, 1);
    Die(static_cast<float>(deathDamage));
}

// The result is not used: when no ad is ready the popup stays open and the player can still give
// up.
void PlayerManager::OnResPressed() {
    ShowRewardedAdIfAvailable();
}

bool PlayerManager::ShowRewardedAdIfAvailable() {
    AdManager* ads = AdManager::instance.get();
    if (ads == nullptr || !ads->IsRewardedReady()) return false;
    // Set before the ad is requested, so that anything the request triggers at once already finds
    // it set.
    adShowing = true;
    ads->ShowRewarded(AdManager::RESURRECTION);
    return true;
}

// A reward that arrives after Die changes nothing. Otherwise the run is marked as revived, which
// ResPopupClosed reads to tell an earned reward from a closed ad; the time scale is also left for
// that method to restore.
void PlayerManager::RewardedAdResurrectionReward() {
    if (isDead) return;
    if (engine::CanvasGroup* panel = resurrectionPanel.get()) panel->gameObject().SetActive(false);
    Saves().gameData.isResurrected = true;
    // A share of the base maximum without relics or fight modifiers, with the fraction dropped: a
    // base of 80 heals 26.
    Heal(static_cast<int>(baseMaxHealth * 0.33f));
    SetHandVisible(true);
    if (FightView::Current().IsEnemyTurn()) ApplyBuffDebuff(T::INVINCIBLE, 1);
}

// An ad closed with no revival recorded counts as giving up. The reward therefore has to be
// handled before the close, or the player would die despite it.
void PlayerManager::ResPopupClosed() {
    adShowing = false;
    engine::Time::timeScale = 1;
    if (!Saves().gameData.isResurrected) OnDeathPressed();
}

void PlayerManager::UpdateTutorialShinePosition(engine::Vec3 pos) {
    if (engine::CanvasGroup* shine = tutorialShine.get()) shine->transform().SetPosition(pos);
}

engine::GameObject* PlayerManager::FirstStatusObject() const {
    const CharacterBuffDebuff* first = buffDebuffs.empty() ? nullptr : buffDebuffs.front().get();
    return first ? &first->gameObject() : nullptr;
}

void PlayerManager::OpenSettingsWindow() {
    if (engine::GameObject* window = settingsWindow.get()) window->SetActive(true);
}

void PlayerManager::CloseSettingsWindow() {
    if (engine::GameObject* window = settingsWindow.get()) window->SetActive(false);
}

void PlayerManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

void PlayerManager::Update() {
    Character::Update();
    // The label follows goldAmount by polling, so code that changes the gold need not know about
    // it. The text is assigned only when it differs.
    if (engine::Text* gold = goldText.get()) {
        const std::string shown = std::to_string(goldAmount);
        if (gold->text != shown) gold->text = shown;
    }
    UpdateTutorialShine();
}

void PlayerManager::UpdateTutorialShine() {
    engine::CanvasGroup* shine = tutorialShine.get();
    if (shine == nullptr) return;
    const float step = engine::Time::deltaTime;
    const float gap = tutorialShineTargetAlpha - shine->alpha;
    // Moves by one unit of alpha per second of scaled time and lands exactly on the target: from
    // 0.95 with a step of 0.1 it becomes 1, not 1.05. The comparison with 0 below depends on this
    // exact landing.
    shine->alpha = std::abs(gap) <= step ? tutorialShineTargetAlpha : shine->alpha + (gap > 0 ? step : -step);
    engine::GameObject& object = shine->gameObject();
    if (object.activeSelf() && shine->alpha == 0 && tutorialShineTargetAlpha == 0)
        object.SetActive(false);
    else if (!object.activeSelf() && tutorialShineTargetAlpha > 0)
        object.SetActive(true);
}

void PlayerManager::LateUpdate() {
    FitStatusIcons();
    UpdateZoomPanel();
}

// Runs each frame and supplies only what is missing, so a status can join the area at any time
// without being registered here. Box and handler are added once per icon.
void PlayerManager::FitStatusIcons() {
    engine::GameObject* area = buffDebuffContainer.get();
    if (area == nullptr || area->GetComponent<engine::RectTransform>() == nullptr) return;
    // Power and Toughness join the status area so that the grid lays them out with the rest.
    for (engine::Component* counter :
         {static_cast<engine::Component*>(power.get()), static_cast<engine::Component*>(toughness.get())})
        if (counter != nullptr && counter->gameObject().parent() != area)
            counter->gameObject().SetParent(area);
    // A status icon without a box of its own would fill the whole area; each icon opens the
    // inspect panel around itself when pressed.
    for (const auto& child : area->children()) {
        if (child->GetComponent<engine::RectTransform>() == nullptr)
            child->AddComponent<engine::RectTransform>()->sizeDelta = {kStatusIcon, kStatusIcon};
        if (child->GetComponent<engine::PointerHandler>() == nullptr)
            child->AddComponent<engine::PointerHandler>()->onPointerDown =
                [status = engine::Ref<CharacterBuffDebuff>(child->GetComponent<CharacterBuffDebuff>())] {
                    // Power and Toughness have press methods of their own and are tried before the
                    // general case. The handler holds a reference, so once the status is gone the
                    // three tests fail and the press does nothing.
                    if (auto* power = dynamic_cast<Power*>(status.get()))
                        power->OnPowerBuffDebuffPressed();
                    else if (auto* toughness = dynamic_cast<Toughness*>(status.get()))
                        toughness->OnToughnessBuffDebuffPressed();
                    else if (status)
                        status->OnBuffDebuffPressed();
                };
    }
}

// The panel shows while the button is held on a relic or curse. It is filled only when it is
// hidden or the hovered object differs from the previous one, with a relic tested before a curse,
// and it is hidden once the button is up.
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
            // When the hovered references become null during a hold, the previous ones follow and
            // the panel keeps its last content; returning to the same relic then fills it anew.
            previousRelic = hoveredRelic;
            previousCurse = hoveredCurse;
        }
    } else if (panel != nullptr && panel->activeSelf()) {
        panel->SetActive(false);
    }
    // Forgotten only after the panel was handled, so that a later press elsewhere does not reopen
    // the last relic or curse.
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
    if (FightView::Current().Exists()) FightView::Current().HideStatusZoomPanel();
    // Recorded so that the check in UpdateZoomPanel finds nothing new on the next frame and does
    // not fill the panel again.
    previousRelic = hoveredRelic;
    previousCurse = hoveredCurse;
}

// Event, rest and shop do not touch the relic and curse bars, so these stay as the previous state
// left them: hidden after the map, shown after a state that takes the default branch.
void PlayerManager::ApplyInterfaceRule(int state) {
    using S = MasterManager::State;
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool visible) {
        if (engine::GameObject* o = object.get()) o->SetActive(visible);
    };
    // Hides through the canvas group and leaves the bar objects active. Raycasts are switched off
    // along with the alpha, as an invisible icon would otherwise still take presses.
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

// Starts from a copy of the base table, so the names Character knows keep working, and is built
// once on first use. The fight's start and end handlers that Initialize registers by name are
// matched to methods here.
const engine::MethodTable& PlayerManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Character::Methods())
            .Add(START_OF_COMBAT, &PlayerManager::StartOfCombat)
            .Add(END_OF_COMBAT, &PlayerManager::EndOfCombat)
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
