// Card emblems composed from the icon files: every card of the game gets a picture for its main
// effect, and the emblem's parts show, hide and fade together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "cards/Card.hpp"
#include "cards/CardEmblem.hpp"
#include "core/IconArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {
namespace {
using E = CardEffect::EffectType;

// Checks how a card's effects lead to an icon and how that icon follows the motif it is drawn
// with. EffectIcon is tested on cards built by hand and on every card in the content folder, while
// Show and SetAlpha are tested on one small widget tree that is reused from call to call. Expected
// icons come from IconArt::Find, so a match means that both sides return the same sprite. The
// fixture switches the global content folder and resource cache to the real content and back
// again.
std::shared_ptr<CardEffect> Effect(E type, BuffDebuffType status = BuffDebuffType::BARRIER) {
    auto effect = std::make_shared<CardEffect>();
    effect->effectType = type;
    effect->buffDebuffType = status;
    return effect;
}

class IconEmblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Resources::UnloadAll();
        test::StartBareEngine();
    }
    void TearDown() override {
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }
    // An art window with an emblem in it, as the card widgets build them.
    engine::Image& Emblem() {
        // The emblem needs a parent, because its icon is looked up and counted among the children
        // of this window.
        engine::GameObject* window = engine::GameObject::Create("ArtWindow");
        window->AddComponent<engine::RectTransform>()->sizeDelta = {160, 84};
        engine::GameObject* emblem = engine::GameObject::Create("Emblem", window);
        emblem->AddComponent<engine::RectTransform>()->sizeDelta = {44, 44};
        return *emblem->AddComponent<engine::Image>();
    }
    // Looks for the icon beside the emblem, not under it, and gives null when there is none.
    static const engine::Image* Icon(const engine::Image& emblem) {
        const engine::GameObject* icon = emblem.gameObject().parent()->Find("EmblemIcon");
        return icon ? icon->GetComponent<engine::Image>() : nullptr;
    }
    std::string previousContent;
};

TEST_F(IconEmblemTest, TheMainEffectPicksTheIcon) {
    Card handicap;
    // This card has no effects at all, so its type alone must pick the icon.
    handicap.type = Card::Type::HANDICAP;
    EXPECT_EQ(CardEmblem::EffectIcon(handicap), IconArt::Find("UI", "Crack"));
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CardEffect>> effects;
        const char* folder;
        const char* icon;  // null: no icon
    };
    // The list shows the ranking. Damage comes first in the first case, yet the status wins, so
    // position does not decide. A custom effect is passed over when another one follows it, and
    // draw and heal each win over energy. Custom effects alone, or no effects, give no icon.
    const Case cases[] = {
        {"a status wins over damage before it",
         {Effect(E::DAMAGE), Effect(E::BUFFDEBUFF, BuffDebuffType::FEEBLE)},
         "BuffDebuffs",
         "FEEBLE"},
        {"damage", {Effect(E::CUSTOM), Effect(E::DAMAGE)}, "Intents", "ATTACK"},
        {"armor", {Effect(E::ARMOR)}, "Intents", "ARMOR"},
        {"draw", {Effect(E::DRAWCARD), Effect(E::GAINENERGY)}, "UI", "DrawPile"},
        {"energy", {Effect(E::CUSTOM), Effect(E::GAINENERGY)}, "UI", "Energy"},
        {"heal", {Effect(E::HEAL), Effect(E::GAINENERGY)}, "UI", "Heal"},
        {"deplete", {Effect(E::DEPLETERANDOM)}, "UI", "DiscardPile"},
        {"only its own rules", {Effect(E::CUSTOM)}, nullptr, nullptr},
        {"no effects", {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Card card;
        card.effects = c.effects;
        const engine::SpritePtr icon = CardEmblem::EffectIcon(card);
        if (c.icon)
            EXPECT_EQ(icon, IconArt::Find(c.folder, c.icon)) << c.name;
        else
            EXPECT_EQ(icon, nullptr) << c.name;
    }
}

TEST_F(IconEmblemTest, TheIconShowsHidesAndFadesWithTheMotif) {
    engine::Image& emblem = Emblem();
    Card card;
    card.cardClass = Card::Class::WARLOCK;
    card.type = Card::Type::ABILITY;
    card.effects = {Effect(E::BUFFDEBUFF, BuffDebuffType::FEEBLE)};
    // The last argument asks for the emblem; the call further down passes false, as for a card
    // with artwork.
    CardEmblem::Show(emblem, card, true);
    // This pointer is kept for the rest of the test, so the later checks also show that the same
    // icon object is hidden and shown again.
    const engine::Image* icon = Icon(emblem);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->sprite, IconArt::Find("BuffDebuffs", "FEEBLE"));
    EXPECT_EQ(emblem.shape, engine::Image::Shape::ROUNDED);

    // One call on the emblem has to reach both images, otherwise the icon would stay solid while
    // the motif fades.
    CardEmblem::SetAlpha(emblem, 0.5f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.5f);
    EXPECT_FLOAT_EQ(emblem.color.a, 0.5f);

    // Artwork of its own hides both parts.
    CardEmblem::Show(emblem, card, false);
    EXPECT_FALSE(emblem.gameObject().activeSelf());
    EXPECT_FALSE(icon->gameObject().activeSelf());

    // A widget reused for a card without an icon keeps only the motif; no second icon is made.
    card.effects = {Effect(E::CUSTOM)};
    CardEmblem::Show(emblem, card, true);
    EXPECT_TRUE(emblem.gameObject().activeSelf());
    EXPECT_FALSE(icon->gameObject().activeSelf());
    card.effects = {Effect(E::ARMOR)};
    CardEmblem::Show(emblem, card, true);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    // The motif and one icon make two children, even after four calls to Show.
    EXPECT_EQ(emblem.gameObject().parent()->childCount(), 2);
}

TEST_F(IconEmblemTest, EveryCardOfTheGameGetsAnEffectIcon) {
    const auto cards = engine::Resources::LoadAll<Card>("Cards");
    // The lower bound keeps the loop from passing on an empty or half-loaded folder.
    ASSERT_GE(cards.size(), 200u);
    // Only a card whose every effect is a rule of its own keeps the bare motif.
    int withIcon = 0;
    for (const auto& card : cards) {
        // A card with an icon needs no further check. One without must not be a handicap, must
        // have at least one effect, and may have only custom ones.
        if (CardEmblem::EffectIcon(*card)) {
            ++withIcon;
            continue;
        }
        EXPECT_NE(card->type, Card::Type::HANDICAP) << card->name;
        EXPECT_FALSE(card->effects.empty()) << card->name;
        for (const auto& effect : card->effects)
            EXPECT_EQ(effect->effectType, E::CUSTOM) << card->name;
    }
    // The rule above would still hold if nearly all cards had only custom effects, so the number
    // with an icon gets a lower bound too. With 200 cards, at most ten could go without.
    EXPECT_GE(withIcon, 190);
}

}  // namespace
}  // namespace mb
