/*
 * Builds the objects of the base scene when the scene manager runs the registered builder. The
 * settings file is read and checked into a plain struct first, and its values are then handed to
 * the objects that need them: text colours to the language manager, the cover colour to the fade,
 * the rest to the master manager. Sounds and the fade animation come from the content folder. A
 * missing or malformed piece of required content ends the build with a ContentError instead of
 * falling back to a default.
 */
#include "core/BaseScene.hpp"

#include <optional>
#include <string>

#include "core/CrashLogManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/ScreenFade.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AnimatorController.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichText.hpp"

namespace mb {
namespace {
// Has no extension because Find takes it separately; the messages add it back by hand.
constexpr const char* kSettingsPath = "Scenes/BaseScene";
constexpr int kFadeSortingOrder = 10000;  // above every screen

// Holds copies of the values, so it stays valid after the parsed JSON is gone.
struct BaseSceneSettings {
    std::vector<engine::Color> rarityColors;
    engine::Color buffColor;
    engine::Color debuffColor;
    engine::Color fadeColor;
    std::string leaderboardId;
};

// Stops at the first problem, so the error names one field even when several are wrong.
BaseSceneSettings LoadSettings() {
    const auto file = engine::Resources::Find(kSettingsPath, ".json");
    if (!file) throw engine::ContentError("content/" + std::string(kSettingsPath) + ".json is missing");
    std::string error;
    const auto json = engine::ParseJson(file->ReadText(), &error);
    // Covers both text that does not parse and valid JSON of another kind, such as an array at the
    // top.
    if (!json || !json->is_object())
        throw engine::ContentError(file->filePath + ": not a JSON object " + error);
    // The optional stays empty for a value that is not a string as well as for a string that does
    // not parse, so both end in the same message. The field name is passed in because a colour
    // inside an array has no member name of its own.
    auto color = [&](const engine::Json& value, const std::string& field) {
        std::optional<engine::Color> c;
        if (value.is_string()) c = engine::ParseTagColor(value.get<std::string>());
        if (!c)
            throw engine::ContentError(file->filePath + ": field '" + field +
                                       "' is not a colour like #RRGGBB");
        return *c;
    };
    // Returns a reference into the parsed document, valid only while LoadSettings runs; whatever
    // outlives the function has to be copied out.
    auto member = [&](const char* field) -> const engine::Json& {
        const engine::Json* m = engine::FindMember(*json, field);
        if (!m) throw engine::ContentError(file->filePath + ": field '" + field + "' is missing");
        return *m;
    };
    BaseSceneSettings s;
    const engine::Json& rarities = member("rarityColors");
    // Exactly three entries are accepted; two or four fail alike. The order in the file is kept,
    // so an entry's position is its rarity index.
    if (!rarities.is_array() || rarities.size() != 3)
        throw engine::ContentError(file->filePath + ": field 'rarityColors' needs one colour per rarity (3)");
    // The index goes into the field name: a bad second entry is reported as rarityColors[1].
    for (size_t i = 0; i < rarities.size(); ++i)
        s.rarityColors.push_back(color(rarities[i], "rarityColors[" + std::to_string(i) + "]"));
    s.buffColor = color(member("buffColor"), "buffColor");
    s.debuffColor = color(member("debuffColor"), "debuffColor");
    s.fadeColor = color(member("fadeColor"), "fadeColor");
    // An empty id is refused like an absent one, so the master manager is never given a blank id
    // from here.
    if (!engine::ReadMember(*json, "leaderboardId", s.leaderboardId) || s.leaderboardId.empty())
        throw engine::ContentError(file->filePath + ": field 'leaderboardId' is missing or empty");
    return s;
}

// Makes the full-screen cover and returns its animator, which BuildBaseScene passes to the master
// manager. The controller is loaded before the object is created, so a missing animation leaves no
// half-built cover behind.
engine::Animator* BuildFade(const BaseSceneSettings& settings) {
    auto controller = engine::Resources::Load<engine::AnimatorController>("Animations/ScreenFade");
    if (!controller) throw engine::ContentError("content/Animations/ScreenFade.json is missing");
    engine::GameObject* fade = engine::GameObject::Create("ScreenFade");
    fade->AddComponent<engine::Canvas>()->sortingOrder = kFadeSortingOrder;
    auto* cover = fade->AddComponent<engine::Image>();
    cover->color = settings.fadeColor;
    cover->shape = engine::Image::Shape::RECT;
    // The cover starts fully transparent. Its canvas sorts above the screens, so a higher starting
    // alpha would tint them until something lowered it.
    fade->AddComponent<engine::CanvasGroup>()->alpha = 0;
    fade->AddComponent<ScreenFade>();
    return fade->AddComponent<engine::Animator>(controller);
}

// Turns a failed load into an error that names the file, so a missing sound shows up while the
// scene is built and not when it is first played.
engine::AudioClipPtr LoadClip(const std::string& name) {
    auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
    if (!clip) throw engine::ContentError("content/Sounds/" + name + ".wav is missing");
    return clip;
}

// The sound manager with its seven sources, each on a child of its own, and its clips from
// content/Sounds/ (the fight playlist is every tune under Sounds/Music/Fight/, by name).
void BuildSoundManager() {
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    // Each source gets its own child object, so its volume, clip and looping are set apart from
    // the others.
    auto source = [&](const char* name, float volume) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(root);
        auto* s = child->AddComponent<engine::AudioSource>();
        s->SetVolume(volume);
        return engine::Ref<engine::AudioSource>(s);
    };
    auto* sound = root->AddComponent<SoundManager>();
    sound->uiSource = source("UiSource", 0.8f);
    sound->effectSource = source("EffectSource", 0.9f);
    // Music starts silent, and this builder neither raises the volume nor assigns a clip to the
    // source.
    sound->musicSource = source("MusicSource", 0);
    sound->gameSource = source("GameSource", 0.8f);
    sound->ambienceSource = source("AmbienceSource", 0.5f);
    sound->effectSource2 = source("EffectSource2", 0.8f);
    sound->effectSource3 = source("EffectSource3", 0.7f);
    // Ambience is the one source given its clip here; it is set to loop, but playback is not
    // started.
    sound->ambienceSource->SetClip(LoadClip("ambience"));
    sound->ambienceSource->SetLoop(true);
    // Pairs each clip field with its file name so that one loop fills them all. The first entry
    // spells out std::pair, and the brace-only entries take their type from it; a field added here
    // must therefore have the same type as the others.
    for (auto [field, name] : {std::pair{&SoundManager::buttonClick, "buttonClick"},
                               {&SoundManager::tapToStart, "tapToStart"},
                               {&SoundManager::uiDeckShuffle, "uiDeckShuffle"},
                               {&SoundManager::achievementCardReward, "achievementCardReward"},
                               {&SoundManager::drawCard, "drawCard"},
                               {&SoundManager::damage, "damage"},
                               {&SoundManager::armorGain, "armorGain"},
                               {&SoundManager::buff, "buff"},
                               {&SoundManager::debuff, "debuff"},
                               {&SoundManager::heal, "heal"},
                               {&SoundManager::proc, "proc"},
                               {&SoundManager::goldEarned, "goldEarned"},
                               {&SoundManager::treasureOpened, "treasureOpened"},
                               {&SoundManager::treasureOpened2, "treasureOpened2"},
                               {&SoundManager::energyGain, "energyGain"},
                               {&SoundManager::treasureLoop, "treasureLoop"}})
        sound->*field = LoadClip(name);
    sound->menuClip = LoadClip("Music/Menu");
    // The clips are moved out of the temporary list, which lives until the loop ends.
    for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>("Sounds/Music/Fight"))
        sound->fightClips.push_back(std::move(clip));
    // An empty folder and a folder with a single tune both stop the build.
    if (sound->fightClips.size() < 2)
        throw engine::ContentError("content/Sounds/Music/Fight/ needs at least two fight tunes");
}

// The settings are loaded before any object is created, so a broken settings file leaves nothing
// behind. The order also matters further down: the fade must exist before the master manager can
// be given its animator.
void BuildBaseScene(engine::Scene&) {
    const BaseSceneSettings settings = LoadSettings();
    engine::GameObject::Create("CrashLogManager")->AddComponent<CrashLogManager>();
    engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    auto* language = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    // These colours, like the master manager's fields below, are set after AddComponent returns,
    // so code that runs while the component is being added cannot rely on them.
    language->buffColor = settings.buffColor;
    language->debuffColor = settings.debuffColor;
    engine::GameObject::Create("RandomManager")->AddComponent<RandomManager>();
    BuildSoundManager();
    engine::Animator* fade = BuildFade(settings);
    auto* master = engine::GameObject::Create("MasterManager")->AddComponent<MasterManager>();
    master->fadeAnimator = fade;
    master->rarityColors = settings.rarityColors;
    master->leaderboardId = settings.leaderboardId;
}
}  // namespace

// Hands over the builder only; settings and sounds are read when the scene is loaded.
void RegisterBaseScene() {
    engine::SceneManager::Register(std::string(kBaseSceneName), BuildBaseScene);
}

}  // namespace mb
