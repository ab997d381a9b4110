#include "run/LineupScenes.hpp"

#include "combat/Shapes.hpp"
#include "core/ContentReader.hpp"
#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RichText.hpp"
#include "run/EncounterManager.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr const char* kLineupFolder = "Scenes/Lineups";
constexpr Color kHealth = Color::Hex(0x4caf50);
constexpr Color kHealthBack = Color::Hex(0x3a1f22);
constexpr Color kArmorDeep = Color::Hex(0x35597a);
constexpr Color kArmor = Color::Hex(0x7fa7c9);
constexpr Color kOverheal = Color::Hex(0xf2d16b);
constexpr Color kIntent = Color::Hex(0xe0524a);

RarityChances ReadChances(ContentReader& in, std::string_view key) {
    RarityChances chances;
    const engine::Json* value = in.Take(key);
    if (!value) return chances;
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number_integer() ||
        !(*value)[1].is_number_integer() || !(*value)[2].is_number_integer())
        in.Fail(key, "is not a list of three whole numbers");
    chances.x = (*value)[0].get<int>();
    chances.y = (*value)[1].get<int>();
    chances.z = (*value)[2].get<int>();
    return chances;
}

Vec2 ReadPoint(ContentReader& in, std::string_view key) {
    const engine::Json* value = in.Take(key);
    if (!value) in.Fail(key, "is missing");
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        in.Fail(key, "is not a point [x, y]");
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

// The enemy's figure: body, head and eyes in its colour, drawn from primitives.
void Figure(GameObject* parent, Color body) {
    GameObject* figure = Node("Figure", parent, {0.5f, 0.5f}, {0, 150}, {240, 320});
    Shape("Shadow", figure, {0.5f, 0}, {0, 0}, {220, 36}, kFloor, engine::Image::Shape::CIRCLE);
    Shape("Pole", figure, {0.5f, 0}, {0, 90}, {22, 180}, Color::Hex(0x5b4630), engine::Image::Shape::RECT);
    Shape("Arms", figure, {0.5f, 0}, {0, 200}, {230, 24}, Color::Hex(0x5b4630), engine::Image::Shape::RECT);
    engine::Image* torso = Shape("Body", figure, {0.5f, 0}, {0, 180}, {130, 130}, body);
    torso->cornerRadius = 30;
    Shape("Head", figure, {0.5f, 0}, {0, 282}, {96, 96}, body, engine::Image::Shape::CIRCLE);
    Shape("EyeLeft", figure, {0.5f, 0}, {-18, 290}, {18, 18}, Color::Hex(0xf2d16b),
          engine::Image::Shape::CIRCLE);
    Shape("EyeRight", figure, {0.5f, 0}, {18, 290}, {18, 18}, Color::Hex(0xf2d16b),
          engine::Image::Shape::CIRCLE);
}

void Displays(GameObject* side, Enemy& enemy) {
    engine::Image* back = Shape("HealthBar", side, {0.5f, 0.5f}, {0, -40}, {300, 36}, kHealthBack);
    back->outlineWidth = 3;
    back->outlineColor = kBorder;
    engine::Image* fill = Shape("Fill", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, {294, 30}, kHealth);
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    enemy.healthBarFill = engine::Ref<engine::Image>(fill);
    enemy.healthBarText = engine::Ref<engine::Text>(
        Label("HealthText", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 36}, "", 26, true));
    engine::Image* armor = Shape("Armor", &back->gameObject(), {0, 0.5f}, {-30, 0}, {64, 64}, Color::White(),
                                 engine::Image::Shape::CIRCLE);
    engine::Image* shield = Shape("Shield", &armor->gameObject(), {0.5f, 0.5f}, {0, 0}, {54, 54}, kArmorDeep);
    shield->outlineWidth = 4;
    shield->outlineColor = kArmor;
    enemy.armorImage = engine::Ref<engine::Image>(armor);
    enemy.armorText = engine::Ref<engine::Text>(
        Label("ArmorText", &armor->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64}, "0", 28, true));
    armor->gameObject().SetActive(false);
    engine::Image* overheal = Shape("Overheal", &back->gameObject(), {1, 0.5f}, {28, 0}, {44, 44},
                                    Color::White(), engine::Image::Shape::CIRCLE);
    Shape("Glow", &overheal->gameObject(), {0.5f, 0.5f}, {0, 0}, {34, 34}, kOverheal,
          engine::Image::Shape::CIRCLE);
    enemy.overhealImage = engine::Ref<engine::Image>(overheal);
    overheal->gameObject().SetActive(false);

    enemy.nameText =
        engine::Ref<engine::Text>(Label("Name", side, {0.5f, 0.5f}, {0, -86}, {360, 40}, "", 26, true));
    GameObject* statuses = Node("StatusArea", side, {0.5f, 0.5f}, {0, -150}, {360, 64});
    auto* grid = statuses->AddComponent<engine::GridLayout>();
    grid->cellSize = {56, 56};
    grid->spacing = {8, 8};
    grid->childAlignment = engine::Alignment::UPPER_CENTER;
    enemy.buffDebuffContainer = engine::Ref<GameObject>(statuses);

    engine::Image* intent = Shape("Intention", side, {0.5f, 0.5f}, {-36, 370}, {64, 64}, kIntent);
    intent->cornerRadius = 16;
    intent->outlineWidth = 3;
    intent->outlineColor = kDeep;
    enemy.intentionImage = engine::Ref<engine::Image>(intent);
    engine::Text* number = Label("IntentionText", side, {0.5f, 0.5f}, {46, 370}, {120, 64}, "", 40, true,
                                 engine::Alignment::MIDDLE_LEFT);
    enemy.intentionText = engine::Ref<engine::Text>(number);

    GameObject* pivot = Node("Pivot", side, {0.5f, 0.5f}, {0, 150}, {260, 360});
    GameObject* collider = Node("UICollider", pivot, {0.5f, 0.5f}, {0, 0}, {260, 360});
    auto* area = collider->AddComponent<engine::Image>();
    area->color = Color::Clear();
    area->raycastTarget = false;
}

