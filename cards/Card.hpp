#pragma once
// Card: the definition of one card, loaded from "Cards/..." by resource path and shared by
// everything that loads it (the localisation writes its texts into it). The program never makes
// definitions of its own: the catalogue (Deck), card objects and widgets work on copies.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardEffect.hpp"
#include "core/PlayerClass.hpp"

namespace engine {
struct AssetFile;
}

namespace mb {

struct Card {
    using Class = PlayerClass;
    enum class Type { ATTACK = 0, ABILITY = 1, PASSIVE = 2, HANDICAP = 3 };
    enum class Rarity { COMMON = 0, RARE = 1, EPIC = 2 };
    enum class Usage { DIRECT = 0, TARGETENEMY = 1 };
    enum class Build {
        DESEASE_DEPLETE_AURA = 0,
        DEBUFF_POWER_ARCHANGEL = 1,
        CRIPPLE_LOSEHP_HOLY = 2,
        MULTICAST_ARMOR_PAIN = 3,
        NONE = 4
    };
    enum class BuildGroup { A = 0, B = 1, C = 2, D = 3 };

    static constexpr const auto& classNames = playerClassNames;
    static constexpr EnumNames<Type, 4> typeNames{"card type", {"ATTACK", "ABILITY", "PASSIVE", "HANDICAP"}};
    static constexpr EnumNames<Rarity, 3> rarityNames{"card rarity", {"COMMON", "RARE", "EPIC"}};
    static constexpr EnumNames<Usage, 2> usageNames{"card usage", {"DIRECT", "TARGETENEMY"}};
    static constexpr EnumNames<Build, 5> buildNames{"card build",
                                                    {"DESEASE_DEPLETE_AURA", "DEBUFF_POWER_ARCHANGEL",
                                                     "CRIPPLE_LOSEHP_HOLY", "MULTICAST_ARMOR_PAIN", "NONE"}};
    static constexpr EnumNames<BuildGroup, 4> buildGroupNames{"card build group", {"A", "B", "C", "D"}};

    Class cardClass = Class::WARRIOR;
    Type type = Type::ATTACK;
    Rarity rarity = Rarity::COMMON;
    Usage usage = Usage::DIRECT;
    bool isUnlocked = false;
    bool isStartingCard = false;
    Build build = Build::DESEASE_DEPLETE_AURA;
    BuildGroup buildGroup = BuildGroup::A;
    // The stable English key of every card rule, the artwork, the owned-card record and the run
    // deck's stored list.
    std::string name = "New Card";
    std::string title = "New Card";
    std::string description = "Type the description.";
    bool isUnique = false;
    int energyCost = 0;
    bool deplete = false;
    bool fading = false;
    int multicast = 0;
    bool isMulticast = false;
    bool unPlayable = false;
    bool isPlayed = false;
    bool isUpgraded = false;
    std::vector<std::shared_ptr<CardEffect>> effects;
    int upgradeEffectIndex = 0;
    bool upgradeValue = false;
    std::string upgradedValue;
    bool upgradeRepeatAmount = false;
    int upgradedRepeatAmount = 0;
    bool upgradeManaCost = false;
    int upgradedManaCost = 0;
    bool upgradeMulticast = false;
    int newMulticast = 0;

    // A copy whose effects are copies too: changing it never changes this card.
    std::shared_ptr<Card> Copy() const;
    // A copy that shares this card's effect records.
    std::shared_ptr<Card> ShallowClone() const;
    // Applies the upgrade recipe in place. Each step sets a value, so a second upgrade changes
    // nothing. Throws std::out_of_range when a flag names an effect the card lacks.
    void Upgrade();

    // Reads a card file (the member names as keys, enumerations by member name or number).
    // Throws engine::ContentError naming the file and the field.
    static std::shared_ptr<Card> LoadAsset(const engine::AssetFile& file);
    static constexpr std::string_view kExtension = ".json";
};

}  // namespace mb
