/*
 * Turns an enemy's JSON record into a checked EnemyTemplate and builds enemies from it. Parse
 * reads the stats, figure, skeleton, intents and cards, and throws engine::ContentError at the
 * first bad value. Create then makes the object tree under a parent: the kind's component, the
 * figure's images with the EnemyFigure that moves and recolours them, and the displays around it.
 * Intents and cards are shared by the enemies made from one template, since Create copies only the
 * pointers.
 */
#include "enemies/EnemyTemplate.hpp"

#include <algorithm>

#include "cards/Card.hpp"
#include "combat/Shapes.hpp"
#include "core/ContentReader.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyFigure.hpp"
#include "enemies/IntentIcon.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RichText.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Color kIntent = Color::Hex(0xe0524a);
constexpr Color kEye = Color::Hex(0xf2d16b);
constexpr Vec2 kFigureSize{300, 380};
// An eye is drawn larger than its record, in a dark socket, with a pale glint up to the right: it
// reads from across the screen.
constexpr float kEyeLargest = 30;
// An eye grows by a quarter, but by no more than 6 units: 18 becomes 22.5, 24 becomes 30, and 30
// becomes 36 instead of 37.5.
constexpr float kEyeGrow = 1.25f;
constexpr float kEyeGrowMost = 6;
constexpr float kSocketRim = 6;
// The outline's width around the figure, and how dark the body colour is in it.
constexpr float kInkWidth = 5;
constexpr float kInkShade = 0.4f;
constexpr Color kGlint = Color::Hex(0xfff8e8);

constexpr EnumNames<engine::Image::Shape, 3> kShapeNames{"shape", {"RECT", "ROUNDED", "CIRCLE"}};

// An absent key gives the fallback, while a present value of another type is an error. Fail has to
// throw, since the read after it relies on the type.
float ReadFloat(ContentReader& in, std::string_view key, float fallback) {
    const engine::Json* value = in.Take(key);
    if (!value) return fallback;
    if (!value->is_number()) in.Fail(key, "is not a number");
    return value->get<float>();
}

