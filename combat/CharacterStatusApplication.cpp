// Status application on Character: creating, stacking, blocking and removing statuses, and the
// events each step announces.
#include <algorithm>

#include "combat/Character.hpp"
#include "combat/PlayerManager.hpp"
#include "core/Achievements.hpp"
#include "core/FightView.hpp"
#include "core/LanguageManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using T = BuffDebuffType;

void Post(const std::string& key, const engine::Value& data) {
    ObserverManager::GetInstance().PostMessage(key, data);
}

// An application counts as a debuff when the kind's flag differs from the sign of the amount:
// POWER -2 does, a negative amount of a debuff does not.
bool CountsAsDebuff(bool isDebuffKind, int amount) {
    // An amount of 0 is not negative, so it counts the way its kind does.
    return isDebuffKind != (amount < 0);
}

// A plain range test: it relies on the aura kinds standing together in BuffDebuffType, from
// HEALAURA to ENERGYAURA. A kind inserted between them would count as an aura and post
// ONAURAGAINED.
bool IsAura(T type) {
    return type >= T::HEALAURA && type <= T::ENERGYAURA;
}

bool PlayerHoldsCatalyst() {
    const Character* player = PlayerManager::instance.get();
    return player && player->GetBuffDebuffFromType(T::CATALYST);
}

void PlayApplySound(bool countsAsDebuff) {
    Sound::Current().Play(countsAsDebuff ? Sound::DEBUFF : Sound::BUFF);
}

// The keyword texts of the two counters, when a language is loaded.
void RefreshCounterTexts(CharacterBuffDebuff& counter, std::string_view keyword) {
    // Without a loaded language, or for a keyword it lacks, the counter keeps the name and
    // description it already has.
    const LanguageManager* language = LanguageManager::instance.get();
    if (!language) return;
    if (auto it = language->keywordTitles.find(keyword); it != language->keywordTitles.end())
        counter.name = it->second;
    if (auto it = language->keywordDescriptions.find(keyword); it != language->keywordDescriptions.end())
        counter.description = it->second;
}

}  // namespace

// Looks for a status of this kind, then takes one of three ways: AddNewBuffDebuff creates it, a
// BARRIER absorbs the application, or the amount is added to the existing status. A dead combatant
// takes nothing.
void Character::ApplyBuffDebuff(BuffDebuffType buffDebuffType, int amount) {
    const T type = buffDebuffType;
    const FightView& fight = FightView::Current();
    // Doubled before anything else, so the stored stacks and the posted amounts agree: a gain of 3
    // is kept and announced as 6.
    if (type == T::SACRIFICE && fight.Exists() && fight.IsBalanced()) amount *= 2;
    if (isDead) return;
    if (isPlayer) {
        // Each pair ties a status to the relic that stops it. The return comes before any lookup,
        // so a stopped status leaves no stack, event or sound, only the relic's Proc.
        for (const auto& [immune, relic] :
             {std::pair{T::EXPOSED, RelicType::SPINACH}, std::pair{T::FEEBLE, RelicType::MAGICMUSHROOM}}) {
            if (Relic* held = type == immune ? PlayerManager::HeldRelic(relic) : nullptr) {
                held->Proc();
                return;
            }
        }
    }

    CharacterBuffDebuff* object = nullptr;
    CharacterBuffDebuff* barrier = nullptr;
    if (type == T::POWER) {
        if (amount >= 1 && isPlayer)
            Achievements::Current().ReportProgress(Achievements::POWER_EVENT, amount);
        // The counters are reached through their own members, not the list. The search below is
        // skipped for them, so barrier stays null and a negative amount is not absorbed.
        object = power.get();
    } else if (type == T::TOUGHNESS && toughness) {
        object = toughness.get();
    } else {
        // One pass finds both the status and a BARRIER. It may stop early once the status is found
        // and either the amount is no debuff or the barrier is known too. While the status is
        // missing it runs to the end, because AddNewBuffDebuff needs to know about the barrier.
        for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs) {
            if (!status) continue;
            if (status->type == T::BARRIER) barrier = status.get();
            if (!object && status->type == type) object = status.get();
            if (object && (!CountsAsDebuff(object->isDebuff, amount) || barrier)) break;
        }
    }

    // Null unless FEEBLE lands on an enemy. The nested EXPOSED calls below therefore find no belt,
    // and the recursion ends after one level.
    Relic* const blackBelt =
        type == T::FEEBLE && !isPlayer ? PlayerManager::HeldRelic(RelicType::BLACKBELT) : nullptr;
    if (!object) {
        object = AddNewBuffDebuff(type, amount, barrier);
        if (blackBelt) {
            ApplyBuffDebuff(T::EXPOSED, 1);
            blackBelt->Proc();
        }
    } else if (const bool debuff = CountsAsDebuff(object->isDebuff, amount); debuff && barrier) {
        // The barrier is decreased once whatever the amount, and the whole application is dropped:
        // the existing status keeps its stacks.
        barrier->ShowEffect();
        barrier->DecreaseAndRemoveIfZero();
    } else {
        if (blackBelt) {
            ApplyBuffDebuff(T::EXPOSED, 1);
            blackBelt->Proc();
        }
        // Comes after the barrier check, so an absorbed debuff gets no bonus. The events below
        // carry the raised amount: a debuff kind applied with 3 is stacked and reported as 4.
        if (debuff && !isPlayer && PlayerHoldsCatalyst()) amount += 1;
        object->AddAmount(amount);

        if (object->isDebuff)
            Post(ObserverManager::Key(Event::ONDEBUFFAPPLIED), this);
        else if (isPlayer && type != T::OVERHEAL)
            Post(ObserverManager::Key(Event::ONBUFFGAINED), this);
        if (type == T::CRIPPLED) Post(ObserverManager::Key(Event::ONCRIPPLEDAPPLIED), this);
        if (type == T::DISEASE) {
            if (!isPlayer) Post(ObserverManager::Key(Event::ONDISEASEAPPLIED), amount);
        } else if (object->IsDebuff() && !isPlayer) {
            Post(ObserverManager::Key(Event::ONNONDISEASEDEBUFFAPPLIED), this);
        }
        if (IsAura(type)) Post(ObserverManager::Key(Event::ONAURAGAINED), amount);
        // The sign separates gaining from consuming: 5 posts ONSACRIFICEGAINED, -5 posts
        // ONSACRIFICECONSUMED, and 0 posts neither.
        if (type == T::SACRIFICE && amount >= 1) Post(ObserverManager::Key(Event::ONSACRIFICEGAINED), amount);
        if (type == T::SACRIFICE && amount <= -1)
            Post(ObserverManager::Key(Event::ONSACRIFICECONSUMED), amount);
        if (type == T::PAIN && amount >= 1) Post(ObserverManager::Key(Event::ONPAINGAINED, id), amount);
        if (type == T::HOLYPOWER) Post(ObserverManager::Key(Event::ONHOLYPOWERGAINED, id), amount);

        // object is not null in this branch, so a match also proves that the counter exists before
        // it is dereferenced.
        if (object == power.get()) {
            RefreshCounterTexts(*object, "power");
            power->UpdateText();
        } else if (object == toughness.get()) {
            RefreshCounterTexts(*object, "toughness");
            toughness->UpdateText();
        }
        PlayApplySound(debuff);
        object->ShowEffect();
    }
    // object is null here when a barrier absorbed a new status; then there is no value to
    // announce.
    if (object) PostUpdateEvents(*object);
}

