/*
 * Reads a JSON table of level experience and level-up card names, checks it field by field and
 * answers lookups by class and level. Get asks the resource system for the asset and LoadAsset
 * builds it from the file. A malformed field stops the load with an error, so the lookups only
 * have to check their arguments.
 */
#include "meta/ClassLevels.hpp"

#include <charconv>

#include "core/ContentReader.hpp"
#include "core/PlayerClass.hpp"
#include "engine/Json.hpp"
#include "engine/Resources.hpp"

namespace mb {

const ClassLevels& ClassLevels::Get() {
    const std::shared_ptr<ClassLevels> table = engine::Resources::Load<ClassLevels>(kPath);
    if (!table)
        throw engine::ContentError("the class level table content/" + std::string(kPath) +
                                   ".json is missing");
    // The local shared_ptr is released on return, so the reference stays good only while another
    // owner, such as the resource system, keeps the table.
    return *table;
}

std::shared_ptr<ClassLevels> ClassLevels::LoadAsset(const engine::AssetFile& file) {
    const std::optional<engine::Json> json = engine::ParseJson(file.ReadText());
    if (!json || !json->is_object()) throw engine::ContentError(file.filePath + ": not a JSON object");
    ContentReader reader(*json, file.filePath);
    auto table = std::make_shared<ClassLevels>();

    const engine::Json* required = reader.Take("requiredXp");
    // The loop below dereferences the pointer at once, so this relies on Fail not returning.
    if (!required || !required->is_array() || required->empty())
        reader.Fail("requiredXp", "must be a list of the experience of levels 1, 2, ...");
    for (const engine::Json& xp : *required) {
        if (!xp.is_number_integer() || xp.get<int>() < 1)
            reader.Fail("requiredXp", "every entry must be a whole number above 0");
        table->requiredXp.push_back(xp.get<int>());
    }
    reader.Read("requiredXpBeyondTable", table->requiredXpBeyondTable);
    if (table->requiredXpBeyondTable < 1)
        reader.Fail("requiredXpBeyondTable", "must be a whole number above 0");

    const engine::Json* rewards = reader.Take("levelUpRewards");
    if (!rewards || !rewards->is_object()) reader.Fail("levelUpRewards", "must be an object keyed by class");
    for (const auto& [className, levels] : rewards->items()) {
        const std::string field = "levelUpRewards." + className;
        const auto playerClass = playerClassNames.FromName(className);
        if (!playerClass) reader.Fail(field, "is not a class");
        if (!levels.is_object()) reader.Fail(field, "must be an object keyed by level");
        auto& byLevel = table->levelUpRewards[static_cast<size_t>(*playerClass)];
        for (const auto& [levelText, cards] : levels.items()) {
            int level = 0;
            const char* end = levelText.data() + levelText.size();
            // The whole key must parse: 12 is accepted, while 12a stops early and becomes 0. A
            // number too large for int leaves level at 0, so it fails the next check too.
            if (std::from_chars(levelText.data(), end, level).ptr != end) level = 0;
            if (level < 2) reader.Fail(field + "." + levelText, "must be a level from 2 up");
            if (!cards.is_string()) reader.Fail(field + "." + levelText, "must be a text of card names");
            byLevel[level] = cards.get<std::string>();
        }
    }
    reader.RejectUnknownMembers();
    return table;
}

int ClassLevels::RequiredXp(int level) const {
    // Level 1 reads entry 0. With ten entries, level 10 reads entry 9, while level 11 or 0 gets
    // requiredXpBeyondTable.
    if (level >= 1 && level <= static_cast<int>(requiredXp.size()))
        return requiredXp[static_cast<size_t>(level - 1)];
    return requiredXpBeyondTable;
}

std::optional<std::string> ClassLevels::LevelUpReward(int playerClass, int level) const {
    if (playerClass < 0 || playerClass >= static_cast<int>(levelUpRewards.size())) return std::nullopt;
    const auto& byLevel = levelUpRewards[static_cast<size_t>(playerClass)];
    const auto it = byLevel.find(level);
    if (it == byLevel.end()) return std::nullopt;
    return it->second;
}

}  // namespace mb
