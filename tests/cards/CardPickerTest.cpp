// The card widget: its rendering from its own copy with the plain values, the upgrade preview,
// and its three presses (take a reward card, a bought card, the permanent upgrade).
#include "../combat/FightFixture.hpp"

#include <string>
#include <vector>

#include "cards/CardChoice.hpp"
#include "cards/CardGrid.hpp"
#include "cards/CardPicker.hpp"
#include "cards/SpriteManager.hpp"
#include "core/Sound.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
using test::FightFixture;

// The markup expected around a plain value of 6: size, white colour and bold.
constexpr const char* kSix = "<size=30><color=#ffffff><b>6</b></color></size>";

// The value is text and the repeat count a number; tokens can show either one.
std::shared_ptr<CardEffect> Effect(const std::string& value, int repeat) {
    auto effect = std::make_shared<CardEffect>();
    effect->value = value;
    effect->repeatAmount = repeat;
    return effect;
}

TEST(CardPickerValues, TokensBecomeTheirEffectsPlainValues) {
    Card card;
    card.effects = {Effect("6", 3)};
    const std::string three = "<size=30><color=#ffffff><b>3</b></color></size>";
    // {0} stands for the value of effect 0 and {r0} for its repeat count, so Effect("6", 3) shows
    // 6 and 3. A token for an effect that does not exist becomes empty text, leaving two spaces,
    // and a word in braces only loses the braces.
    const std::pair<const char*, std::string> cases[] = {
        {"Deal {0} damage.", std::string("Deal ") + kSix + " damage."},
        {"Hit {r0} times.", "Hit " + three + " times."},
        {"Deal {1} damage.", "Deal  damage."},  // no effect 1
        {"Deal {0} damage {r0} times.", std::string("Deal ") + kSix + " damage " + three + " times."},
        {"A {word} stays.", "A word stays."},
        {"No tokens.", "No tokens."},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(CardPicker::FillValues(text, card), shown) << text;
}

// Remembers what the widget asked of the card choice and the card grid, and the run deck's size
// at the close.
struct Recorder {
    // One list serves the choice, the grid and the sound, so a test can check the order of calls
    // across all three.
    std::vector<std::string> calls;
    size_t deckAtClose = 0;
};

class RecordingChoice final : public CardChoice {
public:
    explicit RecordingChoice(std::shared_ptr<Recorder> r) : recorder(std::move(r)) {}
    // Does not call the base Close; it only notes the call and the size of the base library at
    // that moment, which shows whether the card was added earlier.
    void Close() override {
        recorder->calls.push_back("close");
        recorder->deckAtClose = Deck::baseLibrary.size();
    }
    std::shared_ptr<Recorder> recorder;
};

class RecordingGrid final : public CardGrid {
public:
    // Each override records its call and does nothing else, so the widget's requests can be
    // checked without a real grid reacting to them.
    explicit RecordingGrid(std::shared_ptr<Recorder> r) : recorder(std::move(r)) {}
    void HideUpgradeButton() override { recorder->calls.push_back("hide"); }
    void CardUpgraded(int index) override { recorder->calls.push_back("upgraded " + std::to_string(index)); }
    void DisableUpgradeButton() override { recorder->calls.push_back("disable"); }
    void UpgradePointsChanged() override { recorder->calls.push_back("points"); }
    std::shared_ptr<Recorder> recorder;
};

class RecordingOptions final : public Sound {
public:
    explicit RecordingOptions(std::shared_ptr<Recorder> r) : recorder(std::move(r)) {}
    void PlayOption(int option) override { recorder->calls.push_back("sound " + std::to_string(option)); }
    std::shared_ptr<Recorder> recorder;
};

class CardPickerTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // All three recorders share the fixture's Recorder, and they are in place before any
        // widget is built or pressed.
        CardChoice::Install(std::make_shared<RecordingChoice>(recorder));
        CardGrid::Install(std::make_shared<RecordingGrid>(recorder));
        Sound::Install(std::make_shared<RecordingOptions>(recorder));
        picker = MakeWidget();
    }

    // A widget with the labels and objects the tests read, in the active scene.
    static CardPicker* MakeWidget() {
        engine::GameObject* root = engine::GameObject::Create("Widget");
        auto* picker = root->AddComponent<CardPicker>();
        // Creates a child object under the widget and returns a reference to the component on it,
        // not to the object.
        const auto label = [&](const char* name) {
            return engine::Ref<engine::Text>(
                engine::GameObject::Create(name, root)->AddComponent<engine::Text>());
        };
        const auto object = [&](const char* name) {
            return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, root));
        };
        // The widget's references are wired by hand here. A test that reads another label or
        // object has to add it to this list first.
        picker->energyText = label("Cost");
        picker->nameText = label("Title");
        picker->descriptionText = label("Description");
        picker->attackBackground = object("Attack");
        picker->abilityBackground = object("Ability");
        picker->passiveBackground = object("Passive");
        picker->handicapBackground = object("Handicap");
        picker->rarityImage = engine::Ref<engine::Image>(
            engine::GameObject::Create("Gem", root)->AddComponent<engine::Image>());
        picker->countImage = object("Count");
        picker->countText = label("CountText");
        return picker;
    }

    static std::shared_ptr<Card> Catalogue(const std::string& name) { return Deck::cardsDictionary.at(name); }

    // Created with the fixture, before SetUp hands it to the recorders; shared ownership keeps it
    // valid for as long as any of them lives.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    CardPicker* picker = nullptr;
};