void BuildEnemy(const engine::Json& json, const std::string& filePath, const std::string& field,
                GameObject* area) {
    ContentReader in(json, filePath, field);
    std::string kind;
    in.Read("kind", kind);
    GameObject* side = Node(kind, area, {0, 0}, ReadPoint(in, "position"), {360, 420});
    Enemy* enemy = Enemy::AddKind(*side, kind);
    if (enemy == nullptr) in.Fail("kind", "names no enemy kind: \"" + kind + "\"");
    in.Read("creatureName", enemy->creatureName);
    in.Read("isRandomHp", enemy->isRandomHp);
    in.Read("hpFrom", enemy->hpFrom);
    in.Read("hpTo", enemy->hpTo);
    in.Read("goldAmount", enemy->goldAmount);
    std::string color = "#8a7a4a";
    in.Read("color", color);
    const std::optional<Color> body = engine::ParseTagColor(color);
    if (!body) in.Fail("color", "is not a colour like #RRGGBB");
    if (const engine::Json* intents = in.Take("intents")) {
        if (!intents->is_array() || intents->empty()) in.Fail("intents", "is not a list of intents");
        for (size_t i = 0; i < intents->size(); ++i)
            enemy->attacks.push_back(EnemyAttack::FromJson((*intents)[i], filePath,
                                                           in.Field("intents[" + std::to_string(i) + "]")));
    } else {
        in.Fail("intents", "is missing");
    }
    in.RejectUnknownMembers();
    enemy->effectOffset = {0, 150};
    enemy->floatingTextOffset = {0, 360};
    enemy->canvasGroup = engine::Ref<engine::CanvasGroup>(side->AddComponent<engine::CanvasGroup>());
    Figure(side, *body);
    Displays(side, *enemy);
}

void BuildLineup(const engine::Json& json, const std::string& filePath) {
    if (!json.is_object()) throw engine::ContentError(filePath + ": not a JSON object");
    ContentReader in(json, filePath);
    GameObject* root = GameObject::Create("LineupCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    canvas->matchWidthOrHeight = 0.5f;
    auto* encounter = GameObject::Create("EncounterManager", root)->AddComponent<EncounterManager>();
    in.ReadEnum("encounterType", encounter->encounterType, EncounterManager::encounterTypeNames);
    encounter->card1RarityChances = ReadChances(in, "card1RarityChances");
    encounter->card2RarityChances = ReadChances(in, "card2RarityChances");
    encounter->card3RarityChances = ReadChances(in, "card3RarityChances");
    encounter->relicRarityChances = ReadChances(in, "relicRarityChances");
    in.Read("isGettingRelicRewardFromEvent", encounter->isGettingRelicRewardFromEvent);
    in.Read("isRelicRewardRandom", encounter->isRelicRewardRandom);
    in.Read("relicType", encounter->relicType);
    in.Read("isGettingGoldReward", encounter->isGettingGoldReward);
    in.Read("extraGoldRewardX", encounter->extraGoldRewardX);
    in.Read("extraGoldRewardY", encounter->extraGoldRewardY);
    in.Read("eventGoldAmount", encounter->eventGoldAmount);
    // The enemies' half of the screen; positions are given within it, from its bottom left.
    GameObject* area = Node("Enemies", root, {1, 0}, {-480, 540}, {960, 1080});
    const engine::Json* enemies = in.Take("enemies");
    if (!enemies || !enemies->is_array() || enemies->empty()) in.Fail("enemies", "is not a list of enemies");
    for (size_t i = 0; i < enemies->size(); ++i)
        BuildEnemy((*enemies)[i], filePath, in.Field("enemies[" + std::to_string(i) + "]"), area);
    in.RejectUnknownMembers();
}
}  // namespace

void RegisterLineupScene(const std::string& name, engine::Json json, const std::string& filePath) {
    engine::SceneManager::Register(
        name, [json = std::move(json), filePath](engine::Scene&) { BuildLineup(json, filePath); });
}

void RegisterLineupScenes() {
    for (const engine::AssetFile& file : engine::Resources::List(kLineupFolder)) {
        std::string error;
        std::optional<engine::Json> json = engine::ParseJson(file.ReadText(), &error);
        if (!json) throw engine::ContentError(file.filePath + ": not valid JSON: " + error);
        RegisterLineupScene(file.name, std::move(*json), file.filePath);
    }
}

}  // namespace mb
