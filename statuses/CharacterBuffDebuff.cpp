/*
 * Holds the behaviour that the status classes share: creating one by type, counting its stacks,
 * showing it and tying it to fight events. CreateKind looks the class up in one registry. A status
 * then subscribes its methods by name under keys built from an event and a character id, and hands
 * its consequences to the effect queue as card effect records. The owner matters throughout, since
 * a status on the player is shown and counted differently from one on an enemy, and one without a
 * character is treated like an enemy's.
 */
#include "statuses/CharacterBuffDebuff.hpp"

#include <algorithm>
#include <cmath>

#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/Sound.hpp"
#include "engine/Time.hpp"
#include "statuses/CommonStatuses.hpp"
#include "statuses/EnemyAbilities.hpp"
#include "statuses/PaladinStatuses.hpp"
#include "statuses/Power.hpp"
#include "statuses/SoulShard.hpp"
#include "statuses/Toughness.hpp"
#include "statuses/WarlockStatuses.hpp"
#include "statuses/WarriorStatuses.hpp"

namespace mb {

namespace {

// The status name without its stack slot, as it floats over an enemy.
std::string FloatingName(const std::string& name) {
    std::string text = name;
    // Removes each slot, then the blanks left at the end: "Burn {0}" becomes "Burn " and then
    // "Burn". Blanks at the front stay.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}"))
        text.erase(at, 3);
    // The cast is needed because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can have where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

}  // namespace

// The one table from type to class, built on the first call and shared afterwards. A new status
// class needs its entry here before CreateKind can make it; each entry pairs a class with its own
// type, and a mismatched pair would still compile.
CharacterBuffDebuff::Kinds& CharacterBuffDebuff::KindRegistry() {
    static Kinds kinds({
        Kinds::Of<Power>(BuffDebuffType::POWER),
        Kinds::Of<Toughness>(BuffDebuffType::TOUGHNESS),
        Kinds::Of<SoulShard>(BuffDebuffType::SOULSHARD),
        Kinds::Of<Demonic>(BuffDebuffType::DEMONIC),
        Kinds::Of<SiphonLife>(BuffDebuffType::SIPHONLIFE),
        Kinds::Of<Disease>(BuffDebuffType::DISEASE),
        Kinds::Of<Pestilence>(BuffDebuffType::PESTILENCE),
        Kinds::Of<DarkPact>(BuffDebuffType::DARKPACT),
        Kinds::Of<Crippled>(BuffDebuffType::CRIPPLED),
        Kinds::Of<RapidDecay>(BuffDebuffType::RAPIDDECAY),
        Kinds::Of<NoxiousSalvage>(BuffDebuffType::NOXIOUSSALVAGE),
        Kinds::Of<DeadlyCoating>(BuffDebuffType::DEADLYCOATING),
        Kinds::Of<Contaminate>(BuffDebuffType::CONTAMINATE),
        Kinds::Of<ShadowForm>(BuffDebuffType::SHADOWFORM),
        Kinds::Of<DarkInquiry>(BuffDebuffType::DARKINQUIRY),
        Kinds::Of<EssenceDrain>(BuffDebuffType::ESSENCEDRAIN),
        Kinds::Of<MindSalvage>(BuffDebuffType::MINDSALVAGE),
        Kinds::Of<ShadowShield>(BuffDebuffType::SHADOWSHIELD),
        Kinds::Of<ChaosOrb>(BuffDebuffType::CHAOSORB),
        Kinds::Of<WailingDeath>(BuffDebuffType::WAILINGDEATH),
        Kinds::Of<Catalyst>(BuffDebuffType::CATALYST),
        Kinds::Of<Accelerate>(BuffDebuffType::ACCELERATE),
        Kinds::Of<Recharge>(BuffDebuffType::RECHARGE),
        Kinds::Of<Soulflame>(BuffDebuffType::SOULFLAME),
        Kinds::Of<DemonicVigor>(BuffDebuffType::DEMONICVIGOR),
        Kinds::Of<Spellbind>(BuffDebuffType::SPELLBIND),
        Kinds::Of<Aftershock>(BuffDebuffType::AFTERSHOCK),
        Kinds::Of<Sacrifice>(BuffDebuffType::SACRIFICE),
        Kinds::Of<Blessed>(BuffDebuffType::BLESSED),
        Kinds::Of<Pain>(BuffDebuffType::PAIN),
        Kinds::Of<HealAura>(BuffDebuffType::HEALAURA),
        Kinds::Of<AvengerAura>(BuffDebuffType::AVENGERAURA),
        Kinds::Of<WisdomAura>(BuffDebuffType::WISDOMAURA),
        Kinds::Of<MightAura>(BuffDebuffType::MIGHTAURA),
        Kinds::Of<HolyAura>(BuffDebuffType::HOLYAURA),
        Kinds::Of<EnergyAura>(BuffDebuffType::ENERGYAURA),
        Kinds::Of<Luminescence>(BuffDebuffType::LUMINESCENCE),
        Kinds::Of<BestowFaith>(BuffDebuffType::BESTOWFAITH),
        Kinds::Of<DivineIntervention>(BuffDebuffType::DIVINEINTERVENTION),
        Kinds::Of<ArtOfWar>(BuffDebuffType::ARTOFWAR),
        Kinds::Of<Offering>(BuffDebuffType::OFFERING),
        Kinds::Of<Zealotry>(BuffDebuffType::ZEALOTRY),
        Kinds::Of<Glorify>(BuffDebuffType::GLORIFY),
        Kinds::Of<Devotion>(BuffDebuffType::DEVOTION),
        Kinds::Of<Retaliate>(BuffDebuffType::RETALIATE),
        Kinds::Of<TruePath>(BuffDebuffType::TRUEPATH),
        Kinds::Of<InnerMirror>(BuffDebuffType::INNERMIRROR),
        Kinds::Of<Revitalize>(BuffDebuffType::REVITALIZE),
        Kinds::Of<NoPainNoGain>(BuffDebuffType::NOPAINNOGAIN),
        Kinds::Of<Remorse>(BuffDebuffType::REMORSE),
        Kinds::Of<ArchangelsBlessing>(BuffDebuffType::ARCHANGELSBLESSING),
        Kinds::Of<Endure>(BuffDebuffType::ENDURE),
        Kinds::Of<Caution>(BuffDebuffType::CAUTION),
        Kinds::Of<Empower>(BuffDebuffType::EMPOWER),
        Kinds::Of<Enrage>(BuffDebuffType::ENRAGE),
        Kinds::Of<Grudge>(BuffDebuffType::GRUDGE),
        Kinds::Of<HardShell>(BuffDebuffType::HARDSHELL),
        Kinds::Of<Infect>(BuffDebuffType::INFECT),
        Kinds::Of<Pickpocket>(BuffDebuffType::PICKPOCKET),
        Kinds::Of<Precaution>(BuffDebuffType::PRECAUTION),
        Kinds::Of<Readiness>(BuffDebuffType::READINESS),
        Kinds::Of<Rejuvenation>(BuffDebuffType::REJUVENATION),
        Kinds::Of<SwitchStance>(BuffDebuffType::SWITCHSTANCE),
        Kinds::Of<Vampiric>(BuffDebuffType::VAMPIRIC),
        Kinds::Of<Vibranium>(BuffDebuffType::VIBRANIUM),
        Kinds::Of<Explode>(BuffDebuffType::EXPLODE),
        Kinds::Of<Minion>(BuffDebuffType::MINION),
        Kinds::Of<Barrier>(BuffDebuffType::BARRIER),
        Kinds::Of<Disorient>(BuffDebuffType::DISORIENT),
        Kinds::Of<Exposed>(BuffDebuffType::EXPOSED),
        Kinds::Of<Fear>(BuffDebuffType::FEAR),
        Kinds::Of<Feeble>(BuffDebuffType::FEEBLE),
        Kinds::Of<Fragile>(BuffDebuffType::FRAGILE),
        Kinds::Of<Jinx>(BuffDebuffType::JINX),
        Kinds::Of<Overload>(BuffDebuffType::OVERLOAD),
        Kinds::Of<SoulHarvest>(BuffDebuffType::SOULHARVEST),
        Kinds::Of<Pebbles>(BuffDebuffType::PEBBLES),
        Kinds::Of<DeadWeight>(BuffDebuffType::DEADWEIGHT),
        Kinds::Of<Invincible>(BuffDebuffType::INVINCIBLE),
        Kinds::Of<Rush>(BuffDebuffType::RUSH),
        Kinds::Of<Heritage>(BuffDebuffType::HERITAGE),
        Kinds::Of<Chaos>(BuffDebuffType::CHAOS),
        Kinds::Of<LastDab>(BuffDebuffType::LASTDAB),
        Kinds::Of<Recycle>(BuffDebuffType::RECYCLE),
        Kinds::Of<OverThinker>(BuffDebuffType::OVERTHINKER),
        Kinds::Of<PayWithBlood>(BuffDebuffType::PAYWITHBLOOD),
        Kinds::Of<Scrapper>(BuffDebuffType::SCRAPPER),
        Kinds::Of<TurtleStance>(BuffDebuffType::TURTLESTANCE),
        Kinds::Of<TrollBlood>(BuffDebuffType::TROLLBLOOD),
        Kinds::Of<Recklessness>(BuffDebuffType::RECKLESSNESS),
        Kinds::Of<BerserkerRage>(BuffDebuffType::BERSERKERRAGE),
        Kinds::Of<Tactics>(BuffDebuffType::TACTICS),
        Kinds::Of<Recuperate>(BuffDebuffType::RECUPERATE),
        Kinds::Of<BloodBound>(BuffDebuffType::BLOODBOUND),
        Kinds::Of<Filter>(BuffDebuffType::FILTER),
        Kinds::Of<Pacifism>(BuffDebuffType::PACIFISM),
        Kinds::Of<Pileup>(BuffDebuffType::PILEUP),
        Kinds::Of<Quantum>(BuffDebuffType::QUANTUM),
        Kinds::Of<Safeguard>(BuffDebuffType::SAFEGUARD),
    });
    return kinds;
}

std::unique_ptr<CharacterBuffDebuff> CharacterBuffDebuff::CreateKind(Type type) {
    std::unique_ptr<CharacterBuffDebuff> status = KindRegistry().Create(type);
    // The type is stamped on here, so the classes needn't set it themselves. The result is used at
    // once, so the type asked for must be registered.
    status->type = type;
    return status;
}

void CharacterBuffDebuff::Awake() {
    // An image assigned beforehand is kept; the lookup only fills a gap.
    if (!image) image = GetComponent<engine::Image>();
}

void CharacterBuffDebuff::RemoveBuffDebuff() {
    // Removal goes through the owner rather than destroying the status here; without an owner
    // nothing happens.
    if (character) character->RemoveBuffDebuff(this);
}

void CharacterBuffDebuff::Update() {
    if (xText) {
        // Zero shows as no number at all, while negative amounts keep their minus sign. The text
        // is assigned only when it differs, so an unchanged count isn't written again each frame.
        const std::string shown = X == 0 ? std::string() : std::to_string(X);
        if (xText->text != shown) xText->text = shown;
    }
    if (isBlinking && sprite) {
        // A triangle wave rising to 0.6 and back over 1.44 s of frame time.
        const float t = (engine::Time::time - relativeTime) / 1.2f;
        const float phase = std::fmod(t, 1.2f);
        const float p = phase <= 0.6f ? phase : 1.2f - phase;
        // Brightness runs from 0.9 down to 0.3 and back. At 0.36 s, t and p are 0.3 and grey is
        // 0.6; at 0.72 s p peaks at 0.6 and grey is 0.3; at 1.08 s the phase of 0.9 folds back to
        // 0.3 and grey is 0.6 again.
        const float grey = 1 - (p + 0.1f);
        sprite->color = engine::Color(grey, grey, grey, 1);
    }
}

void CharacterBuffDebuff::AddAmount(int amount) {
    // Added in a wider type so that a huge amount can't overflow int before the clamp. From 990,
    // adding 20 gives 999; a later -5 gives 994, so whatever went over the limit is lost.
    const long long sum = static_cast<long long>(X) + amount;
    X = static_cast<int>(std::clamp(sum, -999LL, 999LL));
}

void CharacterBuffDebuff::DecreaseAndRemoveIfZero() {
    // The player's status is spared its first countdown. With X = 2 and the flag set, the calls
    // leave 2, then 1, and the third removes it; on an enemy the second call already does.
    if (isFirstTurn && character && character->isPlayer) {
        isFirstTurn = false;
        return;
    }
    // Only the step from 1 to 0 removes the status; an amount already at 0 or below goes on
    // falling and the status stays. X is lowered first, so the owner sees 0 during the removal.
    const bool wasOne = X == 1;
    X -= 1;
    if (wasOne) RemoveBuffDebuff();
}

void CharacterBuffDebuff::Proc() {
    // This flag silences both the sound and the effect, while ignoreProcEffect in ShowEffect stops
    // only the visual part and lets the sound play.
    if (!showEffectOnProc) return;
    Sound::Current().Play(Sound::PROC);
    ShowEffect();
}

void CharacterBuffDebuff::ShowEffect() {
    if (ignoreProcEffect) return;
    // The previous effect goes first, so quick repeats don't pile up. Clearing the reference
    // matters because several paths below return without starting a new one.
    engine::Destroy(effectObject);
    effectObject = nullptr;
    PlayerManager* const player = PlayerManager::instance.get();
    const bool playerOwned = character && character->isPlayer;
    if (playerOwned) {
        // The player's status plays its effect at its own icon and passes its own object along; an
        // enemy's plays at the character's body, with no object given.
        if (image && player)
            effectObject = player->StartProcEffect(image->sprite, transform().position(), &gameObject());
        return;
    }
    // Without an owner the position and offsets fall back to zero, so the effect appears at the
    // world origin.
    const engine::Vec3 ownerPosition = character ? character->transform().position() : engine::Vec3{};
    const engine::Vec2 effectOffset = character ? character->effectOffset : engine::Vec2{};
    const engine::Vec2 textOffset = character ? character->floatingTextOffset : engine::Vec2{};
    if (player == nullptr) return;
    // The name floats one unit above the effect and is shifted sideways by the text offset. With
    // an effect offset of (0.5, 2) and a text offset of 0.25 in x, the text sits at (0.75, 3) from
    // the owner and the effect at (0.5, 2).
    player->ShowFloatingStatusText(
        FloatingName(name), !isDebuff,
        ownerPosition + engine::Vec3(effectOffset.x + textOffset.x, effectOffset.y + 1, 0));
    if (image)
        effectObject =
            player->StartProcEffect(image->sprite, ownerPosition + engine::Vec3(effectOffset), nullptr);
}

void CharacterBuffDebuff::SetTextSize() {
    if (xText && character && character->isPlayer) xText->fontSize = 50;
}

void CharacterBuffDebuff::StartBlink() {
    // The wave is measured from this moment, so a blink begins at its brightest, 0.9; calling this
    // again restarts it.
    relativeTime = engine::Time::time;
    isBlinking = true;
}

void CharacterBuffDebuff::EndBlink() {
    // Puts back the untinted colour, since the blink may stop at any shade of grey. Clearing the
    // flag keeps Update from darkening it again.
    if (sprite) sprite->color = engine::Color::White();
    isBlinking = false;
}

void CharacterBuffDebuff::OnBuffDebuffPressed() {
    FightView& fight = FightView::Current();
    // The press is ignored unless there is both a player and a fight view to show the panel in.
    if (PlayerManager* player = PlayerManager::instance.get(); player && fight.Exists())
        fight.ShowBuffDebuffZoomPanel(*player, *this);
}

std::shared_ptr<CardEffect> CharacterBuffDebuff::RecordEffect(Target target, Effect effectType, int value,
                                                              int repeatAmount) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = target;
    effect->effectType = effectType;
    // A card effect carries its value as text, so the number is converted: -3 becomes "-3".
    effect->value = std::to_string(value);
    effect->repeatAmount = repeatAmount;
    // Set for draw records alone; the others keep the default from CardEffect.
    if (effectType == Effect::DRAWCARD) effect->cardDrawEnergyCost = -1;
    return effect;
}

std::shared_ptr<CardEffect> CharacterBuffDebuff::RecordStatus(Target target, Type buffDebuffType, int value) {
    // Builds on RecordEffect, leaving the repeat amount at its default, and adds only which status
    // to apply.
    auto effect = RecordEffect(target, Effect::BUFFDEBUFF, value);
    effect->buffDebuffType = buffDebuffType;
    return effect;
}

void CharacterBuffDebuff::QueueRecord(std::vector<std::shared_ptr<CardEffect>> effects, Character* target,
                                      bool removeBuffDebuff) {
    // Passes this status as the source together with the name PROC, the same constant under which
    // Methods lists Proc, so the two can't drift apart.
    EffectQueue::Current().ResolveEffects(effects, target, nullptr, true, this, PROC, removeBuffDebuff,
                                          false);
}

bool CharacterBuffDebuff::PlayerOwned() const {
    return character && character->isPlayer;
}

std::string CharacterBuffDebuff::OwnTurnEvent(ObserverManager::EventType playerEvent,
                                              ObserverManager::EventType enemyEvent) const {
    // Player and enemy turns raise different events, so a status that acts on its owner's turn
    // picks one here. The choice is made at the time of the call, so the owner must be set before
    // subscribing.
    return ObserverManager::Key(PlayerOwned() ? playerEvent : enemyEvent);
}

void CharacterBuffDebuff::ListenTo(const std::string& key, const std::string& methodName) {
    // The observer is stored as an object and a method name. A handler in a derived class
    // therefore has to be in that class's own method table to be found by name.
    ObserverManager::GetInstance().AddObserver(key, methodName, &gameObject());
}

std::string CharacterBuffDebuff::OwnerKey(ObserverManager::EventType event) const {
    // The id narrows the key to one character, so the same event raised for another id doesn't
    // match. Without an owner the id is 0.
    return ObserverManager::Key(event, character ? character->id : 0);
}

std::string CharacterBuffDebuff::PlayerKey(ObserverManager::EventType event) const {
    // Uses the player's id whoever owns the status, which lets a status on an enemy follow what
    // happens to the player.
    const Character* player = PlayerManager::instance.get();
    return ObserverManager::Key(event, player ? player->id : 0);
}

std::string CharacterBuffDebuff::SummonerKey(ObserverManager::EventType event) const {
    // Keyed on the owner's summonerId, so minions with the same summoner listen under the same
    // key.
    return ObserverManager::Key(event, character ? character->summonerId : 0);
}

const engine::MethodTable& CharacterBuffDebuff::Methods() const {
    // Built once, starting from the component's own entries. These strings are what bindings and
    // queued calls use, so renaming one means changing its callers as well.
    static const engine::MethodTable table =
        engine::MethodTable(engine::Component::Methods())
            .Add("RemoveBuffDebuff", &CharacterBuffDebuff::RemoveBuffDebuff)
            .Add("AddAmount", &CharacterBuffDebuff::AddAmount)
            .Add("DecreaseAndRemoveIfZero", &CharacterBuffDebuff::DecreaseAndRemoveIfZero)
            .Add(PROC, &CharacterBuffDebuff::Proc)
            .Add("ShowEffect", &CharacterBuffDebuff::ShowEffect)
            .Add("StartBlink", &CharacterBuffDebuff::StartBlink)
            .Add("EndBlink", &CharacterBuffDebuff::EndBlink)
            .Add("OnBuffDebuffPressed", &CharacterBuffDebuff::OnBuffDebuffPressed);
    return table;
}

}  // namespace mb