Vec2 ReadPoint(ContentReader& in, std::string_view key, Vec2 fallback) {
    const engine::Json* value = in.Take(key);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        in.Fail(key, "is not a point [x, y]");
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

// The fallback is parsed like text from content, so it must itself be a valid colour, or the error
// would blame a key the record may not even have.
Color ReadColor(ContentReader& in, std::string_view key, const std::string& fallback) {
    std::string text = fallback;
    in.Read(key, text);
    const std::optional<Color> color = engine::ParseTagColor(text);
    if (!color) in.Fail(key, "is not a colour like #RRGGBB");
    return *color;
}

// The plain figure of a template that draws none of its own: a stuffed body on a pole.
std::vector<EnemyTemplate::Part> PlainFigure(Color body) {
    using S = engine::Image::Shape;
    const Color wood = Color::Hex(0x5b4630);
    return {
        {S::RECT, {0, 90}, {22, 180}, wood, 0},           {S::RECT, {0, 200}, {230, 24}, wood, 0},
        {S::ROUNDED, {0, 180}, {130, 130}, body, 30},     {S::CIRCLE, {0, 282}, {96, 96}, body, 0},
        {S::CIRCLE, {-18, 290}, {18, 18}, kEye, 0, true}, {S::CIRCLE, {18, 290}, {18, 18}, kEye, 0, true}};
}

// Tells an eye by its look: a circle of at most 30 by 30 in a colour other than the body's. A head
// 96 wide or a small knob in the body colour stays a plain part and does not blink.
bool LooksLikeEye(const EnemyTemplate::Part& part, Color body) {
    return part.shape == engine::Image::Shape::CIRCLE && part.size.x <= kEyeLargest &&
           part.size.y <= kEyeLargest && part.color != body;
}

// Accepts two forms: a list gives the intents by order alone, and a table also files each under
// its field name for the kind's rules. A missing or empty value is an error, so a parsed template
// has at least one intent.
void ReadIntents(ContentReader& in, const std::string& filePath, EnemyTemplate& t) {
    const engine::Json* intents = in.Take("intents");
    if (!intents) in.Fail("intents", "is missing");
    if (intents->is_array() && !intents->empty()) {
        for (size_t i = 0; i < intents->size(); ++i)
            t.intents.push_back(EnemyAttack::FromJson((*intents)[i], filePath,
                                                      in.Field("intents[" + std::to_string(i) + "]")));
    } else if (intents->is_object() && !intents->empty()) {
        for (const auto& [field, record] : intents->items()) {
            std::shared_ptr<const EnemyAttack> attack =
                EnemyAttack::FromJson(record, filePath, in.Field("intents." + field));
            // Both containers must hold the same object, because Enemy::PreviousWas compares
            // intents by pointer, not by content. The list copies the pointer first, as the next
            // line moves it away.
            t.intents.push_back(attack);
            t.named.emplace(field, std::move(attack));
        }
    } else {
        in.Fail("intents", "is neither a list nor a table of intents");
    }
}

void ReadFigure(ContentReader& in, EnemyTemplate& t, Color body) {
    const engine::Json* parts = in.Take("figure");
    if (!parts) {
        t.figure = PlainFigure(body);
        return;
    }
    if (!parts->is_array() || parts->empty()) in.Fail("figure", "is not a list of shapes");
    for (size_t i = 0; i < parts->size(); ++i) {
        // Each shape gets its own reader, so its errors carry the index, as in figure[2], and its
        // unknown members are refused separately from the record's.
        ContentReader part((*parts)[i], in.FilePath(), in.Field("figure[" + std::to_string(i) + "]"));
        EnemyTemplate::Part p;
        part.ReadEnum("shape", p.shape, kShapeNames);
        p.position = ReadPoint(part, "at", {0, 0});
        p.size = ReadPoint(part, "size", {0, 0});
        // A shape without a size reads as 0 by 0 and fails here too, so "size" is in effect
        // required.
        if (p.size.x <= 0 || p.size.y <= 0) part.Fail("size", "must be positive");
        p.color = ReadColor(part, "color", "#000000");
        if (const engine::Json* c = part.Take("use"); c && c->is_string() && c->get<std::string>() == "body")
            p.color = body;
        p.cornerRadius = ReadFloat(part, "corner", 0);
        // Decided once the colour is final: a small circle that takes the body colour through
        // "use" must not count as an eye.
        p.eye = LooksLikeEye(p, body);
        part.RejectUnknownMembers();
        t.figure.push_back(p);
    }
}

// Every intent the kind's rules name is in the template, and nothing else is; the animations an
// intent plays exist and raise "attackConnect", so no action waits for a blow that never lands.
void Check(const EnemyTemplate& t, const Enemy& enemy) {
    const auto fail = [&t](const std::string& field, const std::string& what) {
        throw engine::ContentError(t.filePath + ": " + field + " " + what);
    };
    // Kinds that name no fields skip both tests. For the others the intents have to come as a
    // table, since a list leaves the named map empty and the first field is then reported missing.
    std::vector<std::string_view> fields = enemy.IntentFields();
    if (!fields.empty()) {
        for (std::string_view field : fields)
            if (!t.named.contains(field)) fail("intents." + std::string(field), "is missing");
        for (const auto& [field, attack] : t.named)
            if (std::find(fields.begin(), fields.end(), field) == fields.end())
                fail("intents." + field, "is no intent of " + t.kind);
    }
    for (std::string_view field : enemy.CardFields())
        if (!t.cards.contains(field)) fail("cards." + std::string(field), "is missing");
    // Without a skeleton there are no animations to look up, and EnemyFigure::Paint returns early,
    // so the figure keeps the pose and colours it was built with.
    if (!t.skeleton) return;
    for (const char* needed : {"Idle", "Death"})
        if (!t.skeleton->Find(needed)) fail("skeleton", std::string("has no \"") + needed + "\" animation");
    for (const auto& attack : t.intents) {
        // These two sorts of intent are exempt, so their animation need not exist or raise the
        // event.
        if (attack->name == "Splitting" || attack->intentionType == EnemyAttack::IntentionType::INTERRUPTED)
            continue;
        const engine::SkeletonAnimation* clip = t.skeleton->Find(attack->animationName);
        if (!clip) fail("intents", "play \"" + attack->animationName + "\", which the skeleton lacks");
        if (std::none_of(clip->events.begin(), clip->events.end(),
                         [](const engine::SkeletonEvent& e) { return e.name == "attackConnect"; }))
            fail("intents", "play \"" + attack->animationName + "\", which raises no \"attackConnect\"");
    }
}

// An eye on its own object, which a blink squashes: the socket, the eye, its glint.
void Eye(const std::string& name, GameObject* body, const EnemyTemplate::Part& part, EnemyFigure& figure) {
    const Vec2 size{std::min(part.size.x * kEyeGrow, part.size.x + kEyeGrowMost),
                    std::min(part.size.y * kEyeGrow, part.size.y + kEyeGrowMost)};
    const Vec2 socket = size + Vec2{2 * kSocketRim, 2 * kSocketRim};
    GameObject* holder = Node(name, body, {0.5f, 0}, part.position, socket);
    // The braces evaluate left to right, so the shapes are made back to front. For a part 18 wide
    // the eye is 22.5, the socket 34.5 with its rim on both sides, and the glint 8.55, set 4.5
    // right and up of the centre.
    const std::pair<engine::Image*, Color> layers[] = {
        {Shape("Socket", holder, {0.5f, 0.5f}, {0, 0}, socket, kDeep, engine::Image::Shape::CIRCLE), kDeep},
        {Shape("Eye", holder, {0.5f, 0.5f}, {0, 0}, size, part.color, engine::Image::Shape::CIRCLE),
         part.color},
        {Shape("Glint", holder, {0.5f, 0.5f}, size * 0.2f, size * 0.38f, kGlint,
               engine::Image::Shape::CIRCLE),
         kGlint}};
    // Paint writes each image's colour anew from the one stored here, so the hit flash, the tint
    // and the death fade reach the socket and the glint as well as the eye.
    for (const auto& [image, color] : layers)
        figure.parts.push_back({engine::Ref<engine::Image>(image), color});
    figure.eyes.emplace_back(holder);
}

// Builds what surrounds the figure and hands the enemy references to its name, status area, intent
// icon and intent number. Both labels start empty.
void Displays(GameObject* side, Enemy& enemy) {
    CombatantBars(side, enemy, {{300, 36}, 26, 64, -30, 28, 12, 44, 28});

    enemy.nameText =
        engine::Ref<engine::Text>(Label("Name", side, {0.5f, 0.5f}, {0, -86}, {360, 40}, "", 26, true));
    GameObject* statuses = Node("StatusArea", side, {0.5f, 0.5f}, {0, -150}, {360, 64});
    auto* grid = statuses->AddComponent<engine::GridLayout>();
    grid->cellSize = {56, 56};
    grid->spacing = {8, 8};
    grid->childAlignment = engine::Alignment::UPPER_CENTER;
    enemy.buffDebuffContainer = engine::Ref<GameObject>(statuses);

    engine::Image* intent = Shape("Intention", side, {0.5f, 0.5f}, {-36, 370}, {64, 64}, kIntent);
    IntentIcon::Build(*intent);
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
}  // namespace

std::shared_ptr<EnemyTemplate> EnemyTemplate::LoadAsset(const engine::AssetFile& file) {
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(file.ReadText(), &error);
    if (!json) throw engine::ContentError(file.filePath + ": not valid JSON: " + error);
    return Parse(*json, file.filePath);
}

std::shared_ptr<EnemyTemplate> EnemyTemplate::Get(std::string_view name) {
    std::shared_ptr<EnemyTemplate> found =
        engine::Resources::Load<EnemyTemplate>(std::string(folder) + "/" + std::string(name));
    if (!found) throw engine::ContentError("Enemies/" + std::string(name) + ": no such enemy template");
    return found;
}

std::shared_ptr<EnemyTemplate> EnemyTemplate::Parse(const engine::Json& json, const std::string& filePath,
                                                    const std::string& record) {
    if (!json.is_object()) throw engine::ContentError(filePath + ": " + record + " is not a JSON object");
    ContentReader in(json, filePath, record);
    auto t = std::make_shared<EnemyTemplate>();
    t->filePath = filePath;
    in.Read("kind", t->kind);
    if (t->kind.empty()) in.Fail("kind", "is missing");
    // The kind is tested against the registry here so that a wrong name fails when the template is
    // read, not first when an enemy is created.
    const std::vector<std::string_view> kinds = Enemy::RegisteredKinds();
    if (std::find(kinds.begin(), kinds.end(), t->kind) == kinds.end())
        in.Fail("kind", "names no enemy kind: \"" + t->kind + "\"");
    in.Read("creatureName", t->creatureName);
    in.Read("isRandomHp", t->isRandomHp);
    in.Read("hpFrom", t->hpFrom);
    in.Read("hpTo", t->hpTo);
    if (t->hpFrom <= 0) in.Fail("hpFrom", "must be above 0");
    if (t->isRandomHp && t->hpTo < t->hpFrom) in.Fail("hpTo", "is below hpFrom");
    in.Read("goldAmount", t->goldAmount);
    in.Read("tutorialState", t->tutorialState);
    // Zero is accepted for every kind, so only a record that sets another value is tied to
    // CaveBat, the one type Create passes it to.
    if (t->tutorialState != 0 && t->kind != "CaveBat") in.Fail("tutorialState", "is for a CaveBat only");
    t->effectOffset = ReadPoint(in, "effectOffset", t->effectOffset);
    t->floatingTextOffset = ReadPoint(in, "floatingTextOffset", t->floatingTextOffset);
    t->effectSizeMultiplier = ReadFloat(in, "effectSizeMultiplier", t->effectSizeMultiplier);
    // Read before the figure, because its shapes may borrow the body colour and LooksLikeEye
    // compares with it.
    const Color body = ReadColor(in, "color", "#8a7a4a");
    // Each channel is scaled by 0.4, so the default body's red of 138 gives an ink red of about
    // 55, while alpha stays full.
    t->ink = {body.r * kInkShade, body.g * kInkShade, body.b * kInkShade, 1};
    ReadFigure(in, *t, body);
    std::string skeleton;
    in.Read("skeleton", skeleton);
    if (!skeleton.empty()) {
        t->skeleton = engine::SkeletonData::Load(skeleton);
        if (!t->skeleton)
            in.Fail("skeleton", "names no skeleton under Animations/Skeletons: \"" + skeleton + "\"");
    }
    ReadIntents(in, filePath, *t);
    if (const engine::Json* cards = in.Take("cards")) {
        if (!cards->is_object()) in.Fail("cards", "is not a table of card paths");
        for (const auto& [field, path] : cards->items()) {
            std::shared_ptr<Card> card =
                path.is_string() ? engine::Resources::Load<Card>(path.get<std::string>()) : nullptr;
            if (!card) in.Fail("cards." + field, "names no card");
            t->cards.emplace(field, std::move(card));
        }
    }
    // A line-up's own record also says where the enemy stands; the line-up reads that.
    in.Take("position");
    // Has to follow every read of the record, since a member that nothing has taken by now is
    // reported as unknown.
    in.RejectUnknownMembers();
    return t;
}

Enemy& EnemyTemplate::Create(GameObject* parent, Vec2 position) const {
    GameObject* side = Node(kind, parent, {0, 0}, position, {360, 420});
    Enemy* enemy = Enemy::AddKind(*side, kind);
    if (enemy == nullptr)
        throw engine::ContentError(filePath + ": kind names no enemy kind: \"" + kind + "\"");
    enemy->creatureName = creatureName;
    enemy->isRandomHp = isRandomHp;
    enemy->hpFrom = hpFrom;
    enemy->hpTo = hpTo;
    enemy->goldAmount = goldAmount;
    enemy->effectOffset = effectOffset;
    enemy->floatingTextOffset = floatingTextOffset;
    enemy->effectSizeMultiplier = effectSizeMultiplier;
    enemy->attacks = intents;
    enemy->namedAttacks = named;
    enemy->cards = cards;
    if (auto* bat = dynamic_cast<CaveBat*>(enemy)) bat->tutorialState = tutorialState;
    // Check asks the component itself for its fields, as IntentFields and CardFields are virtual,
    // so it can run only once AddKind has made the enemy.
    Check(*this, *enemy);
    enemy->canvasGroup = engine::Ref<engine::CanvasGroup>(side->AddComponent<engine::CanvasGroup>());

    GameObject* figureObject = Node("Figure", side, {0.5f, 0.5f}, {0, 150}, kFigureSize);
    Shape("Shadow", figureObject, {0.5f, 0}, {0, 0}, {220, 36}, kFloor, engine::Image::Shape::CIRCLE);
    GameObject* bodyObject = Node("Body", figureObject, {0.5f, 0}, {0, 0}, kFigureSize);
    auto* figure = figureObject->AddComponent<EnemyFigure>();
    figure->enemy = engine::Ref<Enemy>(enemy);
    figure->body = engine::Ref<GameObject>(bodyObject);
    // Every part again, a little larger and in ink, behind them all: one line around the whole.
    GameObject* outline = Node("Outline", bodyObject, {0.5f, 0.5f}, {0, 0}, kFigureSize);
    for (const Part& part : this->figure) {
        const Vec2 grown = part.size + Vec2{2 * kInkWidth, 2 * kInkWidth};
        engine::Image* line = Shape("Ink", outline, {0.5f, 0}, part.position, grown, ink, part.shape);
        // A rounded corner grows with the line, 30 to 35, so the ink keeps an even width around
        // it; a square corner stays square.
        line->cornerRadius = part.cornerRadius > 0 ? part.cornerRadius + kInkWidth : 0;
        figure->parts.push_back({engine::Ref<engine::Image>(line), ink});
    }
    for (size_t i = 0; i < this->figure.size(); ++i) {
        const Part& part = this->figure[i];
        const std::string name = "Part" + std::to_string(i);
        // An eye gets its layers from Eye instead of one plain image, though its ink was laid
        // above like that of the other parts. The index in the name counts eyes too.
        if (part.eye) {
            Eye(name, bodyObject, part, *figure);
            continue;
        }
        engine::Image* image =
            Shape(name, bodyObject, {0.5f, 0}, part.position, part.size, part.color, part.shape);
        image->cornerRadius = part.cornerRadius;
        figure->parts.push_back({engine::Ref<engine::Image>(image), part.color});
    }
    // Child count and position together spread the blinks of a line-up: with 2 children and x at
    // 300 the phase is 3.4 + 1 = 4.4 seconds in a cycle of 4.5.
    figure->blinkPhase = 1.7f * static_cast<float>(parent ? parent->children().size() : 0) + position.x / 300;
    if (skeleton) {
        auto* bones = figureObject->AddComponent<engine::Skeleton>(skeleton);
        enemy->skeletalAnimation = engine::Ref<engine::Skeleton>(bones);
        figure->skeleton = enemy->skeletalAnimation;
    }
    Displays(side, *enemy);
    return *enemy;
}

}  // namespace mb
