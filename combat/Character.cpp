/*
 * Runs a combatant's damage, healing, armor and overheal, and keeps the health display in step. A
 * hit enters at TakeDamage, is adjusted by CalculateDamageTaken, then passes through armor,
 * overheal and LoseHealth; at 0 health SaveFromDeath looks for a rescue before Die. The gain, loss
 * and reset methods change the stored amount first and then call the Update methods, which read it
 * back. Outcomes are posted on the bus under keys that mostly carry this combatant's id, so
 * Initialize must assign the id before listeners can tell combatants apart.
 */
#include "combat/Character.hpp"

#include <algorithm>
#include <cctype>

#include "combat/EffectQueue.hpp"
#include "combat/FloatingText.hpp"
#include "combat/PlayerManager.hpp"
#include "core/Achievements.hpp"
#include "core/AdManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;

void Post(const std::string& key, const engine::Value& data) {
    ObserverManager::GetInstance().PostMessage(key, data);
}

constexpr engine::Color kArmorTextColor{0.68235296f, 0.6313726f, 0.5647059f};
constexpr engine::Color kEnemyGainTint{0.3529412f, 0.83137256f, 1};
constexpr engine::Color kArmorBarTint{0.2509804f, 0.58431375f, 0.7058824f, 0.6862745f};
constexpr engine::Color kOverhealBarTint{0.007843138f, 0.6627451f, 0, 0.6862745f};
constexpr engine::Color kPlainBarTint{0.5294118f, 0, 0, 0.6862745f};

constexpr BuffDebuffType kAuras[] = {BuffDebuffType::HEALAURA,   BuffDebuffType::AVENGERAURA,
                                     BuffDebuffType::WISDOMAURA, BuffDebuffType::MIGHTAURA,
                                     BuffDebuffType::HOLYAURA,   BuffDebuffType::ENERGYAURA};

void PlaySound(std::string_view sound) {
    Sound::Current().Play(sound);
}

// The once-per-run revival needs a run that has not used it and a ready advertisement.
bool RevivalAvailable() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    const AdManager* ads = AdManager::instance.get();
    // A missing save manager counts as a revival not yet used, while a missing ad manager rules
    // the offer out.
    return !(saves && saves->gameData.isResurrected) && ads && ads->IsRewardedReady();
}

// Rounds halves up, so 2.5 gives 3. It expects a value of 0 or more, because the cast truncates
// towards zero.
int Rounded(float value) {
    return static_cast<int>(value + 0.5f);
}

// A counter object for one of the two kinds kept outside the list: the kind's template when
// the content has one, else a bare component.
template <class Kind>
Kind* MakeCounter(engine::GameObject& owner, BuffDebuffType type) {
    if (const engine::GameObject* tmpl = StatusTemplates::Get(type)) {
        engine::GameObject* copy = engine::Instantiate(*tmpl, &owner);
        if (Kind* kind = copy->GetComponent<Kind>()) return kind;
        // A template without the wanted component is no use here, so its copy is removed and the
        // bare object below takes its place.
        engine::Destroy(copy);
    }
    engine::GameObject* object =
        engine::GameObject::Create(std::string(buffDebuffTypeNames.MemberName(type)), &owner);
    return object->AddComponent<Kind>();
}

}  // namespace

void Character::Awake() {
    combatMaxHealthModifier = 0;
    if (!power) power = MakeCounter<Power>(gameObject(), BuffDebuffType::POWER);
    // The owner link is set before the text refresh, so the counter already knows its character
    // when it draws.
    power->character = this;
    power->UpdateText();
    // Unlike power, toughness is optional: it is linked when present and never created here.
    if (toughness) {
        toughness->character = this;
        toughness->UpdateText();
    }
    if (armorText) armorText->color = kArmorTextColor;
}

void Character::Update() {
    UpdateHealthBar();
    // The glow that OnHover switches on lasts until the left button is released.
    if (engine::Input::GetMouseButtonUp(0)) isGlowing = false;
}

void Character::Initialize(bool /*decideNextIntention*/) {
    ++idCounter;
    // The id comes first because UpdateArmor posts under a key built from it.
    id = idCounter;
    UpdateArmor(0);
    UpdateOverheal(0);
    UpdateHealthText();
    if (!isPlayer && nameText) {
        std::string upper = creatureName;
        // The character is taken as unsigned because toupper is undefined for negative values,
        // which bytes above 127 can be.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        nameText->text = upper;
    }
}

// Losses of maximum health during a fight go into the modifier, so baseMaxHealth stays untouched
// and Awake can clear them.
int Character::GetMaxHealth() const {
    return baseMaxHealth + combatMaxHealthModifier;
}