// Returns the new status, or null when the barrier absorbed it. The caller must have searched the
// list first, since nothing here checks for an existing status of the kind.
CharacterBuffDebuff* Character::AddNewBuffDebuff(BuffDebuffType buffDebuffType, int amount,
                                                 CharacterBuffDebuff* barrier) {
    const T type = buffDebuffType;
    const engine::GameObject& tmpl = StatusTemplates::Require(type);
    // The kind is read from the template, so an absorbed status is turned away before a copy is
    // made.
    const bool isDebuffKind = tmpl.GetComponent<CharacterBuffDebuff>()->isDebuff;
    const bool debuff = CountsAsDebuff(isDebuffKind, amount);
    if (debuff && barrier) {
        barrier->ShowEffect();
        barrier->DecreaseAndRemoveIfZero();
        return nullptr;
    }
    engine::GameObject* parent = buffDebuffContainer ? buffDebuffContainer.get() : &gameObject();
    CharacterBuffDebuff* status = engine::Instantiate(tmpl, parent)->GetComponent<CharacterBuffDebuff>();
    if (debuff && !isPlayer && PlayerHoldsCatalyst()) amount += 1;
    // Amount and owner are set and the status is in the list before any event goes out, so a
    // listener that looks it up finds it complete.
    status->X = amount;
    status->character = this;
    status->SetTextSize();
    buffDebuffs.emplace_back(status);
    status->ShowEffect();
    // Must follow the insertion, so that intentions worked out anew can take the new status into
    // account.
    if (type == T::DIAMONDBODY || type == T::INVINCIBLE) RefreshEnemyIntentions();

    if (isDebuffKind)
        Post(ObserverManager::Key(Event::ONDEBUFFAPPLIED), this);
    else if (isPlayer)
        Post(ObserverManager::Key(Event::ONBUFFGAINED), this);
    if (type == T::CRIPPLED) Post(ObserverManager::Key(Event::ONCRIPPLEDAPPLIED), this);
    if (type == T::DISEASE)
        Post(ObserverManager::Key(Event::ONDISEASEAPPLIED), amount);
    else if (status->IsDebuff() && !isPlayer)
        Post(ObserverManager::Key(Event::ONNONDISEASEDEBUFFAPPLIED), this);
    if (type == T::PAIN && amount >= 1) Post(ObserverManager::Key(Event::ONPAINGAINED, id), amount);
    if (IsAura(type)) Post(ObserverManager::Key(Event::ONAURAGAINED), amount);
    if (type == T::ARCHANGELSBLESSING) Post(ObserverManager::Key(Event::ONARCHANGELSBLESSINGGAINED), this);
    if (type == T::SACRIFICE) Post(ObserverManager::Key(Event::ONSACRIFICEGAINED), amount);
    if (type == T::HOLYPOWER) Post(ObserverManager::Key(Event::ONHOLYPOWERGAINED, id), amount);
    PlayApplySound(debuff);
    return status;
}

