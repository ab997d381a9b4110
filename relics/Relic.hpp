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

class Relic;

// What a relic icon asks of the player and the sound (PlayerManager, SoundManager). Each is
// filled by its subsystem; an empty one does nothing.
struct RelicHooks {
    std::function<void()> playProcSound;
    // PlayerManager.StartProcEffect(sprite, world position, parent).
    std::function<void(const engine::SpritePtr&, engine::Vec3, engine::GameObject*)> startProcEffect;
    // PlayerManager.hoveredRelic = the pressed relic.
    std::function<void(Relic&)> relicPressed;
};

class Relic : public engine::Component {
    ENGINE_COMPONENT(Relic)
public:
    // Stored as its integer in the run record. 66 ("NULL" in content) means no relic.
    enum class Type {
        BANDAID = 0,
        BUCKLER,
        CAPACITOR,
        MANDRAKE,
        TRICKSTERSSLEEVE,
        SPIKEDSHIELD,
        SPRING,
        POCKETWATCH,
        NAZAR,
        MOSS,
        MIRROR,
        SILKPILLOW,
        CHERRY,
        RABBITFOOT,
        ARROWHEAD,
        EXCHANGETOKEN,
        BLOODSTONE,
        KAMA,
        REDPOTION,
        INFINITYGAUNTLET,
        RAPIER,
        KIWI,
        ANKLEWEIGHT,
        SPIKEDMACE,
        RUNICCUBE,
        COGWHEEL,
        KATANA,
        POLISHEDARMOR,
        BLACKBELT,
        SHREDDER,
        COAL,
        SANSETSUKON,
        SPINACH,
        GLASSSHIELD,
        VALYRIANSHIELD,
        FIDGETSPINNER,
        VITAMINS,
        SEASTAR,
        GASOLINE,
        BROKENWAND,
        TINFOILHAT,
        PHANTOMRING,
        PURPLEPILL,
        CURSEDRING,
        MAGICLAMB,
        STEROID,
        NECRONOMICON,
        LIONAMULET,
        MAGICMUSHROOM,
        RITUALCANDLE,
        RAVENSDIADEM,
        HEXBAG,
        ALHAZREDSRING,
        PIGGYBANK,
        METALDETECTOR,
        BIONICARM,
        LEAFCLOVER,
        FAMILYHEIRLOOM,
        COUPON,
        CURSEDCROWN,
        STACKEDBAMBOO,
        CAFFEINEPILLS,
        TIMECAPSULE,
        PINATA,
        CURSEDCHEST,
        EYEPATCH,
        NONE,
        SOULSTONE,
        TRANQUILIZER,
        DARKORB,
        GOATHORN,
        CYANIDE,
        PATOGEN,
        CHAINWHIP,
        BLACKCAT,
        VOODOODOLL,
        SOULJAR,
        HOLYSYMBOL,
        BOOKOFPRAYERS,
        CROWNOFTHORNS,
        TABLELEG,
        BARBEDWIRE,
        CROSS,
        HOLYWATER,
        GABRIELSPENDANT,
        ANGELSTATUE,
        BOOKOFCREATION,
        SACREDBONE,
        PRAYERBEADS,
    };
    // EVENT is never drawn: such relics come only from the rules that name them.
    enum class DropType { COMMON = 0, UNCOMMON = 1, RARE = 2, BOSS = 3, EVENT = 4 };

    static constexpr std::array<std::string_view, 89> typeNames = {
        "BANDAID",       "BUCKLER",        "CAPACITOR",      "MANDRAKE",      "TRICKSTERSSLEEVE",
        "SPIKEDSHIELD",  "SPRING",         "POCKETWATCH",    "NAZAR",         "MOSS",
        "MIRROR",        "SILKPILLOW",     "CHERRY",         "RABBITFOOT",    "ARROWHEAD",
        "EXCHANGETOKEN", "BLOODSTONE",     "KAMA",           "REDPOTION",     "INFINITYGAUNTLET",
        "RAPIER",        "KIWI",           "ANKLEWEIGHT",    "SPIKEDMACE",    "RUNICCUBE",
        "COGWHEEL",      "KATANA",         "POLISHEDARMOR",  "BLACKBELT",     "SHREDDER",
        "COAL",          "SANSETSUKON",    "SPINACH",        "GLASSSHIELD",   "VALYRIANSHIELD",
        "FIDGETSPINNER", "VITAMINS",       "SEASTAR",        "GASOLINE",      "BROKENWAND",
        "TINFOILHAT",    "PHANTOMRING",    "PURPLEPILL",     "CURSEDRING",    "MAGICLAMB",
        "STEROID",       "NECRONOMICON",   "LIONAMULET",     "MAGICMUSHROOM", "RITUALCANDLE",
        "RAVENSDIADEM",  "HEXBAG",         "ALHAZREDSRING",  "PIGGYBANK",     "METALDETECTOR",
        "BIONICARM",     "LEAFCLOVER",     "FAMILYHEIRLOOM", "COUPON",        "CURSEDCROWN",
        "STACKEDBAMBOO", "CAFFEINEPILLS",  "TIMECAPSULE",    "PINATA",        "CURSEDCHEST",
        "EYEPATCH",      "NULL",           "SOULSTONE",      "TRANQUILIZER",  "DARKORB",
        "GOATHORN",      "CYANIDE",        "PATOGEN",        "CHAINWHIP",     "BLACKCAT",
        "VOODOODOLL",    "SOULJAR",        "HOLYSYMBOL",     "BOOKOFPRAYERS", "CROWNOFTHORNS",
        "TABLELEG",      "BARBEDWIRE",     "CROSS",          "HOLYWATER",     "GABRIELSPENDANT",
        "ANGELSTATUE",   "BOOKOFCREATION", "SACREDBONE",     "PRAYERBEADS",
    };
    static constexpr std::array<std::string_view, 5> dropTypeNames = {"COMMON", "UNCOMMON", "RARE", "BOSS",
                                                                      "EVENT"};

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

    static inline RelicHooks hooks;

    static std::string_view MemberName(Type type);
    // The kind of that exact member name ("NULL" is NONE), or nullopt.
    static std::optional<Type> TypeFromName(std::string_view name);

    // Fills the start-up and localisation slots of the core with the relic registry.
    static void InstallHooks();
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

private:
    static Relic* FindTemplate(Type type);
};

}  // namespace mb
