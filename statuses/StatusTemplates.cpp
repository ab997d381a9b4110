/*
 * Turns a kind's content file into a template object: Get looks in the slot for the type and, if
 * it is empty, parses the JSON, creates the status component and hangs an icon, a glyph and a
 * stack counter under one root. Finished templates stay in a static array indexed by type, which
 * the lookups and Clear share. A broken file throws and leaves its slot empty, so the next Get
 * tries again, while a kind without a file gives null. LocalisableTemplates loads all the kinds
 * first and then hands out callbacks that write into them.
 */
#include "statuses/StatusTemplates.hpp"

#include <array>
#include <optional>

#include "core/ContentReader.hpp"
#include "core/IconArt.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/SignedCounter.hpp"
#include "statuses/Toughness.hpp"

namespace mb {

namespace {

constexpr size_t kTypeCount = buffDebuffTypeNames.size();
constexpr float kIconSize = 56;

// The array is a function-local static, so it is constructed on the first call, whatever the order
// in which other statics start up.
std::array<engine::Ref<engine::GameObject>, kTypeCount>& Built() {
    static std::array<engine::Ref<engine::GameObject>, kTypeCount> built;
    return built;
}

// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(ContentReader& reader, std::string_view key, engine::Color fallback) {
    std::string text;
    reader.Read(key, text);
    if (text.empty()) return fallback;
    // The channel parsing below depends on this test: it reads two hex digits at fixed offsets,
    // and std::stoi would throw its own exception on other text.
    const bool wellFormed = text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) reader.Fail(key, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Each pair of digits becomes a fraction of 255, so "#FF8000" gives 1.0, about 0.5 and 0.0,
    // with alpha 1.0 because the text has only seven characters.
    const auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f; };
    return engine::Color(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f);
}

// Only the signed counters have these two colours. For other kinds the members are not taken here,
// so RejectUnknownMembers in Build still sees them as unknown.
void ReadCounterColours(ContentReader& reader, CharacterBuffDebuff& status) {
    if (auto* counter = dynamic_cast<SignedCounter*>(&status)) {
        counter->positiveColor = ReadColor(reader, "positiveColor", counter->positiveColor);
        counter->negativeColor = ReadColor(reader, "negativeColor", counter->negativeColor);
    }
}

engine::GameObject* Build(BuffDebuffType type, const engine::AssetFile& file) {
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(file.ReadText(), &error);
    if (!json || !json->is_object())
        throw engine::ContentError(file.filePath + ": not a JSON object" +
                                   (error.empty() ? "" : ": " + error));
    ContentReader reader(*json, file.filePath);

    std::unique_ptr<CharacterBuffDebuff> status = CharacterBuffDebuff::CreateKind(type);
    BuffDebuffType declared = type;
    reader.ReadEnum("type", declared, buffDebuffTypeNames);
    // declared starts out equal to type, so a file without the member would pass the comparison
    // below; the absence needs this test of its own.
    if (!reader.Take("type")) reader.Fail("type", "is missing");
    if (declared != type) reader.Fail("type", "does not match the file name");
    reader.Read("isDebuff", status->isDebuff);
    reader.Read("canBeRandomed", status->canBeRandomed);
    reader.Read("ignoreProcEffect", status->ignoreProcEffect);
    reader.Read("showEffectOnProc", status->showEffectOnProc);
    ReadCounterColours(reader, *status);

    engine::Color iconColor = engine::Color::White();
    std::string glyph;
    std::string imageName;
    if (const engine::Json* icon = reader.Take("icon")) {
        ContentReader iconReader(*icon, file.filePath, "icon");
        iconColor = ReadColor(iconReader, "color", iconColor);
        iconReader.Read("glyph", glyph);
        iconReader.Read("image", imageName);
        iconReader.RejectUnknownMembers();
    }
    // This has to come after the last member is read, because what counts as unknown is whatever
    // nothing has asked for yet.
    reader.RejectUnknownMembers();

    engine::GameObject* root =
        engine::GameObject::CreateTemplate(std::string(buffDebuffTypeNames.MemberName(type)));
    // A box of its own, so that a status row's grid can place the icon; without one the icon
    // fills whatever area it is put under.
    root->AddComponent<engine::RectTransform>()->sizeDelta = {kIconSize, kIconSize};
    engine::GameObject* iconObject = engine::GameObject::Create("Icon", root);
    auto* iconImage = iconObject->AddComponent<engine::Image>();
    iconImage->color = iconColor;
    // An image named in the file must exist, whereas the lookup by type name may find nothing, and
    // the icon then relies on its colour and glyph.
    if (!imageName.empty()) {
        iconImage->sprite = engine::Resources::LoadSprite(imageName);
        if (!iconImage->sprite) reader.Fail("icon.image", "names no picture \"" + imageName + "\"");
    } else {
        iconImage->sprite = IconArt::Find("BuffDebuffs", buffDebuffTypeNames.MemberName(type));
    }
    // A picture carries its own colours and needs no letters; the coloured glyph is its stand-in.
    if (iconImage->sprite && iconImage->sprite->HasFile()) {
        iconImage->color = engine::Color::White();
        glyph.clear();
    }
    auto* glyphText = engine::GameObject::Create("Glyph", iconObject)->AddComponent<engine::Text>();
    glyphText->text = glyph;
    glyphText->raycastTarget = false;
    // The stack count sits in the bottom right corner, clear of the glyph's centre.
    engine::GameObject* counter = engine::GameObject::Create("Counter", root);
    auto* counterBox = counter->AddComponent<engine::RectTransform>();
    // Both anchors are the bottom right corner, so sizeDelta is the full size of the box: with an
    // icon of 56 it is 42 by 25.2, placed 16.8 to the left of and about 9 above that corner.
    counterBox->anchorMin = counterBox->anchorMax = {1, 0};
    counterBox->sizeDelta = {kIconSize * 0.75f, kIconSize * 0.45f};
    counterBox->SetAnchoredPosition({-kIconSize * 0.3f, kIconSize * 0.16f});
    auto* counterText = counter->AddComponent<engine::Text>();
    counterText->raycastTarget = false;
    counterText->bold = true;
    counterText->fontSize = 22;
    counterText->alignment = engine::Alignment::LOWER_RIGHT;

    // The component must be wired to its icon and text before AttachDetached, since the move
    // leaves status null.
    status->image = iconImage;
    status->sprite = iconImage;
    status->xText = counterText;
    root->AttachDetached(std::move(status));
    return root;
}

}  // namespace

