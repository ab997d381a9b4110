#pragma once
// RelicTemplates: the relic templates built from the files of "Relics/", each built once and kept
// by the engine, so that the language loader writes its texts into the same objects the registry
// later holds and the player copies. Also builds the icon object that relic and curse templates
// share. Static; the engine owns the templates.
#include <string>
#include <string_view>
#include <vector>

#include "core/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "relics/Relic.hpp"

namespace engine {
struct AssetFile;
}

namespace mb {

class RelicTemplates {
public:
    static constexpr std::string_view folder = "Relics";

    struct Entry {
        std::string filePath;
        engine::Ref<Relic> relic;
    };
    struct IconLook {
        engine::Color color;
        engine::SpritePtr sprite;
    };
    struct Icon {
        engine::GameObject* object = nullptr;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> xText;
    };

    // Every template of the folder, in load order.
    static std::vector<Entry> LoadAll();
    // The file's "icon": {"color", "image"}, or {"color", "glyph"} with the picture of `name`
    // in the icon folder, or without one a drawn stand-in.
    static IconLook ReadIcon(ContentReader& reader, std::string_view iconFolder, std::string_view name);
    // A new template object named `name` with the icon's picture, a press area and the counter
    // label. Called once the whole file has been read, so a broken file leaves no template.
    static Icon CreateIcon(const std::string& name, const IconLook& look);
    // The template of one file; throws ContentError naming the file and field when it is broken.
    // Public for readers of text that is not on disk (the fuzz target).
    static engine::Ref<Relic> Build(const engine::AssetFile& file);
};

}  // namespace mb