// The order matters: the enemy's bonus is added before EXPOSED multiplies, and CRIPPLED is taken
// off last. For example, 10 damage with a bonus of 1.6 becomes 12, EXPOSED makes it 18, and
// CRIPPLED 4 over three repeats takes 1, leaving 17.
int Character::CalculateDamageTaken(int damage, Character* character, bool isDirect) {
    const float bonus = character && !character->isPlayer ? character->AdditionalDamage() : 0.0f;
    damage += Rounded(bonus);
    if (isDirect && Holds(BuffDebuffType::EXPOSED)) damage = static_cast<int>(damage * 1.5f);
    if (character && !character->isPlayer) {
        if (const CharacterBuffDebuff* crippled =
                character->GetBuffDebuffFromType(BuffDebuffType::CRIPPLED)) {
            // CRIPPLED weakens the attack as a whole, so its X is spread over the repeats: 7 over
            // three hits takes 2 from each instead of 7 from each.
            const int repeats = character->NextAttackRepeatAmount();
            damage -= repeats <= 1 ? crippled->X : Rounded(static_cast<float>(crippled->X) / repeats);
        }
    }
    // A negative result would add armor when LoseArmor subtracts it.
    return std::max(0, damage);
}

void Character::TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated) {
    // Leaves before anything is posted, so listeners never hear of a hit on an invincible
    // combatant.
    if (Holds(BuffDebuffType::INVINCIBLE)) return;
    // damageCalculated means the caller has already applied the modifiers; running them again
    // would count bonuses and EXPOSED twice.
    if (isDirect && !damageCalculated) damage = CalculateDamageTaken(damage, character, true);
    // Achievements count the adjusted damage before armor and overheal absorb any of it.
    if (isDirect && !isPlayer) {
        Achievements::Current().CheckProgress(Achievements::SINGLE_DAMAGE_EVENT, damage);
        Achievements::Current().ReportProgress(Achievements::DAMAGE_EVENT, damage);
    }
    // ENDURE turns the whole hit into PAIN stacks. Armor, overheal and health stay as they are,
    // and no damage event or THORN follows.
    if (isDirect && isPlayer && FightView::Current().Exists() && Holds(BuffDebuffType::ENDURE)) {
        ApplyBuffDebuff(BuffDebuffType::PAIN, damage);
        return;
    }
    // Each layer returns what it could not absorb: 12 damage against 5 armor and 4 overheal leaves
    // 7, then 3 for health.
    int rest = LoseArmor(damage);
    if (currentOverheal >= 1) rest = LoseOverheal(rest);
    if (rest >= 1) {
        LoseHealth(rest, character, isDirect, false);
    } else if (isPlayer && character != this) {
        FightView::Current().PlayTakeShieldDamageAnimation();
    }
    // Indirect damage stops here, so it posts no direct-damage events and does not set off THORN.
    if (!isDirect) return;
    // Posted even for a fully absorbed hit, with 0. The value is what got past armor and overheal,
    // so GLASSSHIELD's reduction inside LoseHealth does not show in it.
    Post(ObserverManager::Key(Event::DIRECTDAMAGETAKEN, id), rest);
    Post(ObserverManager::Key(Event::DIRECTDAMAGETAKEN), this);
    if (character) Post(ObserverManager::Key(Event::DIRECTDAMAGEGIVEN, character->id), rest);
    // THORN answers even when the hit did no health damage, with a single DAMAGE effect worth its
    // stacks handed to the EffectQueue with the striker as target.
    if (CharacterBuffDebuff* thorn = GetBuffDebuffFromType(BuffDebuffType::THORN)) {
        auto effect = std::make_shared<CardEffect>();
        effect->targetType = CardEffect::TargetType::PICKEDTARGET;
        effect->effectType = CardEffect::EffectType::DAMAGE;
        effect->value = std::to_string(thorn->X);
        effect->repeatAmount = 1;
        EffectQueue::Current().ResolveEffects({effect}, character, nullptr, true, thorn,
                                              CharacterBuffDebuff::PROC, false, false);
    }
}

