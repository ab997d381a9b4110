/*
 * Looks up a played card's name in two static tables and shows the matching effect object of the
 * board. PlayAreaEffect replays one object that stays on the board, while PlayDamageEffect places
 * a fresh copy of a template on the struck target. The tables hold pointers to BoardManager fields
 * rather than objects, so the lookup reads whatever the given board holds at that moment. Build
 * has to fill those fields first, because an empty field draws nothing.
 */
#include "combat/CardVisualEffects.hpp"

#include <string_view>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardObject.hpp"
#include "combat/Character.hpp"
#include "combat/EffectFade.hpp"
#include "combat/Shapes.hpp"
#include "engine/GameObject.hpp"

namespace mb {
namespace {
namespace names = cardnames;
using engine::Color;
using engine::GameObject;
using Field = engine::Ref<GameObject> BoardManager::*;

// Both placements centre the effect in x and y and keep its depth: LOCAL_ORIGIN relative to its
// parent, WORLD_ORIGIN in world space wherever the parent stands.
enum class Placement { LOCAL_ORIGIN, WORLD_ORIGIN };

struct AreaEffect {
    std::vector<std::string_view> cards;
    Field effect;
    Placement placement;
    // Becomes PlayAreaEffect's result, so it decides whether the caller still shows an effect on
    // each target.
    bool hidesHits;
};

// Built on the first call and shared afterwards. Rows are searched in order and the first match
// ends the search, so a card listed in two rows would use the earlier one.
const std::vector<AreaEffect>& AreaEffects() {
    static const std::vector<AreaEffect> table = {
        {{names::kHavoc, names::kCleave, names::kDrain},
         &BoardManager::cleaveEffect,
         Placement::LOCAL_ORIGIN,
         true},
        {{names::kThunderclap}, &BoardManager::thunderclapEffect, Placement::LOCAL_ORIGIN, true},
        {{names::kAgonize}, &BoardManager::lightningSphereBlastEffect, Placement::WORLD_ORIGIN, false},
        {{names::kShadowfury}, &BoardManager::shadowSphereBlastEffect, Placement::WORLD_ORIGIN, false},
    };
    return table;
}

struct HitEffect {
    std::vector<std::string_view> cards;
    Field effect;
    // The shadow strikes also let a soul escape from the point they hit.
    bool soulEscape;
};

// Cards missing from this table still get an effect, because PlayDamageEffect falls back to the
// board's default one.
const std::vector<HitEffect>& HitEffects() {
    static const std::vector<HitEffect> table = {
        {{names::kLifebreak, names::kDevour, names::kChannelPain}, &BoardManager::lifeEffect, false},
        {{names::kDecimate, names::kEnfeeble, names::kHeavyStrike}, &BoardManager::heavyEffect, false},
        {{names::kMagicMissile}, &BoardManager::lightningPillarBlastEffectPrefab, false},
        {{names::kVoidStrike, names::kSoulSteal, names::kWickedStrike},
         &BoardManager::shadowPillarBlastEffectPrefab,
         true},
        {{names::kFingerOfDeath}, &BoardManager::arcanePillarBlastEffectPrefab, false},
        {{names::kHellfire}, &BoardManager::firePillarBlastEffectPrefab, false},
    };
    return table;
}

// Compares the whole name exactly. A null card object, or one without a card, matches no row.
bool Names(const std::vector<std::string_view>& cards, const CardObject* cardObject) {
    if (cardObject == nullptr || !cardObject->card) return false;
    for (const std::string_view card : cards)
        if (cardObject->card->name == card) return true;
    return false;
}

// The copy becomes a sibling of the target, not its child, so it does not follow the target's own
// transform. Position and rotation are set after the copy has its parent, and the template's scale
// is multiplied by the target's effectSizeMultiplier.
void CopyAt(const GameObject* effect, const Character& target, engine::Vec3 at, engine::Vec3 euler) {
    if (effect == nullptr) return;
    const engine::Transform* parent = target.transform().parent();
    GameObject* copy = engine::Instantiate(*effect, parent ? &parent->gameObject() : nullptr);
    copy->transform.SetPosition(at);
    copy->transform.SetRotation(engine::Quaternion::Euler(euler));
    copy->transform.localScale = copy->transform.localScale * target.effectSizeMultiplier;
}

// One effect drawn by code: rings of the effect's colours around its centre, fading as they grow.
GameObject* MakeEffect(const std::string& name, GameObject* parent, std::vector<Color> rings, float size,
                       float lifetime, bool isTemplate) {
    GameObject* effect = isTemplate ? GameObject::CreateTemplate(name) : GameObject::Create(name, parent);
    shapes::Box(effect, {0.5f, 0.5f}, {0, 0}, {size, size});
    for (size_t i = 0; i < rings.size(); ++i) {
        // Each further ring is smaller by 30% of the full size: a size of 200 gives rings of 200,
        // 140 and 80. A fifth ring would come out negative, so keep the list to four colours or
        // fewer.
        const float s = size * (1 - 0.3f * static_cast<float>(i));
        engine::Image* ring = shapes::Shape("Ring" + std::to_string(i), effect, {0.5f, 0.5f}, {0, 0}, {s, s},
                                            rings[i], engine::Image::Shape::CIRCLE);
        // The rings are decoration and must not catch pointer input meant for what lies under
        // them.
        ring->raycastTarget = false;
    }
    auto* fade = effect->AddComponent<EffectFade>();
    fade->lifetime = lifetime;
    // Copies of a template are used once and remove themselves, while an area effect has to
    // outlive its fade to be played again.
    fade->destroyAtEnd = isTemplate;
    if (!isTemplate) effect->SetActive(false);
    return effect;
}
}  // namespace

bool CardVisualEffects::PlayAreaEffect(const BoardManager& board, const CardObject* cardObject) {
    for (const AreaEffect& area : AreaEffects()) {
        if (!Names(area.cards, cardObject)) continue;
        // An empty field skips the drawing only; the row's hidesHits is still returned below.
        if (GameObject* effect = (board.*area.effect).get()) {
            engine::Transform& t = effect->transform;
            if (area.placement == Placement::LOCAL_ORIGIN) {
                t.localPosition.x = 0;
                t.localPosition.y = 0;
            } else {
                // The world depth is read back first so that moving to the origin leaves the
                // drawing depth alone.
                const engine::Vec3 world = t.position();
                t.SetPosition({0, 0, world.z});
            }
            // Switching off before on restarts an effect that is still showing from the previous
            // repeat; setting an active object active again would change nothing.
            effect->SetActive(false);
            effect->SetActive(true);
        }
        return area.hidesHits;
    }
    return false;
}

void CardVisualEffects::PlayDamageEffect(const BoardManager& board, const CardObject* cardObject,
                                         const Character& target, float angle) {
    engine::Vec3 at = target.transform().position();
    at.x += target.effectOffset.x;
    at.y += target.effectOffset.y;
    const engine::Vec3 turn{angle, 90, 0};
    // Handled before the table, since a null card object matches no row and would end up with the
    // default effect.
    if (cardObject == nullptr) {
        CopyAt(board.inDirectDamageEffect.get(), target, at, turn);
        return;
    }
    for (const HitEffect& hit : HitEffects()) {
        if (!Names(hit.cards, cardObject)) continue;
        CopyAt((board.*hit.effect).get(), target, at, turn);
        // The soul always leaves at a fixed rotation; the repeat's angle turns only the strike
        // itself.
        if (hit.soulEscape) CopyAt(board.soulEscapeEffectPrefab.get(), target, at, {-90, 0, 0});
        return;
    }
    CopyAt(board.defaultDamageEffect.get(), target, at, turn);
}

void CardVisualEffects::Build(BoardManager& board) {
    GameObject& areaParent = board.gameObject();
    // Area effects are real objects under the board, kept inactive until played, with a 0.5 second
    // fade.
    const auto area = [&](const char* name, std::vector<Color> rings, float size) {
        return engine::Ref<GameObject>(MakeEffect(name, &areaParent, std::move(rings), size, 0.5f, false));
    };
    // Hit effects are templates without a parent, since CopyAt chooses one for each copy; they
    // fade in 0.4 seconds.
    const auto hit = [](const char* name, std::vector<Color> rings, float size) {
        return engine::Ref<GameObject>(MakeEffect(name, nullptr, std::move(rings), size, 0.4f, true));
    };
    board.cleaveEffect = area("CleaveEffect", {Color::Hex(0xd8d2c4), Color::Hex(0x9c2f28)}, 900);
    board.thunderclapEffect = area("ThunderclapEffect", {Color::Hex(0xf2e08a), Color::Hex(0x8a7a3a)}, 1000);
    board.lightningSphereBlastEffect =
        area("LightningSphereBlastEffect", {Color::Hex(0x9fd8ff), Color::Hex(0x3a6fd1)}, 700);
    board.shadowSphereBlastEffect =
        area("ShadowSphereBlastEffect", {Color::Hex(0x7d4fc2), Color::Hex(0x2a1840)}, 700);
    board.inDirectDamageEffect = hit("InDirectDamageEffect", {Color::Hex(0xc9c2b4)}, 90);
    board.defaultDamageEffect = hit("DefaultDamageEffect", {Color::Hex(0xe8e1d2), Color::Hex(0xb0372f)}, 140);
    board.lifeEffect = hit("LifeEffect", {Color::Hex(0x6fd06a), Color::Hex(0x1f6b2a)}, 150);
    board.heavyEffect =
        hit("HeavyEffect", {Color::Hex(0xf0a040), Color::Hex(0x8e3b33), Color::Hex(0x3a1410)}, 200);
    board.lightningPillarBlastEffectPrefab =
        hit("LightningPillarBlastEffect", {Color::Hex(0xbfe6ff), Color::Hex(0x4a86e8)}, 170);
    board.shadowPillarBlastEffectPrefab =
        hit("ShadowPillarBlastEffect", {Color::Hex(0x9b6ad8), Color::Hex(0x301c4a)}, 170);
    board.soulEscapeEffectPrefab = hit("SoulEscapeEffect", {Color::Hex(0xd8ccf0)}, 70);
    board.arcanePillarBlastEffectPrefab =
        hit("ArcanePillarBlastEffect", {Color::Hex(0xf4b8f0), Color::Hex(0x9c3fb0)}, 170);
    board.firePillarBlastEffectPrefab =
        hit("FirePillarBlastEffect", {Color::Hex(0xffd05a), Color::Hex(0xe0521f)}, 170);
    board.poisonCloudEffectPrefab =
        hit("PoisonCloudEffect", {Color::Hex(0x8fbf4a), Color::Hex(0x3d5a1c)}, 160);
}

}  // namespace mb
