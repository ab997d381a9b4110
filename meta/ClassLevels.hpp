#pragma once
// ClassLevels: the class level table of content/Progression/ClassLevels.json: the experience each
// level needs and the card each class unlocks on reaching a level. Loaded once per content folder
// as a shared asset; read by the game-over screen and the settings panel.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AssetFile;
}

namespace mb {

class ClassLevels {
public:
    static constexpr std::string_view kPath = "Progression/ClassLevels";
    static constexpr std::string_view kExtension = ".json";

    // The table of the content folder; throws engine::ContentError when the file is missing or
    // broken, naming the file and the field.
    static const ClassLevels& Get();
    static std::shared_ptr<ClassLevels> LoadAsset(const engine::AssetFile& file);

    // The experience that passes `level`: the table's entry for levels 1 to its length, the value
    // beyond the table for any other level.
    int RequiredXp(int level) const;
    // The cards unlocked on reaching `level` as one text of names joined by "$"; none for a
    // level the class has no entry for (an entry may be the empty text).
    std::optional<std::string> LevelUpReward(int playerClass, int level) const;

private:
    std::vector<int> requiredXp;
    int requiredXpBeyondTable = 0;
    std::array<std::map<int, std::string>, 3> levelUpRewards;
};

}  // namespace mb