// The first match in the list wins. Power and toughness counters are held outside the list and are
// not found here.
CharacterBuffDebuff* Character::GetBuffDebuffFromType(BuffDebuffType buffDebuffType) const {
    for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs) {
        if (status && status->type == buffDebuffType) {
            // An EXPOSED that has not become active yet changes nothing.
            if (buffDebuffType == T::EXPOSED && !status->IsActive()) return nullptr;
            return status.get();
        }
    }
    return nullptr;
}

int Character::StatusStacks(BuffDebuffType buffDebuffType) const {
    // The power counter has to be read from its own member, because the list lookup below would
    // miss it.
    if (buffDebuffType == T::POWER) return power ? power->X : 0;
    const CharacterBuffDebuff* status = GetBuffDebuffFromType(buffDebuffType);
    // 0 stands for an absent status and also for an EXPOSED that is not active yet.
    return status ? status->X : 0;
}

void Character::SpendStatusStack(BuffDebuffType buffDebuffType) {
    if (CharacterBuffDebuff* status = GetBuffDebuffFromType(buffDebuffType)) {
        // The effect is shown first, while the status is certain to be there; the decrease may
        // remove it.
        status->ShowEffect();
        status->DecreaseAndRemoveIfZero();
    }
}

void Character::SendToStatus(BuffDebuffType buffDebuffType, std::string_view method,
                             const engine::Value& arg) {
    if (CharacterBuffDebuff* status = GetBuffDebuffFromType(buffDebuffType))
        status->gameObject().SendMessage(method, arg);
}

void Character::RemoveBuffDebuff(CharacterBuffDebuff* buffDebuff) {
    // The two counters never leave their combatant; they are only set back to 0.
    if (!buffDebuff || buffDebuff == power.get() || buffDebuff == toughness.get()) return;
    const T type = buffDebuff->type;
    // The entry leaves the list before the event and the intention refresh, so neither still finds
    // the status. The object itself is destroyed last.
    std::erase_if(buffDebuffs,
                  [buffDebuff](const engine::Ref<CharacterBuffDebuff>& s) { return s.get() == buffDebuff; });
    if (!isPlayer) Post(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED), 0);
    if (isPlayer && type == T::EXPOSED && FightView::Current().IsPlayerTurn()) RefreshEnemyIntentions();
    engine::Destroy(&buffDebuff->gameObject());
}

void Character::RemoveAllBuffDebuff() {
    // Destroys the objects directly: RemoveBuffDebuff would erase from the list while this loop
    // walks it, and would post one event per status instead of the single one at the end.
    for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs)
        if (status) engine::Destroy(&status->gameObject());
    buffDebuffs.clear();
    if (power) {
        power->X = 0;
        power->UpdateText();
    }
    if (toughness) {
        toughness->X = 0;
        toughness->UpdateText();
    }
    if (!isPlayer) Post(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED), 0);
}

void Character::RemoveAllDebuffs() {
    // Works on a copy, because RemoveBuffDebuff erases from buffDebuffs and would upset a loop
    // over it.
    std::vector<engine::Ref<CharacterBuffDebuff>> debuffs;
    for (const engine::Ref<CharacterBuffDebuff>& status : buffDebuffs)
        if (status && status->IsDebuff()) debuffs.push_back(status);
    // What the debuffs took comes back before negative Power is wiped, so it is not given twice.
    for (const engine::Ref<CharacterBuffDebuff>& status : debuffs)
        if (status) status->ReturnWhatWasTaken();
    // Only a negative counter is wiped: -2 becomes 0, while 3 stays.
    if (power && power->X < 0) {
        power->X = 0;
        power->UpdateText();
    }
    for (const engine::Ref<CharacterBuffDebuff>& status : debuffs)
        RemoveBuffDebuff(status.get());
}

void Character::PostUpdateEvents(const CharacterBuffDebuff& status) {
    // Two audiences: this key names one combatant and one kind, while the bare key below tells of
    // a change on some enemy.
    Post(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, buffDebuffTypeNames.MemberName(status.type)),
         status.X);
    if (!isPlayer) Post(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED), status.X);
}

void Character::RefreshEnemyIntentions() const {
    for (const engine::Ref<Character>& enemy : FightView::Current().Enemies())
        if (enemy && enemy->HasNextAttack()) enemy->UpdateIntention();
}

}  // namespace mb
