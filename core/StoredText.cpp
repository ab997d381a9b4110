/*
 * Turns stored save text into typed records in two steps: Parse checks that the text is JSON with
 * the expected outer shape, then the record's own reader builds the value. All the record
 * functions go through one template, so a refused text is reported in the same way for each of
 * them.
 */
#include "core/StoredText.hpp"

namespace mb {

namespace {
template <class Record, class Read>
std::optional<Record> ReadAs(std::string_view text, StoredShape shape, std::string* refusal,
                             const Read& read) {
    const std::optional<engine::Json> json = StoredText::Parse(text, shape, refusal);
    if (!json) return std::nullopt;
    return read(*json);
}
}  // namespace

std::optional<engine::Json> StoredText::Parse(std::string_view text, StoredShape shape,
                                              std::string* refusal) {
    std::string error;
    std::optional<engine::Json> json = engine::ParseJson(text, &error);
    // Only the outermost value is checked: "[1]" asked for as an OBJECT parses, fails here and is
    // refused as "not a JSON object".
    if (json && (shape == StoredShape::OBJECT ? json->is_object() : json->is_array())) return json;
    // The caller may pass null when it needs no reason, and on success `refusal` keeps whatever it
    // held. The parser's own message wins; the shape message is used only when the parser left
    // none.
    if (refusal != nullptr) {
        if (error.empty()) error = shape == StoredShape::OBJECT ? "not a JSON object" : "not a JSON array";
        *refusal = std::move(error);
    }
    return std::nullopt;
}

std::optional<SettingsSaveData> StoredText::Settings(std::string_view text, std::string* refusal) {
    return ReadAs<SettingsSaveData>(text, StoredShape::OBJECT, refusal, SettingsSaveData::FromJson);
}

std::optional<PlayerData> StoredText::Player(std::string_view text, std::string* refusal) {
    return ReadAs<PlayerData>(text, StoredShape::OBJECT, refusal, PlayerData::FromJson);
}

std::optional<GameData> StoredText::Run(std::string_view text, std::string* refusal) {
    return ReadAs<GameData>(text, StoredShape::OBJECT, refusal, GameData::FromJson);
}

std::optional<CardsData> StoredText::OwnedCards(std::string_view text, std::string* refusal) {
    return ReadAs<CardsData>(text, StoredShape::OBJECT, refusal, CardsData::FromJson);
}

std::optional<std::vector<AchievementSaveData>> StoredText::Achievements(std::string_view text,
                                                                         std::string* refusal) {
    return ReadAs<std::vector<AchievementSaveData>>(text, StoredShape::ARRAY, refusal,
                                                    AchievementSaveData::ListFromJson);
}

}  // namespace mb
