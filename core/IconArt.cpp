/*
 * Finds icon pictures by folder and name and reports the absent ones. Dress and Missing both go
 * through Find, so drawing and reporting follow the same path rule. FromTemplates collects
 * expected names from template files, and LogMissing hands such lists to Missing and folds the
 * result into one warning.
 */
#include "core/IconArt.hpp"

#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

engine::SpritePtr IconArt::Find(std::string_view folder, std::string_view name) {
    // An empty part would form a path such as "Icons//name", so it counts as no picture and
    // nothing is loaded.
    if (folder.empty() || name.empty()) return nullptr;
    return engine::Resources::LoadSprite("Icons/" + std::string(folder) + "/" + std::string(name));
}

bool IconArt::Dress(engine::Image& image, std::string_view folder, std::string_view name) {
    engine::SpritePtr picture = Find(folder, name);
    if (!picture) return false;
    image.sprite = std::move(picture);
    image.color = engine::Color::White();
    image.outlineWidth = 0;
    image.preserveAspect = true;
    return true;
}

IconArt::Expected IconArt::FromTemplates(std::string_view templateFolder) {
    Expected out{std::string(templateFolder), {}};
    for (const engine::AssetFile& file : engine::Resources::List(templateFolder)) {
        // A broken file is its loader's to report; here it only counts as wanting a picture.
        const auto json = engine::ParseJson(file.ReadText());
        // Each pointer is null when the one before it is, so unreadable JSON, a missing "icon" or
        // "image" and an empty or non-string image all lead to the same push below.
        const engine::Json* icon = json ? engine::FindMember(*json, "icon") : nullptr;
        const engine::Json* image = icon ? engine::FindMember(*icon, "image") : nullptr;
        if (image && image->is_string() && !image->get<std::string>().empty()) continue;
        out.names.push_back(file.name);
    }
    return out;
}

std::vector<std::string> IconArt::Missing(const std::vector<Expected>& expected) {
    std::vector<std::string> out;
    for (const Expected& folder : expected)
        for (const std::string& name : folder.names)
            if (!Find(folder.folder, name)) out.push_back(folder.folder + "/" + name);
    return out;
}

void IconArt::LogMissing(const std::vector<Expected>& expected) {
    const std::vector<std::string> missing = Missing(expected);
    if (missing.empty()) return;
    std::string line = std::to_string(missing.size()) + " icon(s) have no picture and show a stand-in:";
    for (const std::string& path : missing)
        line += " Icons/" + path;
    engine::Log::Warning(line);
}

}  // namespace mb
