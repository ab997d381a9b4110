#include "cards/CardEmblem.hpp"

#include <iterator>
#include <string>

#include "cards/BuffDebuffType.hpp"
#include "core/IconArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {
namespace {
constexpr engine::Color kClassColors[] = {engine::Color::Hex(0xc0453a), engine::Color::Hex(0x7d4fc2),
                                          engine::Color::Hex(0xd9a441)};
constexpr const char* kIconName = "EmblemIcon";

// Returns null when the emblem has no parent or no icon has been made yet; callers treat that as
// nothing to update.
engine::Image* FindIcon(const engine::Image& emblem) {
    engine::GameObject* window = emblem.gameObject().parent();
    engine::GameObject* icon = window ? window->Find(kIconName) : nullptr;
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

engine::Image& MakeIcon(engine::Image& emblem) {
    engine::GameObject* window = emblem.gameObject().parent();
    engine::GameObject* object =
        engine::GameObject::Create(kIconName, window ? window : &emblem.gameObject());
    auto* box = object->AddComponent<engine::RectTransform>();
    const auto* emblemBox = emblem.GetComponent<engine::RectTransform>();
    // Both anchors sit at the parent's centre, which makes sizeDelta the icon's actual size: a
    // motif 40 wide gets an icon 52 wide.
    box->anchorMin = box->anchorMax = {0.5f, 0.5f};
    // Over the middle of the motif and larger than it: the motif shows as the accent around it.
    const engine::Vec2 side = emblemBox ? emblemBox->sizeDelta * 1.3f : engine::Vec2{56, 56};
    box->sizeDelta = side;
    if (emblemBox) box->SetAnchoredPosition(emblemBox->anchoredPosition());
    auto* icon = object->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    // The icon lies over the card, so it must not take the pointer from what is beneath it.
    icon->raycastTarget = false;
    return *icon;
}
}  // namespace

// Looks for a status icon across all effects before considering the other kinds, so a card that
// deals damage and then applies a status shows the status. If no status has artwork, the second
// pass takes the first effect in list order that yields an icon.
engine::SpritePtr CardEmblem::EffectIcon(const Card& card) {
    for (const auto& effect : card.effects)
        if (effect && effect->effectType == CardEffect::EffectType::BUFFDEBUFF)
            if (auto icon =
                    IconArt::Find("BuffDebuffs", buffDebuffTypeNames.MemberName(effect->buffDebuffType)))
                return icon;
    using E = CardEffect::EffectType;
    for (const auto& effect : card.effects) {
        if (!effect) continue;
        engine::SpritePtr icon;
        switch (effect->effectType) {
            case E::DAMAGE:
                icon = IconArt::Find("Intents", "ATTACK");
                break;
            case E::ARMOR:
                icon = IconArt::Find("Intents", "ARMOR");
                break;
            case E::DRAWCARD:
                icon = IconArt::Find("UI", "DrawPile");
                break;
            case E::GAINENERGY:
                icon = IconArt::Find("UI", "Energy");
                break;
            case E::HEAL:
                icon = IconArt::Find("UI", "Heal");
                break;
            case E::DEPLETEALL:
            case E::DEPLETERANDOM:
                icon = IconArt::Find("UI", "DiscardPile");
                break;
            // Custom effects have no icon, and statuses had their chance in the first pass; both
            // leave the icon null and the loop moves on.
            default:
                break;
        }
        if (icon) return icon;
    }
    // A handicap does nothing when played; its crack says so.
    return card.type == Card::Type::HANDICAP ? IconArt::Find("UI", "Crack") : nullptr;
}

void CardEmblem::Show(engine::Image& emblem, const Card& card, bool shown) {
    emblem.gameObject().SetActive(shown);
    // The modulo keeps the index inside the table for a class number beyond its three colours;
    // class 3 would get the first colour again.
    emblem.color = kClassColors[static_cast<size_t>(card.cardClass) % std::size(kClassColors)];
    const bool attack = card.type == Card::Type::ATTACK;
    emblem.shape = card.type == Card::Type::PASSIVE   ? engine::Image::Shape::CIRCLE
                   : card.type == Card::Type::ABILITY ? engine::Image::Shape::ROUNDED
                                                      : engine::Image::Shape::RECT;
    engine::Transform& t = emblem.gameObject().transform;
    // Turning the square by 45 degrees stands a handicap on its corner; for an attack the uneven
    // scale below makes it a thin slanted blade. Rotation and scale are set for every type, so a
    // reused emblem keeps nothing from its previous card.
    t.localRotation =
        engine::Quaternion::Euler(0, 0, attack || card.type == Card::Type::HANDICAP ? 45.0f : 0.0f);
    t.localScale = attack ? engine::Vec3{0.35f, 1.3f, 1} : engine::Vec3::One();

    engine::SpritePtr picture = EffectIcon(card);
    engine::Image* icon = FindIcon(emblem);
    // An icon object is made only when there is a picture for it. One that already exists is still
    // updated with a null picture, which hides the icon of the card shown before.
    if (!icon && picture) icon = &MakeIcon(emblem);
    if (!icon) return;
    icon->sprite = std::move(picture);
    icon->gameObject().SetActive(shown && icon->sprite);
}

void CardEmblem::SetAlpha(engine::Image& emblem, float alpha) {
    emblem.color.a = alpha;
    if (engine::Image* icon = FindIcon(emblem)) icon->color.a = alpha;
}

}  // namespace mb
