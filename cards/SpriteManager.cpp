/*
 * Finds card artwork by trying the class folders in order and remembers each result, including a
 * failed search. The dictionary answers repeated requests, while the list keeps the resource paths
 * that UnloadAll needs. Get creates the object on demand, and Awake registers it as the shared
 * instance.
 */
#include "cards/SpriteManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"

namespace mb {
namespace {
constexpr const char* kFolders[] = {"CardArtworks/Warrior/", "CardArtworks/Warlock/",
                                    "CardArtworks/Paladin/"};
}  // namespace

void SpriteManager::Awake() {
    instance = this;
}

void SpriteManager::OnDestroy() {
    // A manager that is not the registered one must not clear the reference to the one that is.
    if (instance.get() == this) instance = nullptr;
}

engine::SpritePtr SpriteManager::GetCardArtwork(std::string_view spriteName) {
    if (const auto it = spriteDictionary.find(spriteName); it != spriteDictionary.end()) return it->second;
    LoadedSprite loaded;
    for (const char* folder : kFolders) {
        loaded.path = folder + std::string(spriteName);
        loaded.sprite = engine::Resources::LoadSprite(loaded.path);
        // Stops at the first hit, so the stored path belongs to the sprite; after a full miss the
        // sprite is null and UnloadAll skips it.
        if (loaded.sprite) break;
    }
    spriteDictionary.emplace(std::string(spriteName), loaded.sprite);
    spriteList.push_back(loaded);
    return loaded.sprite;
}

void SpriteManager::UnloadAll() {
    spriteDictionary.clear();
    for (const LoadedSprite& loaded : spriteList)
        if (loaded.sprite) engine::Resources::Unload(loaded.path);
    spriteList.clear();
}

SpriteManager& SpriteManager::Get() {
    if (SpriteManager* manager = instance.get()) return *manager;
    engine::GameObject* object = engine::GameObject::Create("SpriteManager");
    engine::SceneManager::DontDestroyOnLoad(object);
    return *object->AddComponent<SpriteManager>();
}

}  // namespace mb
