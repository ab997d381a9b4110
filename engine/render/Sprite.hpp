#pragma once
// A sprite: a named picture. When the content has a PNG or an SVG for it, the backend shows that
// file (an SVG rasterised at the size it is drawn); otherwise the interface draws a stand-in from
// shapes (see ui/Image).
#include <memory>
#include <string>

#include "engine/Math.hpp"

namespace engine {

struct Sprite {
    std::string name;
    std::string filePath;  // absolute path of the PNG or SVG; empty when the sprite has no file
    Vec2 size{100, 100};   // native size in pixels (an SVG's: its declared size)
    bool vector = false;   // the file is an SVG
    bool HasFile() const { return !filePath.empty(); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
