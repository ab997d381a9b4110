/*
 * Gives deck tests a known start and undoes it afterwards. Deck's containers are static and
 * outlive a test, so they are emptied both before and after it. SetUp hooks the log first, then
 * opens the store, seeds the random generator and adds the managers to the engine; TearDown closes
 * the store and removes the hook near its end. A temporary content folder can be swapped in within
 * that span, and Resources is unloaded whenever its files change, so that no cached asset hides a
 * new file.
 */
#pragma once
// A bare engine with the base scene's RandomManager and SaveLoadManager on an in-memory store,
// an empty Deck, no fight running and the log collected off the console. Cards are made in code
// and put straight into the catalogue and the owned records.
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "Seams.hpp"
#include "StubFight.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "cards/Card.hpp"
#include "cards/Deck.hpp"
#include "cards/DeckCatalogue.hpp"
#include "cards/ValueExpression.hpp"
#include "core/CardCatalogue.hpp"
#include "core/FightView.hpp"
#include "core/LanguageManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"

namespace mb::test {

inline std::string CardFixturesDir() {
    return mb::test::FixturePath("cards/fixtures");
}

// A copy of the card fixtures in a folder of its own, made the content folder; files can be
// written into it or removed. Removed afterwards.
class TempContent {
public:
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marrowbeck-cards-XXXXXX").string();
        // mkdtemp overwrites the trailing XXXXXX in place, so root is taken from the buffer after
        // the call.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        // The target folder already exists, so the contents of the fixture folder land directly
        // under root, and "Cards/..." is a valid path below it.
        std::filesystem::copy(CardFixturesDir(), root, std::filesystem::copy_options::recursive);
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(root.string());
    }
    ~TempContent() {
        engine::Resources::UnloadAll();
        // The content folder is set back before the files go, so it does not point at a removed
        // folder.
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would remove the same folder a second time, and while the first object still uses it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // anything is loaded again.
        std::ofstream(file) << text;
        engine::Resources::UnloadAll();
    }
    void Remove(const std::string& relative) const {
        // A file that is not there is no error: remove then returns false.
        std::filesystem::remove(root / relative);
        engine::Resources::UnloadAll();
    }
    std::string Path(const std::string& relative) const { return (root / relative).string(); }

    std::filesystem::path root;
};

// A fight under way, so that card draws take the DrawCard stream.
inline void RunningFight() {
    auto fight = std::make_shared<StubFight>();
    fight->running = true;
    FightView::Install(fight);
}

inline void ClearDeck() {
    // Without this reset, the next Deck::Initialize would return at once and leave the catalogue
    // empty.
    Deck::isInitialized = false;
    Deck::cardsDictionary.clear();
    Deck::cardDataList.clear();
    Deck::cardDataDictionary.clear();
    Deck::baseLibrary.clear();
    Deck::library.clear();
    Deck::discardPile.clear();
    Deck::classCards.clear();
}

class DeckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook captures this, so TearDown has to remove it before the fixture object is
        // destroyed.
        logHook = engine::Log::AddHook([this](const engine::LogMessage& m) { logs.push_back(m); });
        engine::Log::SetEcho(false);
        // A failure here ends SetUp; googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(engine::Prefs::Open(":memory:"));
        engine::Random::InitState(77);
        ResetSeams();
        ClearDeck();
        StartBareEngine();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        streams = managers->AddComponent<RandomManager>();
        saves = managers->AddComponent<SaveLoadManager>();
        saves->gameData = GameData();
        // Both members are optional. They start out present but empty because tests read them
        // through * and ->.
        saves->gameData.cardWeightDictionary.emplace();
        saves->gameData.buildCardDataList.emplace();
    }
    void TearDown() override {
        ClearDeck();
        ResetSeams();
        StopBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Prefs::Close();
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
    }

    // The defaults let a test name just what matters to it, as in AddCard({"A"}).
    struct NewCard {
        std::string name;
        Card::Class cardClass = Card::Class::WARRIOR;
        Card::Rarity rarity = Card::Rarity::COMMON;
        Card::Type type = Card::Type::ATTACK;
        Card::Build build = Card::Build::NONE;
        Card::BuildGroup group = Card::BuildGroup::A;
        bool deplete = false;
        bool isUnique = false;
        bool isStartingCard = false;
    };

    // A catalogue card with an owned record, in call order.
    Deck::CardRef AddCard(const NewCard& made) {
        auto card = std::make_shared<Card>();
        card->name = made.name;
        card->cardClass = made.cardClass;
        card->rarity = made.rarity;
        card->type = made.type;
        card->build = made.build;
        card->buildGroup = made.group;
        card->deplete = made.deplete;
        card->isUnique = made.isUnique;
        card->isStartingCard = made.isStartingCard;
        // The dictionary and the list share one card, and likewise one record, so a change made
        // through Record shows in cardDataList too. A repeated name would replace the dictionary
        // entries but add to the lists, so names should differ.
        Deck::cardsDictionary[card->name] = card;
        Deck::classCards.push_back(card);
        auto data = std::make_shared<CardData>(card->name, true);
        Deck::cardDataList.push_back(data);
        Deck::cardDataDictionary[card->name] = data;
        return card;
    }

    // Throws std::out_of_range when no record has this name.
    CardData& Record(const std::string& name) { return *Deck::cardDataDictionary.at(name); }

    bool Logged(engine::LogKind kind, const std::string& part) const {
        for (const auto& m : logs)
            if (m.kind == kind && m.text.find(part) != std::string::npos) return true;
        return false;
    }

    RandomManager* streams = nullptr;
    SaveLoadManager* saves = nullptr;
    std::vector<engine::LogMessage> logs;
    int logHook = 0;
};

}  // namespace mb::test
