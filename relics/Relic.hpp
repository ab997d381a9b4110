#pragma once
// Relic: the base of every relic kind, a component on the relic's icon object. It owns the shared
// icon behaviour (counter text, blink, proc flash, the press that opens the zoom panel) and, as
// statics, the registry of templates and the run pool from which rewards, shops, treasure rooms
// and events draw. The player owns the copies it gains, under its relic bar.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "cards/CardEffect.hpp"
#include "core/ObserverManager.hpp"
#include "core/RelicType.hpp"
#include "core/TextTargets.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace mb {

class Character;

class Relic : public engine::Component {
    ENGINE_COMPONENT(Relic)
public:
    using Type = RelicType;
    // The method the effect queue calls back once a relic's record resolves.
    static constexpr const char* PROC = "Proc";
    // EVENT is never drawn: such relics come only from the rules that name them.
    enum class DropType { COMMON = 0, UNCOMMON = 1, RARE = 2, BOSS = 3, EVENT = 4 };

    static constexpr EnumNames<DropType, 5> dropTypeNames{"relic drop type",
                                                          {"COMMON", "UNCOMMON", "RARE", "BOSS", "EVENT"}};

    // Keeps the folder's load order, which is the pool order and so decides what a number draws.
    using Dictionary = nlohmann::ordered_map<Type, engine::Ref<Relic>>;

    int X = 0;
    Type type = Type::NONE;
    DropType dropType = DropType::COMMON;
    engine::Ref<engine::Text> xText;
    static inline Dictionary relicDictionary;
    static inline std::vector<Type> availableRelics;
    std::string name;
    std::string description;
    engine::Ref<engine::Image> sprite;
    float relativeTime = 0;
    bool isBlinking = false;
    bool warlock = false;
    bool warrior = false;
    bool paladin = false;

    // Every template, for the language to write its name and description into.
    static std::vector<NamedTextTarget> LocalisableTemplates();
    static void InitializeDictionary();
    static void InitializeAvailableRelicLists();
    static void RelicGained(Type relicType);
    static void RelicReturned(Type relicType);
    // The rarity roll by act on the Loot stream, then the draw of that rarity.
    static Type GetRandomRelic(bool cursedChest, bool inShop);
    // The draw of one of the four drawable rarities with its fallbacks; NONE when nothing is left.
    static Type GetRandomRelic(DropType dropType, bool inShop);
    static std::vector<Type> GetClassRelics();
    static bool IsWarrior(Type type);
    static bool IsWarlock(Type type);
    static bool IsPaladin(Type type);
    static bool IsCommon(Type type);
    static bool IsUncommon(Type type);
    static bool IsRare(Type type);
    static bool IsBoss(Type type);
    static bool NotCoupon(Type type);

    // The registry's template; a type without one is a content error.
    static Relic& GetTemplate(Type type);
    // The counter a gained relic starts with: `givenX` < 0 is a fresh gain (the kind's starting
    // counter), > 0 a restored or given counter, 0 keeps the template's value.
    static int StartingCounter(Type type, int templateX, int givenX);
    // Steps of a gain that belong to the relic: a copy of the template under `parent` at local
    // (0, 0, 0), its starting counter, then its Initialize. Listing it and taking it out of the
    // pool are the player's part.
    static engine::Ref<Relic> CreateRelic(Type type, engine::GameObject* parent, int givenX);

    static engine::Color GetDarkColor() { return {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    virtual void Proc();
    virtual void Initialize() {}
    void StartBlink();
    void EndBlink();
    void OnZoomRelicPressed();

    void Update() override;
    const engine::MethodTable& Methods() const override;

protected:
    using Event = ObserverManager::EventType;
    using Target = CardEffect::TargetType;
    using Effect = CardEffect::EffectType;

    // One effect of a relic record, its value fixed as text now; a card draw keeps the drawn
    // card's cost.
    static std::shared_ptr<CardEffect> RecordEffect(Target target, Effect effectType, int value,
                                                    int repeatAmount = 1);
    static std::shared_ptr<CardEffect> RecordStatus(Target target, BuffDebuffType buffDebuffType, int value);
    // A record at the head of the queue that flashes this relic ("Proc") before it applies.
    void QueueRecord(std::vector<std::shared_ptr<CardEffect>> effects, Character* target = nullptr);
    // A named custom effect ahead of the first new group, flashing this relic before it acts.
    void QueueCustomEffect(std::string_view name);
    // Registers a handler of this relic's object on the bus, under the event's plain key.
    void ListenTo(Event event, const std::string& methodName);

private:
    static Relic* FindTemplate(Type type);
};

}  // namespace mb