void Character::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    if (isDead) return;
    PlaySound(Sound::DAMAGE);
    // A linked loss is shared by the enemies holding LIFELINK. isLifeLink marks the nested calls
    // so that a share is not split again without end.
    if (Holds(BuffDebuffType::LIFELINK) && !isLifeLink) {
        std::vector<Character*> linked;
        for (const engine::Ref<Character>& enemy : FightView::Current().Enemies())
            if (enemy && enemy->Holds(BuffDebuffType::LIFELINK)) linked.push_back(enemy.get());
        if (linked.empty()) return;
        // Whole-number division drops the remainder, so 10 over three enemies costs 3 each. The
        // minimum of 1 keeps a small loss from vanishing: 2 over three still costs 1 each.
        const int share = std::max(1, damage / static_cast<int>(linked.size()));
        Character* player = PlayerManager::instance.get();
        // Shares are credited to the player. Only the enemy actually struck keeps the direct flag,
        // so the others post no direct health-damage events.
        for (Character* enemy : linked)
            enemy->LoseHealth(share, player, isDirect && enemy == this, true);
        return;
    }
    if (isPlayer && isDirect) {
        if (character && character != this) FightView::Current().PlayTakeDamageAnimation();
        // Looks at what is left after armor and overheal: a direct loss of 5 becomes 1, while 6
        // goes through whole.
        if (Relic* glassShield = PlayerManager::HeldRelic(RelicType::GLASSSHIELD);
            glassShield && damage <= 5) {
            glassShield->Proc();
            damage = 1;
        }
    }
    currentHealth -= damage;
    if (currentHealth <= 0) {
        // Health is set to 0 before the rescue, so a heal in SaveFromDeath starts from 0 and not
        // from a negative number.
        currentHealth = 0;
        SaveFromDeath(static_cast<float>(damage));
    }
    // Sent after any rescue, so listeners see the resulting health. The amount is not cut to the
    // health that was left: 12 damage at 5 health posts 12.
    Post(ObserverManager::Key(Event::HPDAMAGETAKEN, id), damage);
    if (isDirect) {
        Post(ObserverManager::Key(Event::DIRECTHPDAMAGETAKEN, id), damage);
        if (character) Post(ObserverManager::Key(Event::DIRECTHPDAMAGEGIVEN, character->id), damage);
    }
    UpdateHealthText();
}

// Enemies die at once. For the player the rescues are tried in a fixed order and the first that
// applies ends the search, so a later one is not spent needlessly.
void Character::SaveFromDeath(float damage) {
    if (!isPlayer) {
        Die(damage);
        return;
    }
    CharacterBuffDebuff* intervention = GetBuffDebuffFromType(BuffDebuffType::DIVINEINTERVENTION);
    const bool allAuras = std::all_of(std::begin(kAuras), std::end(kAuras),
                                      [this](BuffDebuffType aura) { return Holds(aura); });
    // The status alone does not rescue; all six auras in kAuras must be held at the same moment.
    if (intervention && allAuras) {
        intervention->Proc();
        return;
    }
    if (Relic* seaStar = PlayerManager::HeldRelic(RelicType::SEASTAR); seaStar && seaStar->X != 0) {
        // A third of the base maximum, before fight modifiers: 80 gives 26. It passes through
        // Heal, so a held NECROTIC curse lowers it to 19.
        Heal(static_cast<int>(baseMaxHealth * 0.33f));
        // During the enemy turn the remaining blows could kill the player straight after the
        // rescue; INVINCIBLE makes TakeDamage ignore them.
        if (FightView::Current().IsEnemyTurn()) ApplyBuffDebuff(BuffDebuffType::INVINCIBLE, 1);
        seaStar->Proc();
        return;
    }
    if (RevivalAvailable()) {
        OfferRevival(damage);
        return;
    }
    Die(damage);
}

void Character::Heal(int healAmount) {
    if (isDead) return;
    PlaySound(Sound::HEAL);
    if (isPlayer) {
        // The curse cuts the heal before the overflow is measured, so it lowers overheal as well.
        // The result is truncated: 10 becomes 7.
        if (Curse* necrotic = PlayerManager::HeldCurse(CurseType::NECROTIC)) {
            necrotic->Proc();
            healAmount = static_cast<int>(healAmount * 0.75f);
        }
        // Must run before currentHealth changes. At 75 of 80, a heal of 10 gives 5 overheal and
        // fills health to 80.
        if (PlayerManager::HeldRelic(RelicType::HOLYSYMBOL) && currentHealth + healAmount > GetMaxHealth())
            GainOverheal(currentHealth + healAmount - GetMaxHealth());
    } else if (PlayerManager* player = PlayerManager::instance.get()) {
        engine::Vec3 at = transform().position();
        at.x += effectOffset.x + floatingTextOffset.x;
        at.y += floatingTextOffset.y + 2 * effectOffset.y + 1;
        if (FloatingText* floating = player->ShowFloatingNumber(std::to_string(healAmount), at))
            floating->RandomizeHealText();
    }
    // Never downward: after a loss of maximum health the current health may sit above it.
    currentHealth = std::max(currentHealth, std::min(GetMaxHealth(), currentHealth + healAmount));
    UpdateHealthText();
    // Posted for every heal that reaches this point, even when health was already full.
    Post(ObserverManager::Key(Event::ONHEALGAINED, id), this);
}

