/*
 * Registers one scene per JSON record in the line-up folder and, when such a scene is built, turns
 * the record into game objects. Registration only parses the JSON and stores it in the scene's
 * builder; its members are checked when the builder runs. The builder makes the canvas, then the
 * EncounterManager with its reward settings, then the enemies, and last the reward popups. The
 * encounter has to exist before the enemies because spawners take a reference to it. Content that
 * does not fit is reported with its file path and field.
 */
#include "run/LineupScenes.hpp"

#include "combat/Shapes.hpp"
#include "core/ContentReader.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "enemies/SpawnManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RichText.hpp"
#include "run/EncounterManager.hpp"
#include "run/RewardPopups.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr const char* kLineupFolder = "Scenes/Lineups";

// An absent key is allowed and leaves the RarityChances defaults. A present one must hold exactly
// three integers: [70, 25, 5] gives x 70, y 25 and z 5, while [70, 25] fails.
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

// Unlike in ReadChances, the key is required. Both checks rely on Fail not returning, since
// `value` is dereferenced right after them.
Vec2 ReadPoint(ContentReader& in, std::string_view key) {
    const engine::Json* value = in.Take(key);
    if (!value) in.Fail(key, "is missing");
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        in.Fail(key, "is not a point [x, y]");
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

// One entry of the line-up: a template by name, a template written in place, or a spawner.
void BuildEnemy(const engine::Json& json, const std::string& filePath, const std::string& field,
                GameObject* area, GameObject* encounter) {
    if (!json.is_object()) throw engine::ContentError(filePath + ": " + field + " is not a JSON object");
    ContentReader in(json, filePath, field);
    const Vec2 position = ReadPoint(in, "position");
    if (const engine::Json* spawner = in.Take("spawner")) {
        ContentReader spawn(*spawner, filePath, in.Field("spawner"));
        GameObject* object = Node("SpawnManager", area, {0, 0}, position, {10, 10});
        auto* manager = object->AddComponent<SpawnManager>();
        spawn.Read("caseNumber", manager->caseNumber);
        // Each key names the template for one slot. When `name` stays empty, the slot keeps what
        // SpawnManager gave it and Get is not called.
        for (auto [key, slot] :
             {std::pair{"greenWorm", &manager->greenWorm}, std::pair{"redWorm", &manager->redWorm},
              std::pair{"kubiroh", &manager->kubiroh}, std::pair{"mugger", &manager->mugger},
              std::pair{"kuoToa", &manager->kuoToa}}) {
            std::string name;
            spawn.Read(key, name);
            if (!name.empty()) *slot = EnemyTemplate::Get(name);
        }
        spawn.RejectUnknownMembers();
        in.RejectUnknownMembers();
        // Spawn runs last, once the case number, templates, position and encounter reference are
        // all in place.
        manager->position = position;
        manager->encounterParent = engine::Ref<GameObject>(encounter);
        manager->Spawn(area);
        return;
    }
    if (const engine::Json* name = in.Take("template")) {
        if (!name->is_string()) in.Fail("template", "is not a template name");
        in.RejectUnknownMembers();
        EnemyTemplate::Get(name->get<std::string>())->Create(area, position);
        return;
    }
    // With neither key present, the record is itself the template. Parse receives all of it,
    // including the "position" already read above, and this path makes no RejectUnknownMembers
    // call of its own.
    EnemyTemplate::Parse(json, filePath, field)->Create(area, position);
}

void BuildLineup(const engine::Json& json, const std::string& filePath) {
    if (!json.is_object()) throw engine::ContentError(filePath + ": not a JSON object");
    ContentReader in(json, filePath);
    GameObject* root = GameObject::Create("LineupCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    canvas->matchWidthOrHeight = 0.5f;
    // The enemies shake with the board they stand on.
    canvas->followsMainCamera = true;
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
    // A fight needs at least one enemy: a missing, non-array or empty list fails, so the loop
    // below has an entry to build.
    if (!enemies || !enemies->is_array() || enemies->empty()) in.Fail("enemies", "is not a list of enemies");
    for (size_t i = 0; i < enemies->size(); ++i)
        BuildEnemy((*enemies)[i], filePath, in.Field("enemies[" + std::to_string(i) + "]"), area,
                   &encounter->gameObject());
    in.RejectUnknownMembers();
    BuildRewardPopups(true);
}
}  // namespace

void RegisterLineupScene(const std::string& name, engine::Json json, const std::string& filePath) {
    // The lambda keeps its own copies of the record and path, so both outlive this call.
    // BuildLineup takes the record by const reference and leaves it intact for another build.
    engine::SceneManager::Register(
        name, [json = std::move(json), filePath](engine::Scene&) { BuildLineup(json, filePath); });
}

void RegisterLineupScenes() {
    // The first file with broken JSON ends the loop with a ContentError; the files listed before
    // it are already registered by then.
    for (const engine::AssetFile& file : engine::Resources::List(kLineupFolder)) {
        std::string error;
        std::optional<engine::Json> json = engine::ParseJson(file.ReadText(), &error);
        if (!json) throw engine::ContentError(file.filePath + ": not valid JSON: " + error);
        RegisterLineupScene(file.name, std::move(*json), file.filePath);
    }
}

}  // namespace mb
