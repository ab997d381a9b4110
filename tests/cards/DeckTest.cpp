/*
 * Checks how Deck turns content files and stored records into a catalogue, and how cards then move
 * between the run deck, the library and the discard pile. One fixture class reads cards from a
 * temporary content folder and stores owned records as JSON in Prefs; the other adds four bare
 * cards in code and seeds the random streams. Both act on Deck's static members, so tests set
 * those up, call Deck and compare the containers, often by card name. Draw tests work out the
 * expected index beforehand from a copied stream state, which leaves the real stream untouched.
 */
#include "cards/Deck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckFixture.hpp"
#include "core/CardCatalogue.hpp"
#include "core/LanguageManager.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"

namespace mb {
namespace {

using RandomType = RandomManager::RandomType;

// Keeps order and duplicates, so comparing the result checks both. The entries must not be null.
std::vector<std::string> Names(const std::vector<Deck::CardRef>& cards) {
    std::vector<std::string> names;
    for (const auto& card : cards)
        names.push_back(card->name);
    return names;
}

// The class cards of the fixture content, in load order (sorted by path).
const std::vector<std::string> kFixtureClassCards = {
    "Devotion", "Embrace Pain", "Heal",    "Judge",       "Purge",      "Smite",
    "Blight",   "Contagion",    "Cripple", "Shadow Form", "Soul Spike", "Berserker Rage",
    "Focus",    "Guard",        "Havoc",   "Pillage",     "Slash"};

class DeckCatalogueTest : public test::DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        // Held by pointer so that the folder is made after the base SetUp and removed before the
        // base TearDown, while the engine is still running.
        content = std::make_unique<test::TempContent>();
        CardCatalogue::Install(std::make_shared<DeckCatalogue>());
    }
    void TearDown() override {
        content.reset();
        DeckFixture::TearDown();
    }

    // Writes under the key that the save manager uses, in place of an earlier session. Call it
    // before Deck::Initialize or ForceInitialize, which read the records.
    static void StoreOwnedCards(const std::vector<CardData>& records) {
        CardsData stored;
        stored.cardDataList = records;
        engine::Prefs::SetString(SaveLoadManager::ownedCardsDataKey, engine::WriteJson(stored.ToJson()));
    }

    std::unique_ptr<test::TempContent> content;
};

TEST_F(DeckCatalogueTest, TheCatalogueHoldsCopiesOfTheClassCardsAndTheFirstLaunchCreatesTheRecords) {
    Deck::Initialize();
    EXPECT_TRUE(Deck::isInitialized);
    EXPECT_EQ(Names(Deck::classCards), kFixtureClassCards);
    EXPECT_EQ(Deck::cardsDictionary.size(), kFixtureClassCards.size());
    EXPECT_FALSE(Deck::cardsDictionary.contains("Pebbles"));  // handicap cards are no class cards

    const auto loaded = engine::Resources::Load<Card>("Cards/Classes/Warrior/Slash");
    const Deck::CardRef& slash = Deck::cardsDictionary.at("Slash");
    // The catalogue has its own card and effect objects, so a permanent upgrade there does not
    // alter the asset that Resources holds.
    EXPECT_NE(slash, loaded);
    EXPECT_NE(slash->effects[0], loaded->effects[0]);

    // Handicap cards get no record; starting cards are created locked.
    ASSERT_EQ(Deck::cardDataList.size(), kFixtureClassCards.size());
    EXPECT_FALSE(Deck::cardDataDictionary.contains("Pebbles"));
    EXPECT_FALSE(Record("Slash").isUnlocked);
    EXPECT_TRUE(Record("Havoc").isUnlocked);
    EXPECT_FALSE(Record("Berserker Rage").isUnlocked);
    // Havoc is at index 14 of the load order, and the records follow that order. The dictionary
    // and the list point to the same record.
    EXPECT_EQ(Deck::cardDataDictionary.at("Havoc"), Deck::cardDataList[14]);
    EXPECT_FALSE(engine::Prefs::GetString(SaveLoadManager::ownedCardsDataKey).empty());

    // The erased entry serves as a marker: a second Initialize that rebuilt the catalogue would
    // bring Slash back.
    Deck::cardsDictionary.erase("Slash");
    Deck::Initialize();  // once only
    EXPECT_FALSE(Deck::cardsDictionary.contains("Slash"));
}

