#pragma once
// EnemyTemplate: one enemy kind's template from content ("Enemies/<Kind>", or a record written
// into a line-up): its kind, health, gold, intents by field name, the cards it adds, its figure
// and animations. Loaded once per path and shared, so every enemy made from it shares its intent
// records. Create builds a live enemy from it under a parent.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Resources.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

class Enemy;
struct Card;
struct EnemyAttack;

struct EnemyTemplate {
    static constexpr std::string_view kExtension = ".json";
    static constexpr std::string_view folder = "Enemies";

    // One primitive of the figure, placed from the figure's bottom centre.
    struct Part {
        engine::Image::Shape shape = engine::Image::Shape::ROUNDED;
        engine::Vec2 position;
        engine::Vec2 size;
        engine::Color color;
        float cornerRadius = 0;
        // A small round spot in a colour other than the body's: drawn with a socket and a glint,
        // and shut in a blink.
        bool eye = false;
    };

    std::string filePath;
    std::string kind;
    std::string creatureName;
    bool isRandomHp = false;
    int hpFrom = 0;
    int hpTo = 0;
    int goldAmount = 0;
    engine::Vec2 effectOffset{0, 150};
    engine::Vec2 floatingTextOffset{0, 360};
    float effectSizeMultiplier = 1;
    // The first-fight tutorial's starting step of a CaveBat; 0 for every ordinary enemy.
    int tutorialState = 0;
    std::vector<Part> figure;
    // The dark line around the figure's outline: its body colour in shadow.
    engine::Color ink;
    std::shared_ptr<const engine::SkeletonData> skeleton;
    // In content order; `named` holds the same records by field name when the template names them.
    std::vector<std::shared_ptr<const EnemyAttack>> intents;
    std::map<std::string, std::shared_ptr<const EnemyAttack>, std::less<>> named;
    std::map<std::string, std::shared_ptr<Card>, std::less<>> cards;

    // Throws engine::ContentError naming the file and field.
    static std::shared_ptr<EnemyTemplate> LoadAsset(const engine::AssetFile& file);
    static std::shared_ptr<EnemyTemplate> Parse(const engine::Json& json, const std::string& filePath,
                                                const std::string& record = {});
    // "Enemies/<name>"; a missing template is a content error.
    static std::shared_ptr<EnemyTemplate> Get(std::string_view name);

    // A live enemy under `parent` at `position`, its kind's fields checked against this template.
    Enemy& Create(engine::GameObject* parent, engine::Vec2 position) const;
};

}  // namespace mb
