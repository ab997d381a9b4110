#pragma once
// IconArt: the pictures of statuses, relics, curses, intents and map nodes, found by one rule:
// "Icons/<folder>/<name>" (a PNG there wins over the SVG). Whatever has no picture keeps the
// stand-in its drawing code makes, and the boot names everything missing in one log line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace engine {
class Image;
}

namespace mb {

class IconArt {
public:
    // The names one icon folder should have a picture for.
    struct Expected {
        std::string folder;
        std::vector<std::string> names;
    };

    // The picture of `name` in the icon folder; null without one.
    static engine::SpritePtr Find(std::string_view folder, std::string_view name);
    // Puts the picture of `name` on `image` in place of its drawn shape: white, at its own aspect,
    // without the shape's outline (the picture draws its own). False, the shape kept, without one.
    static bool Dress(engine::Image& image, std::string_view folder, std::string_view name);
    // The names of a template folder's files whose "icon" names no picture of its own, so that
    // they take theirs from the icon folder of the same name.
    static Expected FromTemplates(std::string_view templateFolder);
    // Every "<folder>/<name>" of the lists without a picture, in the lists' order.
    static std::vector<std::string> Missing(const std::vector<Expected>& expected);
    // One warning naming every missing picture; nothing when the set is whole.
    static void LogMissing(const std::vector<Expected>& expected);
};

}  // namespace mb