TEST_F(DeckCatalogueTest, PermanentUpgradesAreInTheCatalogueOnlyAndStoredRecordsMergeWithNewCards) {
    CardData slash("Slash", false);
    slash.isUpgraded = true;
    CardData gone("Retired Card", true);
    // The order matters: the merged list below must begin with these two, in this sequence.
    StoreOwnedCards({gone, slash});

    Deck::Initialize();
    EXPECT_TRUE(Deck::cardsDictionary.at("Slash")->isUpgraded);
    // The upgrade turns Slash's value from "6" into "9" in the catalogue, while the loaded asset
    // below still reads "6".
    EXPECT_EQ(Deck::cardsDictionary.at("Slash")->effects[0]->value, "9");
    EXPECT_FALSE(Deck::cardsDictionary.at("Guard")->isUpgraded);
    const auto loaded = engine::Resources::Load<Card>("Cards/Classes/Warrior/Slash");
    EXPECT_EQ(loaded->effects[0]->value, "6");
    EXPECT_FALSE(loaded->isUpgraded);

    // Stored entries first, a record that lost its card kept, then the catalogue's other cards.
    ASSERT_EQ(Deck::cardDataList.size(), kFixtureClassCards.size() + 1);
    // There are 18 records: 17 class cards plus the retired one. Slash takes up its stored record
    // and gets no second one, so Devotion, the first card without a record, comes third.
    EXPECT_EQ(Deck::cardDataList[0]->cardName, "Retired Card");
    EXPECT_EQ(Deck::cardDataList[1]->cardName, "Slash");
    EXPECT_EQ(Deck::cardDataList[2]->cardName, "Devotion");
}

TEST_F(DeckCatalogueTest, ALanguageChangeRebuildsTheCatalogueWithItsTextsAndUpgrades) {
    engine::GameObject* object = engine::GameObject::Create("Language");
    LanguageManager* language = object->AddComponent<LanguageManager>();
    // The language comes first so that its texts are there when the catalogue is built.
    language->InitializeLanguage("english");
    Deck::Initialize();
    EXPECT_EQ(Deck::cardsDictionary.at("Guard")->description, "Gain {0} [armor].");

    // Replaces the whole language file, so the list names the 17 class cards and the two handicap
    // cards. Write also unloads Resources, which lets the next InitializeLanguage read the new
    // text.
    content->Write(
        "Languages/english.json", R"({"Cards": {)" + [] {
            std::string entries;
            for (const char* name : {"Devotion", "Embrace Pain", "Heal", "Judge", "Purge", "Smite", "Blight",
                                     "Contagion", "Cripple", "Shadow Form", "Soul Spike", "Berserker Rage",
                                     "Focus", "Guard", "Havoc", "Pillage", "Slash", "Pebbles", "Dead Weight"})
                entries += std::string(entries.empty() ? "" : ",") + "\"" + name + "\": {\"name\": \"New " +
                           name + "\", \"description\": \"Changed.\"}";
            return entries;
        }() + "}}");
    // The record is changed first and then stored, because the rebuild takes upgrades from the
    // store.
    Record("Guard").isUpgraded = true;
    StoreOwnedCards({Record("Guard")});
    language->InitializeLanguage("english");
    // Initialize would do nothing here, as the catalogue already exists.
    Deck::ForceInitialize();

    const Deck::CardRef& guard = Deck::cardsDictionary.at("Guard");
    EXPECT_EQ(guard->title, "New Guard");
    EXPECT_EQ(guard->description, "Changed.");
    EXPECT_TRUE(guard->isUpgraded);
    EXPECT_EQ(guard->effects[0]->value, "8");
}

TEST_F(DeckCatalogueTest, ASecondCardOfOneNameIsLeftOutAndLogged) {
    content->Write("Cards/Classes/Warlock/Slash.json", R"({"cardClass": "WARLOCK", "name": "Slash"})");
    Deck::Initialize();
    EXPECT_EQ(Deck::cardsDictionary.at("Slash")->cardClass, Card::Class::WARLOCK);  // Warlock loads first
    EXPECT_EQ(std::count(Deck::classCards.begin(), Deck::classCards.end(), Deck::cardsDictionary.at("Slash")),
              1);
    // There are 18 class card files but 17 names, so the count stays at 17.
    EXPECT_EQ(Deck::classCards.size(), kFixtureClassCards.size());
    EXPECT_TRUE(Logged(engine::LogKind::ERROR, "a second card is named \"Slash\""));
}

TEST_F(DeckCatalogueTest, TheRunDeckIsBuiltFromStoredNamesAndSavedBackAsNames) {
    Deck::Initialize();
    // The list has a duplicate, which is kept as a second entry, and an unknown name, which is
    // logged and skipped without stopping the rest.
    saves->gameData.baseLibraryCardList = std::vector<std::string>{"Slash", "Gone Card", "Guard", "Slash"};
    Deck::InitializeBaseLibrary();
    EXPECT_EQ(Names(Deck::baseLibrary), (std::vector<std::string>{"Slash", "Guard", "Slash"}));
    EXPECT_EQ(Deck::baseLibrary[0], Deck::cardsDictionary.at("Slash"));
    // Both entries are the one catalogue card, so a change to either would show in both.
    EXPECT_EQ(Deck::baseLibrary[0], Deck::baseLibrary[2]);
    EXPECT_TRUE(Logged(engine::LogKind::ERROR, "\"Gone Card\", which is not in the card catalogue"));

    // Saving takes the names from Deck::baseLibrary, so the name skipped above also drops out of
    // the stored list.
    saves->SaveGameData();
    EXPECT_EQ(saves->gameData.baseLibraryCardList, (std::vector<std::string>{"Slash", "Guard", "Slash"}));

    // With no stored list the library must become empty, not keep the three cards from before.
    saves->gameData.baseLibraryCardList.reset();
    Deck::InitializeBaseLibrary();
    EXPECT_TRUE(Deck::baseLibrary.empty());
}

