#pragma once
// Content by resource path: "BuffDebuffs/FEEBLE" is the file content/BuffDebuffs/FEEBLE.json (or
// .txt, .png, .wav). One asset per file. A loaded asset is one shared, mutable object per path and
// type, so what the game writes into it (localised texts) is seen by everyone who loads it.
// Folder listings are sorted by path in byte order: that order is game logic.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace engine {

// A broken content file: the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AssetFile {
    std::string path;       // resource path without extension
    std::string name;       // last part of the path
    std::string filePath;   // the file on disk
    std::string extension;  // ".json", ".png", ...
    // The text itself, for an asset that is not on disk (a tool's or a fuzz target's input):
    // the loaders then read it in place of the file.
    std::optional<std::string> text;
    // The whole file as text; throws ContentError when it cannot be read.
    std::string ReadText() const;
};

struct TextAsset {
    std::string name;
    std::string text;
    static std::shared_ptr<TextAsset> LoadAsset(const AssetFile& file);
    static constexpr std::string_view kExtension = ".txt|.json";
};

class Resources {
public:
    // The file behind a resource path with one of the extensions ("|"-separated, in order of
    // preference); none when there is no such file or the path leaves the content folder.
    static std::optional<AssetFile> Find(std::string_view path,
                                         std::string_view extensions = ".json|.txt|.png|.wav");
    // Every asset under a folder (recursively) with one of the extensions, sorted by path; an
    // asset with files of several of them is listed once, with the one preferred.
    static std::vector<AssetFile> List(std::string_view folder, std::string_view extensions = ".json");

    // Loads through T::LoadAsset(const AssetFile&), cached per path; the file is looked up
    // with T::kExtension. Missing asset: null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        if (auto it = Cache().find(key); it != Cache().end()) return std::static_pointer_cast<T>(it->second);
        auto file = Find(path, T::kExtension);
        if (!file) return nullptr;
        std::shared_ptr<T> asset = T::LoadAsset(*file);
        if (asset) Cache()[key] = asset;
        return asset;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const AssetFile& file : List(folder, T::kExtension))
            if (auto asset = Load<T>(file.path)) out.push_back(std::move(asset));
        return out;
    }

    static std::shared_ptr<TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }
    // A PNG or, without one, an SVG as a sprite with its native size; null when there is no such
    // picture (or its header cannot be read).
    static SpritePtr LoadSprite(std::string_view path);
    // Forgets the cached assets of a path (the next load reads the file again).
    static void Unload(std::string_view path);
    static void UnloadAll();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
};

}  // namespace engine
