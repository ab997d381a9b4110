#pragma once
// The rules the card content must keep, checked over the content folder in use
// (engine::Paths::ContentDir). Each broken rule gives one message that names the file and the
// field. Needs a running engine with the SaveLoadManager and RandomManager (DeckFixture); it fills
// and leaves behind the Deck's catalogue, owned records and run deck.
#include <array>
#include <string>
#include <vector>

namespace mb::test {

struct CardContentExpectations {
    // The names of each class's grid in place order: WARRIOR, WARLOCK, PALADIN.
    std::array<std::vector<std::string>, 3> classCards;
    // Cards that must exist outside the class folders.
    std::vector<std::string> handicapCards;
    // Level-up rewards: they start locked.
    std::vector<std::string> lockedCards;
    // The smallest offerable pools of each rarity per class.
    int minCommon = 1;
    int minRare = 1;
    int minEpic = 1;
    int startingDeckSize = 10;
    // Every condition key and custom id the resolution knows is carried by some card.
    bool everyRuleKeyUsed = true;
};

std::vector<std::string> CheckCardContent(const CardContentExpectations& expected);

}  // namespace mb::test