TEST_F(DeckCatalogueTest, OwnedCardsAreSavedOnlyOnceTheCatalogueExists) {
    // Before Initialize the record list is empty, and saving it would replace the stored records
    // with nothing, so the call refuses and returns false.
    EXPECT_FALSE(saves->SaveOwnedCardsData());
    Deck::Initialize();
    Record("Havoc").isBlocked = true;
    ASSERT_TRUE(saves->SaveOwnedCardsData());
    const auto stored = engine::ParseJson(engine::Prefs::GetString(SaveLoadManager::ownedCardsDataKey));
    const CardsData records = CardsData::FromJson(*stored);
    ASSERT_EQ(records.cardDataList->size(), kFixtureClassCards.size());
    // Index 14 is Havoc again, blocked above.
    EXPECT_TRUE((*records.cardDataList)[14].isBlocked);
}

TEST_F(DeckCatalogueTest, TheLanguageWritesTheTextsIntoEveryLoadedCard) {
    // This works without Deck::Initialize, because the targets are the loaded cards and not the
    // catalogue's copies. The two extra ones are the handicap cards.
    const std::vector<NamedTextTarget> targets = CardCatalogue::Current().LocalisableCards();
    ASSERT_EQ(targets.size(), kFixtureClassCards.size() + 2);
    EXPECT_EQ(targets[0].key, "Devotion");
    EXPECT_EQ(targets.back().key, "Pebbles");
    // The write goes into the loaded asset itself, so the later Load returns a card that already
    // has the new texts.
    targets.back().write("Little Stones", "Heavy.");
    const auto pebbles = engine::Resources::Load<Card>("Cards/Handicap/Pebbles");
    EXPECT_EQ(pebbles->title, "Little Stones");
    EXPECT_EQ(pebbles->description, "Heavy.");
}

class DeckPileTest : public test::DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        // Fills the stream states that NextIndex and State read.
        streams->InitializeFromSeed(4242);
        for (const char* name : {"A", "B", "C", "D"})
            AddCard({name});
    }

    // The index the next draw of a stream gives, read off a copy of its state.
    int NextIndex(RandomType stream, int count) const {
        engine::RandomGenerator copy(streams->randomStateList[static_cast<size_t>(stream)]);
        return copy.Range(0, count);
    }
    engine::RandomState State(RandomType stream) const {
        return streams->randomStateList[static_cast<size_t>(stream)];
    }
    // Within this class a plain Card means this function. Card::Class still finds the type,
    // because the lookup of a name before :: ignores functions.
    static Deck::CardRef Card(const std::string& name) { return Deck::cardsDictionary.at(name); }
};

