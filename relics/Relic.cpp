/*
 * Keeps a registry with one template per relic type and a pool of the types that can still be
 * drawn, and runs the icon of each gained copy. InitializeDictionary has to run before
 * InitializeAvailableRelicLists, which copies the registry's keys, and before the class tests and
 * CreateRelic, which look templates up. A draw goes from the rarity roll through the class filter
 * and the rarity filter to one pick, and takes that pick out of the pool. Relic effects go to the
 * EffectQueue together with the relic and the name of the method that flashes it.
 */
#include "relics/Relic.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/Sound.hpp"
#include "engine/Resources.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/RelicTemplates.hpp"

namespace mb {

namespace {

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

RandomManager& Streams() {
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("Relic: the draws need the RandomManager");
    return *streams;
}

// Runs from 0 up to length and back down to 0, with period 2 * length.
float PingPong(float t, float length) {
    // With length 0.6 the period is 1.2: t = 0.9 gives 0.6 - |0.9 - 0.6| = 0.3, on the way back
    // down.
    const float period = 2 * length;
    float m = std::fmod(t, period);
    // fmod keeps the sign of t, so a negative remainder is moved up into the range 0 to period.
    if (m < 0) m += period;
    return length - std::fabs(m - length);
}

// A relic with no class flag set is open to every class; once one is set, only the flag passed in
// counts. A relic with just `warrior` set passes IsWarrior and fails IsWarlock.
bool ClassAllows(const Relic& relic, bool flag) {
    return (!relic.warrior && !relic.warlock && !relic.paladin) || flag;
}

}  // namespace

std::vector<NamedTextTarget> Relic::LocalisableTemplates() {
    std::vector<NamedTextTarget> targets;
    for (const RelicTemplates::Entry& entry : RelicTemplates::LoadAll()) {
        // The setter below captures this Ref by value, so it can be called after the loop has
        // ended, and it tests the Ref again because the template may be gone by then.
        engine::Ref<Relic> relic = entry.relic;
        targets.push_back(NamedTextTarget{std::string(relicTypeNames.MemberName(relic->type)),
                                          [relic](const std::string& title, const std::string& text) {
                                              if (Relic* r = relic.get()) {
                                                  r->name = title;
                                                  r->description = text;
                                              }
                                          }});
    }
    return targets;
}

// Fills a local dictionary and moves it into place last, so a duplicate type throws with the
// former registry still whole.
void Relic::InitializeDictionary() {
    Dictionary dictionary;
    // Remembers which file gave each type, so that the duplicate error can name both files.
    std::map<Type, std::string> sources;
    for (const RelicTemplates::Entry& entry : RelicTemplates::LoadAll()) {
        const Type type = entry.relic->type;
        if (!dictionary.emplace(type, engine::Ref<Relic>(entry.relic)).second)
            throw engine::ContentError(entry.filePath + ": field 'type' " +
                                       std::string(relicTypeNames.MemberName(type)) +
                                       " already has a template in " + sources[type]);
        sources[type] = entry.filePath;
    }
    relicDictionary = std::move(dictionary);
}

// The pool takes the registry's order and holds BOSS and EVENT types too; the rarity filter of the
// draw keeps them apart. A refill also brings back types that were drawn before.
void Relic::InitializeAvailableRelicLists() {
    availableRelics.clear();
    for (const auto& [type, relic] : relicDictionary)
        availableRelics.push_back(type);
}

// Takes out at most one entry and keeps the order of the rest. A type that is not in the pool
// changes nothing, so a call after a draw that already removed it has no effect.
void Relic::RelicGained(Type relicType) {
    const auto it = std::find(availableRelics.begin(), availableRelics.end(), relicType);
    if (it != availableRelics.end()) availableRelics.erase(it);
}

// The type goes to the end, not to its old place, which changes what later numbers draw. It should
// be out of the pool beforehand, since a second entry would double its chance.
void Relic::RelicReturned(Type relicType) {
    availableRelics.push_back(relicType);
}

Relic::Type Relic::GetRandomRelic(bool cursedChest, bool inShop) {
    // The upper bound is exclusive, so r is 0 to 99. Act 1 splits that 25/45/30 into common,
    // uncommon and rare, act 2 10/30/60, and every other value 60/25/15: r = 30 is uncommon in
    // acts 1 and 2 but common in act 3.
    const int r = Streams().Range(0, 100, RandomManager::RandomType::Loot);
    DropType rarity;
    switch (Saves().gameData.currentAct) {
        case 1:
            rarity = r < 25 ? DropType::COMMON : r < 70 ? DropType::UNCOMMON : DropType::RARE;
            break;
        case 2:
            rarity = r < 10 ? DropType::COMMON : r < 40 ? DropType::UNCOMMON : DropType::RARE;
            break;
        default:
            rarity = r < 60 ? DropType::COMMON : r < 85 ? DropType::UNCOMMON : DropType::RARE;
            break;
    }
    // This has to come before the draw, so that a cursed chest cannot yield NAZAR. The type stays
    // out afterwards, whatever is drawn.
    if (cursedChest) RelicGained(Type::NAZAR);
    return GetRandomRelic(rarity, inShop);
}

// Tries the rarities in `order` and stops at the first that has a candidate, so a lower choice
// never mixes with a higher one. BOSS has no fallback, and EVENT throws.
Relic::Type Relic::GetRandomRelic(DropType dropType, bool inShop) {
    std::vector<DropType> order;
    switch (dropType) {
        case DropType::COMMON:
            order = {DropType::COMMON, DropType::UNCOMMON, DropType::RARE};
            break;
        case DropType::UNCOMMON:
            order = {DropType::UNCOMMON, DropType::COMMON, DropType::RARE};
            break;
        case DropType::RARE:
            order = {DropType::RARE, DropType::UNCOMMON, DropType::COMMON};
            break;
        case DropType::BOSS:
            order = {DropType::BOSS};
            break;
        default:
            throw std::invalid_argument("Relic: only COMMON, UNCOMMON, RARE and BOSS relics are drawn");
    }
    const std::vector<Type> classRelics = GetClassRelics();
    std::vector<Type> list;
    for (size_t i = 0; i < order.size() && list.empty(); ++i) {
        // A shop sells COUPON only when it falls back to COUPON's rarity from another.
        const bool withoutCoupon = i == 0 && inShop && dropType != DropType::BOSS;
        for (const Type type : classRelics)
            if (GetTemplate(type).dropType == order[i] && (!withoutCoupon || NotCoupon(type)))
                list.push_back(type);
    }
    // Leaves before the pick, so an empty result uses no number of the Loot stream here.
    if (list.empty()) return Type::NONE;
    const int i = Streams().Range(0, static_cast<int>(list.size()), RandomManager::RandomType::Loot);
    const Type drawn = list[static_cast<size_t>(i)];
    RelicGained(drawn);
    return drawn;
}

// Filters the pool without changing it and keeps its order, on which the index drawn by
// GetRandomRelic depends.
std::vector<Relic::Type> Relic::GetClassRelics() {
    bool (*keep)(Type) = nullptr;
    switch (Saves().gameData.playerClass) {
        case Stored(PlayerClass::WARRIOR):
            keep = &IsWarrior;
            break;
        case Stored(PlayerClass::WARLOCK):
            keep = &IsWarlock;
            break;
        case Stored(PlayerClass::PALADIN):
            keep = &IsPaladin;
            break;
        default:
            // A class this game does not know still draws the relics open to every class.
            keep = [](Type type) {
                const Relic& r = GetTemplate(type);
                return !r.warrior && !r.warlock && !r.paladin;
            };
            break;
    }
    std::vector<Type> out;
    for (const Type type : availableRelics)
        if (keep(type)) out.push_back(type);
    return out;
}

bool Relic::IsWarrior(Type type) {
    const Relic& r = GetTemplate(type);
    return ClassAllows(r, r.warrior);
}

bool Relic::IsWarlock(Type type) {
    const Relic& r = GetTemplate(type);
    return ClassAllows(r, r.warlock);
}

bool Relic::IsPaladin(Type type) {
    const Relic& r = GetTemplate(type);
    return ClassAllows(r, r.paladin);
}

bool Relic::IsCommon(Type type) {
    return GetTemplate(type).dropType == DropType::COMMON;
}

bool Relic::IsUncommon(Type type) {
    return GetTemplate(type).dropType == DropType::UNCOMMON;
}

bool Relic::IsRare(Type type) {
    return GetTemplate(type).dropType == DropType::RARE;
}

bool Relic::IsBoss(Type type) {
    return GetTemplate(type).dropType == DropType::BOSS;
}

bool Relic::NotCoupon(Type type) {
    return type != Type::COUPON;
}

// Gives null both for a type without an entry and for an entry whose template no longer exists;
// GetTemplate turns either into a ContentError.
Relic* Relic::FindTemplate(Type type) {
    const auto it = relicDictionary.find(type);
    return it == relicDictionary.end() ? nullptr : it->second.get();
}

Relic& Relic::GetTemplate(Type type) {
    Relic* relic = FindTemplate(type);
    if (relic == nullptr)
        throw engine::ContentError(std::string(RelicTemplates::folder) + ": no template for relic type " +
                                   std::to_string(static_cast<int>(type)));
    return *relic;
}

// For NAZAR, a givenX of -1 yields 2, a givenX of 5 yields 5, and 0 yields templateX.
int Relic::StartingCounter(Type type, int templateX, int givenX) {
    if (givenX > 0) return givenX;
    if (givenX == 0) return templateX;
    switch (type) {
        case Type::NAZAR:
        case Type::PINATA:
            return 2;
        case Type::RABBITFOOT:
        case Type::SEASTAR:
        case Type::TIMECAPSULE:
        case Type::CURSEDCHEST:
            return 1;
        default:
            return templateX;
    }
}

engine::Ref<Relic> Relic::CreateRelic(Type type, engine::GameObject* parent, int givenX) {
    const Relic& original = GetTemplate(type);
    engine::GameObject* object = engine::Instantiate(original.gameObject(), parent);
    object->transform.localPosition = {0, 0, 0};
    Relic* relic = object->GetComponent<Relic>();
    // The counter is set before Initialize, so that an override finds its starting value in place.
    relic->X = StartingCounter(type, original.X, givenX);
    relic->Initialize();
    return engine::Ref<Relic>(relic);
}

// The sound plays even without a player; the flash needs one, and gets a null sprite when the icon
// has no picture.
void Relic::Proc() {
    Sound::Current().Play(Sound::PROC);
    if (PlayerManager* player = PlayerManager::instance.get()) {
        const engine::Image* picture = sprite.get();
        player->StartProcEffect(picture ? picture->sprite : nullptr, transform().position(), &gameObject());
    }
}

void Relic::StartBlink() {
    // Update measures the blink from this moment, so each call starts the cycle again at its
    // brightest point.
    relativeTime = engine::Time::time;
    isBlinking = true;
}

void Relic::EndBlink() {
    // Update stops tinting once the flag is off, so without this the icon would keep its last
    // grey.
    if (engine::Image* picture = sprite.get()) picture->color = engine::Color::White();
    isBlinking = false;
}

void Relic::OnZoomRelicPressed() {
    if (PlayerManager* player = PlayerManager::instance.get())
        player->hoveredRelic = engine::Ref<Relic>(this);
}

void Relic::Update() {
    if (engine::Text* label = xText.get()) {
        const std::string counter = std::to_string(X);
        // The counters 0 and -1 show as an empty label; any other value shows as its number.
        if (label->text != counter) label->text = X == 0 || X == -1 ? std::string() : counter;
    }
    if (isBlinking) {
        if (engine::Image* picture = sprite.get()) {
            // Brightness swings between 0.9 and 0.3 over 1.44 units of time. At 0.72 after the
            // start, PingPong gives 0.6, so v = 1 - 0.7 = 0.3.
            const float v = 1 - (PingPong((engine::Time::time - relativeTime) / 1.2f, 0.6f) + 0.1f);
            picture->color = {v, v, v, 1};
        }
    }
}

std::shared_ptr<CardEffect> Relic::RecordEffect(Target target, Effect effectType, int value,
                                                int repeatAmount) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = target;
    effect->effectType = effectType;
    effect->value = std::to_string(value);
    effect->repeatAmount = repeatAmount;
    if (effectType == Effect::DRAWCARD) effect->cardDrawEnergyCost = -1;
    return effect;
}

