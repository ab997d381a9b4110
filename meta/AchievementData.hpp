#pragma once
// AchievementData: one achievement's definition, read from "Achievements/<key>.json": its title
// ("[" stands for the target number) and the progress that completes it. The asset's name is the
// progress key the fight reports under. A loaded definition is the engine's shared asset of its
// path: the language writes the shown title into it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AssetFile;
}

namespace mb {

struct AchievementData {
    std::string name;
    std::string title;
    int targetProgress = 0;

    static constexpr std::string_view folder = "Achievements";
    static constexpr std::string_view kExtension = ".json";
    // Every definition of the folder, in path order: the stored progress is paired with this
    // order by position. A broken file throws with its name and field.
    static std::vector<std::shared_ptr<AchievementData>> LoadAll();
    static std::shared_ptr<AchievementData> LoadAsset(const engine::AssetFile& file);
};

}  // namespace mb
