/*
 * Turns the relic files into template objects and keeps them by file path. LoadAll goes through
 * the folder and calls Build only for files without a living template, so repeated calls hand out
 * the same objects and texts written into them stay. Build reads and checks all fields first, then
 * makes the icon object, adds the relic component and links the two.
 */
#include "relics/RelicTemplates.hpp"

#include <cctype>
#include <map>
#include <memory>

#include "core/IconArt.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "relics/PassiveRelics.hpp"
#include "relics/RelicKinds.hpp"

namespace mb {

namespace {

// Templates by file. An engine reset takes the templates away; the next load builds them again.
std::map<std::string, engine::Ref<Relic>, std::less<>>& Cache() {
    static std::map<std::string, engine::Ref<Relic>, std::less<>> cache;
    return cache;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseColor(const std::string& text, engine::Color& out) {
    // Six or eight digits after the '#' are accepted; `out` is written only when all of them are
    // valid.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        // Each digit shifts the value by four bits: "1A" becomes 1, then 1 * 16 + 10 = 26. Eight
        // digits fill the 32 bits exactly, so nothing overflows.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    out = text.size() == 7 ? engine::Color::Hex(value) : engine::Color::HexA(value);
    return true;
}

}  // namespace

// Looks for the picture in a fixed order: the named image, then the icon art for `name`, then the
// glyph. With none of them the sprite stays null, which is no error here.
RelicTemplates::IconLook RelicTemplates::ReadIcon(ContentReader& reader, std::string_view iconFolder,
                                                  std::string_view name) {
    const engine::Json* iconJson = reader.Take("icon");
    if (iconJson == nullptr) reader.Fail("icon", "is missing");
    // The prefix makes errors of the nested reader name the full field, such as "icon.color".
    ContentReader icon(*iconJson, reader.FilePath(), reader.Field("icon") + ".");
    std::string colorText = "#FFFFFF", glyph, image;
    icon.Read("color", colorText);
    icon.Read("glyph", glyph);
    icon.Read("image", image);
    icon.RejectUnknownMembers();
    IconLook look;
    if (!ParseColor(colorText, look.color))
        icon.Fail("color", "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (!image.empty()) {
        look.sprite = engine::Resources::LoadSprite(image);
        // An image that is named has to exist; there is no fall back to icon art or glyph.
        if (!look.sprite) icon.Fail("image", "names no picture \"" + image + "\"");
    } else if ((look.sprite = IconArt::Find(iconFolder, name))) {
        // The picture has its own colours; the file's colour belongs to the lettered stand-in.
        look.color = engine::Color::White();
    } else if (!glyph.empty()) {
        look.sprite = std::make_shared<engine::Sprite>(engine::Sprite{glyph, {}, {96, 96}});
    }
    return look;
}

RelicTemplates::Icon RelicTemplates::CreateIcon(const std::string& name, const IconLook& look) {
    Icon out;
    out.object = engine::GameObject::CreateTemplate(name);
    out.object->AddComponent<engine::RectTransform>()->sizeDelta = {96, 96};
    auto* picture = out.object->AddComponent<engine::Image>();
    picture->color = look.color;
    picture->sprite = look.sprite;
    out.image = picture;
    out.object->AddComponent<engine::PointerHandler>();

    // The counter is a child of the icon, so copying the template copies it as well.
    engine::GameObject* counter = engine::GameObject::Create("XText", out.object);
    auto* box = counter->AddComponent<engine::RectTransform>();
    // Anchors and pivot share one corner, which pins the label to the icon's lower right.
    box->anchorMin = box->anchorMax = box->pivot = {1, 0};
    box->sizeDelta = {48, 32};
    auto* label = counter->AddComponent<engine::Text>();
    label->fontSize = 26;
    label->bold = true;
    label->alignment = engine::Alignment::LOWER_RIGHT;
    label->wrap = false;
    // Lets presses pass through the label to the icon, which holds the PointerHandler.
    label->raycastTarget = false;
    out.xText = label;
    return out;
}

engine::Ref<Relic> RelicTemplates::Build(const engine::AssetFile& file) {
    const std::string text = file.ReadText();
    std::string error;
    const auto json = engine::ParseJson(text, &error);
    if (!json) throw engine::ContentError(file.filePath + ": not JSON (" + error + ")");
    ContentReader reader(*json, file.filePath);
    if (reader.Take("type") == nullptr) reader.Fail("type", "is missing");
    // These defaults stand for members the file leaves out: counter 0, COMMON, and no class flag,
    // which opens the relic to every class.
    struct {
        Relic::Type type = Relic::Type::NONE;
        int X = 0;
        Relic::DropType dropType = Relic::DropType::COMMON;
        bool warrior = false, warlock = false, paladin = false;
    } values;
    reader.ReadEnum("type", values.type, relicTypeNames);
    if (values.type == Relic::Type::NONE) reader.Fail("type", "NULL means no relic and has no template");
    reader.Read("X", values.X);
    reader.ReadEnum("dropType", values.dropType, Relic::dropTypeNames);
    reader.Read("warrior", values.warrior);
    reader.Read("warlock", values.warlock);
    reader.Read("paladin", values.paladin);
    const IconLook look = ReadIcon(reader, "Relics", relicTypeNames.MemberName(values.type));
    // Has to follow every read, since members not asked for by then count as unknown.
    reader.RejectUnknownMembers();

    // Only a file read in full becomes a template.
    const Icon icon = CreateIcon(std::string(relicTypeNames.MemberName(values.type)), look);
    Relic& relic = RelicKinds::AddTo(*icon.object, values.type);
    relic.type = values.type;
    relic.X = values.X;
    relic.dropType = values.dropType;
    relic.warrior = values.warrior;
    relic.warlock = values.warlock;
    relic.paladin = values.paladin;
    relic.sprite = icon.image;
    // A DarkeningRelic has a picture link of its own to fill; for other kinds the cast gives null.
    if (auto* darkening = dynamic_cast<DarkeningRelic*>(&relic)) darkening->relicSprite = icon.image;
    relic.xText = icon.xText;
    return engine::Ref<Relic>(&relic);
}

std::vector<RelicTemplates::Entry> RelicTemplates::LoadAll() {
    std::vector<Entry> out;
    for (const engine::AssetFile& file : engine::Resources::List(folder)) {
        engine::Ref<Relic>& cached = Cache()[file.filePath];
        // If Build throws, the whole load stops and the cache entry stays empty, so the next call
        // tries that file again.
        if (!cached) cached = Build(file);
        out.push_back({file.filePath, cached});
    }
    return out;
}

}  // namespace mb