TEST_F(CardPickerTest, AWidgetShowsItsCardWithThePlainValues) {
    // Index 4 is kept as shopIndex, and the count of 3 is what makes the count badge appear.
    picker->Initialize(Catalogue("Slash"), 4, true, 3);
    EXPECT_EQ(picker->descriptionText->text, std::string("Deal ") + kSix + " damage.");
    EXPECT_EQ(picker->nameText->text, "Slash");
    EXPECT_EQ(picker->energyText->text, "1");
    EXPECT_EQ(picker->shopIndex, 4);
    EXPECT_TRUE(picker->attackBackground->activeSelf());
    EXPECT_FALSE(picker->abilityBackground->activeSelf());
    EXPECT_EQ(picker->rarityImage->color, MasterManager::instance->rarityColors[0]);
    EXPECT_TRUE(picker->countImage->activeSelf());
    EXPECT_EQ(picker->countText->text, "3");
    EXPECT_NE(picker->card, Catalogue("Slash"));  // a copy of its own

    // Initializing the same widget again replaces what it showed: a count of 1 has to switch off
    // the badge that 3 switched on.
    picker->Initialize(Catalogue("Slash"), 0, true, 1);
    EXPECT_FALSE(picker->countImage->activeSelf());
}

// The widget's values ignore the player's statuses, which change only the card in the fight.
TEST_F(CardPickerTest, ThePlayersPowerDoesNotChangeAWidgetsValue) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    // The status has to be on the player before Initialize fills in the text, otherwise the test
    // could not notice it leaking into the value.
    Player().ApplyBuffDebuff(BuffDebuffType::POWER, 3);
    // Built again after the fight has started, so that the widget belongs to the scene that is
    // active now.
    picker = MakeWidget();
    picker->Initialize(Catalogue("Slash"), 0, true, 0);
    EXPECT_NE(picker->descriptionText->text.find(kSix), std::string::npos);
}

TEST_F(CardPickerTest, AnUpgradePreviewShowsTheUpgradedFormAndLeavesTheCatalogueAlone) {
    // Has to be set before Initialize, which builds the upgraded form while it renders.
    picker->isUpgradePreview = true;
    picker->Initialize(Catalogue("Slash"), 0, false, 0);
    EXPECT_EQ(picker->nameText->text, "Slash+");
    EXPECT_NE(picker->descriptionText->text.find("<b>9</b>"), std::string::npos);
    EXPECT_FALSE(Catalogue("Slash")->isUpgraded);
    // Effects are held by pointer, so this also shows that the preview has effects of its own: if
    // they were shared, the catalogue's 6 would have become 9 too.
    EXPECT_EQ(Catalogue("Slash")->effects[0]->value, "6");
}

TEST_F(CardPickerTest, KeywordLinesFollowTheDescription) {
    // Works on a copy so that the keywords do not end up on the catalogue card.
    auto card = Catalogue("Slash")->Copy();
    card->fading = card->deplete = true;
    card->multicast = 2;
    picker->Initialize(card, 0, false, 0);
    // Each keyword gets its own line in a fixed order, and only multicast carries a number.
    EXPECT_EQ(picker->description, card->description + "\n[Fading].\n[Deplete].\n[Multicast] 2");
    // The deplete flag is still set; the name alone removes its line, while the other two stay.
    card->name = "Havoc";
    picker->Initialize(card, 0, false, 0);
    EXPECT_EQ(picker->description, card->description + "\n[Fading].\n[Multicast] 2");
}

// The card is in the run deck before the choice closes, since that close can end the site and
// save the run; its record is blocked from further offers.
TEST_F(CardPickerTest, TakingARewardCardBlocksItAndAddsItBeforeTheChoiceCloses) {
    picker->Initialize(Catalogue("Slash"), 0, true, 0);
    // Taken before the press, so that deck + 1 at the close proves the card was added first.
    const size_t deck = Deck::baseLibrary.size();
    picker->OnPickPressed();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"sound 6", "close"}));
    EXPECT_EQ(recorder->deckAtClose, deck + 1);
    EXPECT_EQ(Deck::baseLibrary.back()->name, "Slash");
    EXPECT_TRUE(Deck::cardDataDictionary.at("Slash")->isBlocked);
}

TEST_F(CardPickerTest, TheUpgradeButtonUpgradesTheCatalogueCardForGood) {
    SaveLoadManager& saves = SaveLoadManager::Get();
    saves.playerData.availableUpgradePoints = 2;
    picker->Initialize(Catalogue("Slash"), 7, false, 0);
    picker->OnUpgradePressed();
    // The 7 given to Initialize comes back as the index of the upgraded card, which tells the grid
    // which entry changed.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hide", "upgraded 7", "disable", "points"}));
    EXPECT_TRUE(Catalogue("Slash")->isUpgraded);
    // The widget renders itself again after the upgrade, without another Initialize from the test.
    EXPECT_EQ(picker->nameText->text, "Slash+");
    EXPECT_TRUE(Deck::cardDataDictionary.at("Slash")->isUpgraded);
    // Loading replaces the values in memory with the saved ones, so the 1 left of 2 points shows
    // that the spending was written out and not just subtracted.
    saves.LoadPlayerData();
    EXPECT_EQ(saves.playerData.availableUpgradePoints, 1);
}

// The card objects of a fight find their artwork through the same cache.
TEST_F(CardPickerTest, CardObjectsLookTheirArtworkUpInTheCache) {
    // The run deck has to be set up before the fight starts. The cache is keyed by card name, so
    // ten copies of "Slash" are covered by one entry.
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    // The fatal form stops the test here if there is no cache, before the next line dereferences
    // it.
    ASSERT_NE(SpriteManager::instance, nullptr);
    EXPECT_TRUE(SpriteManager::instance->spriteDictionary.contains("Slash"));
}

}  // namespace
}  // namespace mb