void Character::GainArmor(int amount) {
    currentArmor += amount;
    if (isPlayer) FightView::Current().AddTotalArmorUsed(amount);
    // The cap applies to the stored armor, not to the totals reported: a gain of 10 at 996 stores
    // 999 but counts as 10.
    if (currentArmor >= 1000) currentArmor = MAX_ARMOR;
    PlaySound(Sound::ARMOR_GAIN);
    if (PlayerManager* player = PlayerManager::instance.get(); armorImage && player)
        player->StartProcEffect(armorImage->sprite, armorImage->transform().position(),
                                &armorImage->gameObject());
    if (isPlayer) {
        Achievements::Current().ReportProgress(Achievements::ARMOR_EVENT, amount);
        Post(ObserverManager::Key(Event::ONARMORGAINED), amount);
    }
    UpdateArmor(amount);
}

// Returns the damage that armor did not absorb: 12 against 5 returns 7. Damage exactly equal to
// the armor returns 0 and counts as a full block.
int Character::LoseArmor(int amount) {
    currentArmor -= amount;
    if (currentArmor < 0) {
        const int excess = -currentArmor;
        currentArmor = 0;
        UpdateArmor(0);
        return excess;
    }
    ++fullyBlockedAttackCount;
    PlaySound(Sound::ARMOR_DAMAGE);
    UpdateArmor(amount);
    return 0;
}

void Character::GainOverheal(int amount) {
    currentOverheal += amount;
    // The status is applied before UpdateOverheal so that the refresh can find it and set its X to
    // the capped total.
    ApplyBuffDebuff(BuffDebuffType::OVERHEAL, amount);
    if (currentOverheal >= 1000) currentOverheal = MAX_ARMOR;
    PlaySound(Sound::OVERHEAL_GAIN);
    if (isPlayer) Post(ObserverManager::Key(Event::ONOVERHEALGAINED), amount);
    UpdateOverheal(amount);
}

int Character::LoseOverheal(int amount) {
    // A hit that armor took whole takes no overheal; refreshing with 0 would read as "overheal
    // gone" and strip the OVERHEAL status while the overheal still absorbs.
    if (amount == 0) {
        PlaySound(Sound::OVERHEAL_DAMAGE);
        return 0;
    }
    currentOverheal -= amount;
    // Unlike in LoseArmor, an exact hit belongs here: 4 damage against 4 overheal returns 0, and
    // the refresh with 0 removes the OVERHEAL status.
    if (currentOverheal <= 0) {
        const int excess = -currentOverheal;
        currentOverheal = 0;
        UpdateOverheal(0);
        return excess;
    }
    PlaySound(Sound::OVERHEAL_DAMAGE);
    UpdateOverheal(amount);
    return 0;
}

void Character::EndOfOpponentTurn() {
    // The checks also keep HOARDER and PRESERVATION from firing when there is nothing to preserve.
    if (currentArmor > 0) ResetArmor();
    if (currentOverheal > 0) ResetOverheal();
}

void Character::ResetArmor() {
    if (isPlayer) {
        // HOARDER keeps all the armor and is tested before POLISHEDARMOR, which keeps only half.
        // Enemies have neither exception.
        if (CharacterBuffDebuff* hoarder = GetBuffDebuffFromType(BuffDebuffType::HOARDER)) {
            hoarder->Proc();
            return;
        }
        if (PlayerManager::HeldRelic(RelicType::POLISHEDARMOR)) {
            currentArmor /= 2;
            UpdateArmor(currentArmor / 2);
            return;
        }
    }
    HardResetArmor();
}

void Character::ResetOverheal() {
    if (isPlayer) {
        if (CharacterBuffDebuff* preservation = GetBuffDebuffFromType(BuffDebuffType::PRESERVATION)) {
            preservation->Proc();
            return;
        }
    }
    HardResetOverheal();
}

void Character::HardResetArmor() {
    currentArmor = 0;
    UpdateArmor(0);
}

void Character::HardResetOverheal() {
    currentOverheal = 0;
    UpdateOverheal(0);
    // Repeated here because UpdateOverheal returns before its own text refresh when there is no
    // overheal icon, and the text includes overheal.
    UpdateHealthText();
}