TEST_F(DeckPileTest, AFightStartsWithTheRunDeckInOrderAndAnEmptyDiscardPile) {
    Deck::baseLibrary = {Card("A"), Card("B"), Card("A")};
    Deck::discardPile = {Card("C")};
    Deck::InitializeLibrary();
    EXPECT_EQ(Names(Deck::library), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_TRUE(Deck::discardPile.empty());
    // Drawing from the library must not shrink the run deck, so the two lists have to be separate.
    Deck::library.pop_back();
    EXPECT_EQ(Deck::baseLibrary.size(), 3u);
}

TEST_F(DeckPileTest, DrawingTakesTheStreamsIndexAndRefillsFromTheDiscardPileWhenEmpty) {
    test::RunningFight();
    // With both piles empty there is nothing to refill from, and the result is null.
    EXPECT_EQ(Deck::GetCardFromLibrary(), nullptr);

    Deck::discardPile = {Card("A"), Card("B"), Card("C")};
    // The range is 3 because the refill happens before the index is drawn.
    const int expected = NextIndex(RandomType::DrawCard, 3);
    const engine::RandomState loot = State(RandomType::Loot);
    const Deck::CardRef drawn = Deck::GetCardFromLibrary();
    // The index maps to a letter: 1 gives "B", and A and C then remain in that order.
    EXPECT_EQ(drawn->name, std::string(1, static_cast<char>('A' + expected)));
    EXPECT_TRUE(Deck::discardPile.empty());
    std::vector<std::string> rest = {"A", "B", "C"};
    rest.erase(rest.begin() + expected);
    EXPECT_EQ(Names(Deck::library), rest);  // the discard order, never shuffled
    EXPECT_EQ(State(RandomType::Loot), loot);

    Deck::DiscardCard(drawn);
    // Emptied by hand so that the drawn card, now in the discard pile, is the one card left to
    // move back.
    Deck::library.clear();
    Deck::ShuffleDiscardToLibrary();
    EXPECT_EQ(Names(Deck::library), std::vector<std::string>{drawn->name});
}

TEST_F(DeckPileTest, DrawsOutsideARunningFightUseTheLootStream) {
    for (const bool hasStateMachine : {false, true}) {
        SCOPED_TRACE(hasStateMachine);
        // Covers both ways of having no running fight: none installed, and one installed whose
        // running flag was not set.
        FightView::Install(hasStateMachine ? std::make_shared<test::StubFight>() : nullptr);
        Deck::library = {Card("A"), Card("B"), Card("C"), Card("D")};
        const int expected = NextIndex(RandomType::Loot, 4);
        const engine::RandomState draw = State(RandomType::DrawCard);
        EXPECT_EQ(Deck::GetCardFromLibrary(),
                  Deck::cardsDictionary.at(std::string(1, static_cast<char>('A' + expected))));
        // The draw must not advance the DrawCard stream.
        EXPECT_EQ(State(RandomType::DrawCard), draw);
    }
}

TEST_F(DeckPileTest, TakingACardLowersItsWeightAndCountsItsBuildGroup) {
    GameData& run = saves->gameData;
    // Both helpers dereference without a check, so call them once the card has been taken and its
    // build has an entry.
    const auto weight = [&](const char* name) { return *run.cardWeightDictionary->Find(name); };
    const auto group = [&](size_t build) { return *(*run.buildCardDataList)[build].group; };

    const Deck::CardRef b = AddCard({"Bee", Card::Class::WARRIOR, Card::Rarity::RARE, Card::Type::ATTACK,
                                     Card::Build::CRIPPLE_LOSEHP_HOLY, Card::BuildGroup::B});
    // The build is number 2, so the counter list grows to 3 entries, and group B is index 1. The
    // first card of a name adds 3 there.
    Deck::AddCardToBaseLibrary(b);
    EXPECT_FLOAT_EQ(weight("Bee"), 0.5f);
    ASSERT_EQ(run.buildCardDataList->size(), 3u);
    EXPECT_EQ(group(2), (std::vector<int>{0, 3, 0, 0}));
    EXPECT_EQ(group(0), (std::vector<int>{0, 0, 0, 0}));
    // A separate object with the same name counts as a repeat: it adds 1 instead of 3, giving 4,
    // and the weight halves again from 0.5 to 0.25.
    Deck::AddCardToBaseLibrary(b->Copy());
    EXPECT_FLOAT_EQ(weight("Bee"), 0.25f);
    EXPECT_EQ(group(2), (std::vector<int>{0, 4, 0, 0}));

    const Deck::CardRef passive =
        AddCard({"Pass", Card::Class::WARRIOR, Card::Rarity::EPIC, Card::Type::PASSIVE, Card::Build::NONE});
    Deck::AddCardToBaseLibrary(passive);
    // This card drops to 0.25 when first taken, where Bee dropped to 0.5. Its build NONE is number
    // 4, so the list grows to 5 entries, but no counter rises.
    EXPECT_FLOAT_EQ(weight("Pass"), 0.25f);
    EXPECT_EQ(run.buildCardDataList->size(), 5u);
    for (size_t build = 0; build < 5; ++build)
        if (build != 2) EXPECT_EQ(group(build), (std::vector<int>{0, 0, 0, 0})) << build;
    EXPECT_EQ(Names(Deck::baseLibrary), (std::vector<std::string>{"Bee", "Bee", "Pass"}));

    // A stored counter list cut short still counts.
    (*run.buildCardDataList)[1].group = std::vector<int>{2};
    // The stored list {2} has one entry while group D is index 3, so it is padded with zeros
    // before 3 is added: {2, 0, 0, 3}.
    Deck::AddCardToBaseLibrary(
        AddCard({"Dee", Card::Class::WARRIOR, Card::Rarity::COMMON, Card::Type::ABILITY,
                 Card::Build::DEBUFF_POWER_ARCHANGEL, Card::BuildGroup::D}));
    EXPECT_EQ(group(1), (std::vector<int>{2, 0, 0, 3}));
    // Of Bee, Bee, Pass and Dee, just Dee is an ABILITY card.
    EXPECT_EQ(Deck::GetAbilityCardCount(), 1);
}

}  // namespace
}  // namespace mb
