#include "meta/AchievementData.hpp"

#include "core/ContentReader.hpp"
#include "engine/Json.hpp"
#include "engine/Resources.hpp"

namespace mb {
std::shared_ptr<AchievementData> AchievementData::LoadAsset(const engine::AssetFile& file) {
    std::string error;
    const auto json = engine::ParseJson(file.ReadText(), &error);
    if (!json) throw engine::ContentError(file.filePath + ": not JSON (" + error + ")");
    ContentReader reader(*json, file.filePath);
    auto data = std::make_shared<AchievementData>();
    data->name = file.name;
    reader.Read("title", data->title);
    reader.Read("targetProgress", data->targetProgress);
    reader.RejectUnknownMembers();
    // A target of 0 would be complete before any progress, and the row's bar would divide by it.
    if (data->targetProgress < 1) reader.Fail("targetProgress", "must be at least 1");
    return data;
}

std::vector<std::shared_ptr<AchievementData>> AchievementData::LoadAll() {
    return engine::Resources::LoadAll<AchievementData>(folder);
}

}  // namespace mb
