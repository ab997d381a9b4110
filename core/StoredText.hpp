#pragma once
// StoredText: each save record read from the text stored under its key, as a load reads it. A
// text that is not JSON of the record's shape (an object; the achievement list an array) is
// refused with the reason, and SaveLoadManager then keeps it aside and starts a fresh record;
// any JSON of the right shape reads, members that do not fit keeping their defaults. Used by the
// loads, the kill test's check of a store and the fuzz target.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveRecords.hpp"
#include "engine/Json.hpp"

namespace mb {

enum class StoredShape { OBJECT, ARRAY };

class StoredText {
public:
    // The JSON of a stored text, or nullopt with the reason in `refusal`.
    static std::optional<engine::Json> Parse(std::string_view text, StoredShape shape, std::string* refusal);

    static std::optional<SettingsSaveData> Settings(std::string_view text, std::string* refusal = nullptr);
    static std::optional<PlayerData> Player(std::string_view text, std::string* refusal = nullptr);
    static std::optional<GameData> Run(std::string_view text, std::string* refusal = nullptr);
    static std::optional<CardsData> OwnedCards(std::string_view text, std::string* refusal = nullptr);
    static std::optional<std::vector<AchievementSaveData>> Achievements(std::string_view text,
                                                                        std::string* refusal = nullptr);
};

}  // namespace mb
