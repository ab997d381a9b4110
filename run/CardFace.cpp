/*
 * Builds the visual parts of a card and hands references to them to a CardPicker. Draw creates the
 * shapes and labels under the given card object, starting with the shine and the type frames and
 * ending with the optional copy badge. Texts begin empty, and the type frames, artwork and badge
 * begin inactive, so the card shows its content only once the wired parts are filled and switched
 * on.
 */
#include "run/CardFace.hpp"

#include "cards/CardPicker.hpp"
#include "combat/Shapes.hpp"
#include "engine/GameObject.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Vec2 kCardSize = CardFace::SIZE;
// Indexed by position in Draw: attack, ability, passive, handicap. Reordering the entries
// recolours the frames.
constexpr Color kTypeColors[] = {Color::Hex(0x8e3b33), Color::Hex(0x2f6f7a), Color::Hex(0x9a7a2c),
                                 Color::Hex(0x5a5148)};
constexpr Color kEnergy = Color::Hex(0xf0c24b);

// Makes one full-size frame and leaves it inactive. Draw stacks four of these in the same place,
// so showing a card's type means activating one of them.
GameObject* TypeFrame(const char* name, GameObject* card, Color color) {
    engine::Image* frame = Shape(name, card, {0.5f, 0.5f}, {0, 0}, kCardSize, color);
    frame->cornerRadius = 18;
    frame->outlineWidth = 3;
    frame->outlineColor = kBorder;
    frame->gameObject().SetActive(false);
    return &frame->gameObject();
}
}  // namespace

void CardFace::Draw(CardPicker& picker, GameObject* card, bool withCount) {
    // Larger than the card by 28 each way, 328 by 448 and centred, so 14 units show beyond each
    // edge.
    engine::Image* shine = Shape("RarityShine", card, {0.5f, 0.5f}, {0, 0}, kCardSize + Vec2{28, 28}, kText);
    shine->cornerRadius = 24;
    shine->color.a = 0.5f;
    picker.rarityParticles = engine::Ref<engine::Image>(shine);
    picker.attackBackground = engine::Ref<GameObject>(TypeFrame("AttackBackground", card, kTypeColors[0]));
    picker.abilityBackground = engine::Ref<GameObject>(TypeFrame("AbilityBackground", card, kTypeColors[1]));
    picker.passiveBackground = engine::Ref<GameObject>(TypeFrame("PassiveBackground", card, kTypeColors[2]));
    picker.handicapBackground =
        engine::Ref<GameObject>(TypeFrame("HandicapBackground", card, kTypeColors[3]));

    engine::Image* window = Shape("ArtWindow", card, {0.5f, 1}, {0, -100}, {264, 140}, kDeep);
    window->cornerRadius = 10;
    engine::Image* art =
        Shape("Artwork", &window->gameObject(), {0.5f, 0.5f}, {0, 0}, {264, 140}, Color::White());
    // Fits pictures of other proportions into the 264 by 140 window without stretching them.
    art->preserveAspect = true;
    // The emblem below shares the window and stays active, so it is what shows until the artwork
    // is switched on.
    art->gameObject().SetActive(false);
    picker.cardImage = engine::Ref<engine::Image>(art);
    picker.emblemImage = engine::Ref<engine::Image>(
        Shape("Emblem", &window->gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72}, kText));

    engine::Image* band = Shape("TitleBand", card, {0.5f, 0.5f}, {0, 20}, {276, 46}, kPanel);
    band->cornerRadius = 8;
    picker.nameText =
        engine::Ref<engine::Text>(Label("Title", card, {0.5f, 0.5f}, {0, 20}, {270, 46}, "", 28, true));
    picker.descriptionText =
        engine::Ref<engine::Text>(Label("Description", card, {0.5f, 0}, {0, 104}, {272, 150}, "", 23, false,
                                        engine::Alignment::UPPER_CENTER));
    engine::Image* gem =
        Shape("RarityGem", card, {0.5f, 0}, {0, 16}, {22, 22}, kText, engine::Image::Shape::RECT);
    // Turns the 22-unit square into a diamond about 31 units across.
    gem->gameObject().transform.localRotation = engine::Quaternion::Euler(0, 0, 45);
    gem->outlineWidth = 2;
    gem->outlineColor = kDeep;
    picker.rarityImage = engine::Ref<engine::Image>(gem);
    engine::Image* orb =
        Shape("CostOrb", card, {0, 1}, {22, -22}, {56, 56}, kEnergy, engine::Image::Shape::CIRCLE);
    orb->outlineWidth = 3;
    orb->outlineColor = kDeep;
    engine::Text* cost = Label("Cost", &orb->gameObject(), {0.5f, 0.5f}, {0, 0}, {56, 56}, "", 32, true);
    cost->color = kDeep;
    picker.energyText = engine::Ref<engine::Text>(cost);

    // Without a count, picker.countImage and picker.countText are left untouched, so code that
    // uses them has to allow for that.
    if (withCount) {
        engine::Image* badge =
            Shape("CountBadge", card, {1, 1}, {-10, -10}, {96, 96}, kGold, engine::Image::Shape::CIRCLE);
        badge->outlineWidth = 5;
        badge->outlineColor = kDeep;
        engine::Text* count =
            Label("Count", &badge->gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 96}, "", 52, true);
        count->color = kDeep;
        picker.countImage = engine::Ref<GameObject>(&badge->gameObject());
        picker.countText = engine::Ref<engine::Text>(count);
        // Hides the number as well, since the label is a child of the badge.
        badge->gameObject().SetActive(false);
    }
}

}  // namespace mb
