/*
 * Logs the converted form of a fixed sample that mixes named keys with keys ending in 0, 1 and 2,
 * so both kinds can be checked by eye.
 */
#include "core/CvsToJson.hpp"

#include "engine/Log.hpp"

namespace mb {

void CvsToJson::Start() {
    const FlatTexts sample = {
        {"StaticStrings.unplayable", "deneme"},         {"StaticStrings.notEnoughEnergy", "deneme"},
        {"Achievements.FirstBlood.title", "deneme"},    {"Achievements.FirstBlood.description", "deneme"},
        {"Events.ADarkGift.buttonStrings.0", "deneme"}, {"Events.ADarkGift.buttonStrings.1", "deneme"},
        {"Events.ADarkGift.buttonStrings.2", "deneme"},
    };
    engine::Log::Debug(ConvertToJson(sample));
}

}  // namespace mb