int Character::LoseGold(int amount) {
    // Takes no more than is held: asking 50 of 30 returns 30, and a negative request takes
    // nothing. goldAmount must not be below 0, or the clamp's bounds would cross.
    const int taken = std::clamp(amount, 0, goldAmount);
    goldAmount -= taken;
    return taken;
}

int Character::GetUniqueDebuffCount() const {
    int count = 0;
    for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs)
        if (status && status->IsDebuff()) ++count;
    // power lives outside the list, so it needs its own check.
    if (power && power->IsDebuff()) ++count;
    return count;
}

int Character::GetTotalDebuffCount() const {
    int total = 0;
    for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs)
        if (status && status->IsDebuff()) total += std::abs(status->X);
    return total;
}

void Character::OnHover(bool showOutline) {
    FightView::Current().HoverCharacter(*this);
    if (showOutline) isGlowing = true;
}

void Character::UpdateHealthBar() {
    const int maxHealth = GetMaxHealth();
    // Without a maximum the ratio below would divide by zero.
    if (maxHealth == 0 || !healthBarFill) return;
    const float target = static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
    float fill = healthBarFill->fillAmount;
    if (fill == target) return;
    const float dt = engine::Time::deltaTime;
    // Moves by a share of the gap, then by a small fixed step. The share alone would only creep
    // closer; the step lets the bar land exactly on the target and end the work. With a frame of
    // 0.02 seconds, a bar at 1.0 heading for 0.5 goes to 0.97 and then to about 0.9687.
    fill = fill + (target - fill) * std::clamp(dt * 3, 0.0f, 1.0f);
    const float step = dt / 15;
    fill = std::abs(target - fill) <= step ? target : fill + (target > fill ? step : -step);
    healthBarFill->fillAmount = fill;
    UpdateHealthText();
}

// Overheal is added to the first number, so 80 health with 5 overheal reads "85 / 80".
void Character::UpdateHealthText() {
    if (healthBarText)
        healthBarText->text =
            std::to_string(currentHealth + currentOverheal) + " / " + std::to_string(GetMaxHealth());
}

// The amount only selects the tint and is passed to listeners; the number shown comes from
// currentArmor, which callers must set first. The event goes out before the widget check, so a
// combatant without an armor icon still announces changes.
void Character::UpdateArmor(int amount) {
    Post(ObserverManager::Key(Event::ONARMORUPDATED, id), amount);
    if (!armorText || !armorImage) return;
    armorText->text = std::to_string(currentArmor);
    armorImage->gameObject().SetActive(currentArmor != 0);
    if (amount > 0) {
        if (!isPlayer) armorImage->color = kEnemyGainTint;
        if (healthBarFill) healthBarFill->color = kArmorBarTint;
    } else {
        armorImage->color = engine::Color::White();
        if (healthBarFill) healthBarFill->color = kPlainBarTint;
    }
}

// An amount of 0 or less means the overheal is gone and removes the status; a positive one copies
// currentOverheal into it. Pass 0 only when nothing is left.
void Character::UpdateOverheal(int amount) {
    // The status follows the amount even on a combatant that shows no overheal icon.
    if (amount <= 0) {
        RemoveBuffDebuff(GetBuffDebuffFromType(BuffDebuffType::OVERHEAL));
    } else if (CharacterBuffDebuff* overheal = GetBuffDebuffFromType(BuffDebuffType::OVERHEAL)) {
        overheal->X = currentOverheal;
    }
    if (!overhealImage) return;
    overhealImage->gameObject().SetActive(currentOverheal != 0);
    if (amount <= 0) {
        overhealImage->color = engine::Color::White();
        if (healthBarFill) healthBarFill->color = kPlainBarTint;
    } else {
        if (!isPlayer) overhealImage->color = kEnemyGainTint;
        if (healthBarFill) healthBarFill->color = kOverhealBarTint;
    }
    UpdateHealthText();
}

// These names are how callers holding only a string reach the methods, so renaming an entry breaks
// them. The table starts from the component's own entries and is built once.
const engine::MethodTable& Character::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(engine::Component::Methods())
                                                 .Add(END_OF_OPPONENT_TURN, &Character::EndOfOpponentTurn)
                                                 .Add("UpdateIntention", &Character::UpdateIntention)
                                                 .Add("ApplyExposeEffect", &Character::ApplyExposeEffect)
                                                 .Add("RefillHealth", &Character::RefillHealth)
                                                 .Add("OnHover", &Character::OnHover);
    return table;
}

}  // namespace mb