// Builds on RecordEffect with its default of one repeat, then adds the status that BUFFDEBUFF
// refers to.
std::shared_ptr<CardEffect> Relic::RecordStatus(Target target, BuffDebuffType buffDebuffType, int value) {
    auto effect = RecordEffect(target, Effect::BUFFDEBUFF, value);
    effect->buffDebuffType = buffDebuffType;
    return effect;
}

void Relic::QueueRecord(std::vector<std::shared_ptr<CardEffect>> effects, Character* target) {
    EffectQueue::Current().ResolveEffects(effects, target, nullptr, true, this, PROC, false, false);
}

void Relic::QueueCustomEffect(std::string_view name) {
    EffectQueue::Current().ResolveCustomEffect(std::string(name), this, PROC, false);
}

void Relic::ListenTo(Event event, const std::string& methodName) {
    ObserverManager::GetInstance().AddObserver(ObserverManager::Key(event), methodName, &gameObject());
}

// The table is built once, starting from the base component's entries. Proc and Initialize are
// virtual, so a call by name reaches a subclass's override. PROC must stay listed, because
// QueueRecord and QueueCustomEffect pass that name on.
const engine::MethodTable& Relic::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add(PROC, &Relic::Proc)
                                                 .Add("Initialize", &Relic::Initialize)
                                                 .Add("StartBlink", &Relic::StartBlink)
                                                 .Add("EndBlink", &Relic::EndBlink)
                                                 .Add("OnZoomRelicPressed", &Relic::OnZoomRelicPressed)
                                                 .Add("OnPointerDown", &Relic::OnZoomRelicPressed);
    return table;
}

}  // namespace mb