const engine::GameObject* StatusTemplates::Get(BuffDebuffType type) {
    const size_t index = static_cast<size_t>(type);
    // A negative enum value turns into a huge index in the cast, so this one comparison covers
    // both ends of the range.
    if (index >= kTypeCount) throw std::invalid_argument("StatusTemplates: no such status type");
    engine::Ref<engine::GameObject>& slot = Built()[index];
    // The slot is a Ref and tests false once its object is gone, which is how a template is built
    // afresh after a runtime reset.
    if (slot) return slot.get();
    const std::optional<engine::AssetFile> file =
        engine::Resources::Find("BuffDebuffs/" + std::string(buffDebuffTypeNames.MemberName(type)), ".json");
    // A missing file is not remembered, so each Get for such a type searches the resources again.
    if (!file) return nullptr;
    slot = Build(type, *file);
    return slot.get();
}

const engine::GameObject& StatusTemplates::Require(BuffDebuffType type) {
    if (const engine::GameObject* tmpl = Get(type)) return *tmpl;
    throw engine::ContentError("BuffDebuffs/" + std::string(buffDebuffTypeNames.MemberName(type)) +
                               ": no status template for this type");
}

std::vector<const engine::GameObject*> StatusTemplates::LoadAll() {
    std::vector<const engine::GameObject*> out;
    for (size_t i = 0; i < kTypeCount; ++i)
        if (const engine::GameObject* tmpl = Get(static_cast<BuffDebuffType>(i))) out.push_back(tmpl);
    return out;
}

void StatusTemplates::Clear() {
    // The old templates stay with the runtime until its reset; nothing copies them any more.
    for (engine::Ref<engine::GameObject>& slot : Built())
        slot = nullptr;
}

std::vector<StatusTextTarget> StatusTemplates::LocalisableTemplates() {
    std::vector<StatusTextTarget> targets;
    for (const engine::GameObject* tmpl : LoadAll()) {
        CharacterBuffDebuff* status = tmpl->GetComponent<CharacterBuffDebuff>();
        // The callback keeps a Ref rather than the raw pointer, so that text arriving after the
        // template has gone is dropped instead of written to a dead object.
        engine::Ref<CharacterBuffDebuff> target(status);
        targets.push_back({std::string(buffDebuffTypeNames.MemberName(status->type)), status->isDebuff,
                           [target](const std::string& name, const std::string& description) {
                               if (!target) return;
                               target->name = name;
                               target->description = description;
                           }});
    }
    return targets;
}

}  // namespace mb
