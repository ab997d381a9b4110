#pragma once
// SpriteManager: the cache of card artwork by card name, shared by the card widgets and the card
// objects. A single instance kept across scene loads; the scene flow empties it once the queued
// unloads are done, so every new screen loads the artwork it shows afresh.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace mb {

class SpriteManager : public engine::Component {
    ENGINE_COMPONENT(SpriteManager)
public:
    // One sprite the cache loaded, with the resource path it came from (to unload it again).
    struct LoadedSprite {
        std::string path;
        engine::SpritePtr sprite;
    };

    static inline engine::Ref<SpriteManager> instance;

    // A missing artwork is kept as a null entry, so it is looked up once.
    std::map<std::string, engine::SpritePtr, std::less<>> spriteDictionary;
    std::vector<LoadedSprite> spriteList;

    void Awake() override;
    void OnDestroy() override;

    // The artwork of a card name, looked up in the three class folders in turn; null without one.
    engine::SpritePtr GetCardArtwork(std::string_view spriteName);
    void UnloadAll();

    // The cache's instance, made (and kept across loads) on first use.
    static SpriteManager& Get();
};

}  // namespace mb
