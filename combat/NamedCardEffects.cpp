/*
 * Looks up a card's name in a fixed table and runs the action found there. Most actions ask Deck
 * for a random card of one kind and pass it to the board to be drawn into the hand, either at cost
 * 0 or at the card's own cost. Run reports whether the name had an action, and RememberCard is a
 * separate path that draws one named card and discards it straight away.
 */
#include "combat/NamedCardEffects.hpp"

#include <functional>
#include <vector>

#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardObject.hpp"
#include "combat/PlayerManager.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {
namespace {
namespace names = cardnames;

// A custom cost of -1 keeps the card's own cost.
constexpr int kOwnCost = -1;

// The offer pools here draw without use-up, weighting or build weights.
void IntoHand(BoardManager& board, const Deck::CardRef& card, int cost) {
    // An empty pick draws nothing, so a pool without a card is harmless to the effect.
    if (card) board.DrawCardFromMainDeck(card, cost, false, false);
}

struct NamedEffect {
    // A view does not own its characters, so the name must refer to text that lives as long as the
    // static table.
    std::string_view name;
    std::function<void(BoardManager&)> run;
};

const std::vector<NamedEffect>& Effects() {
    // Built once, on first use. Some rows share a pool and differ only in cost: kPillage and
    // QUANTUM both take a random Deplete card, the first at 0, the second at its own cost.
    static const std::vector<NamedEffect> table = {
        {names::kRack, [](BoardManager& board) { board.DrawNewCard(0, true, false); }},
        {names::kHellBlade,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomAttack(false, false, false), 0); }},
        {names::kCalamity,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomCalamityAttack(false, false, false), 0); }},
        {names::kPillage,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomDeplete(false, false, false), 0); }},
        {NamedCardEffects::MAGIC_LAMB,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomPassive(false, false, false), kOwnCost); }},
        {NamedCardEffects::COAL,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomAbility(false, false, false), kOwnCost); }},
        {NamedCardEffects::QUANTUM,
         [](BoardManager& board) { IntoHand(board, Deck::GetRandomDeplete(false, false, false), kOwnCost); }},
        {NamedCardEffects::CHAOS,
         [](BoardManager& board) {
             IntoHand(board, Deck::GetRandomCard({1, 1, 1}, false, false), kOwnCost);
         }},
        {NamedCardEffects::VITAMINS,
         [](BoardManager&) {
             PlayerManager* player = PlayerManager::instance.get();
             if (player == nullptr) return;
             // Removal shortens the list; walk a copy so that neighbours are not skipped.
             const std::vector<engine::Ref<CharacterBuffDebuff>> statuses = player->buffDebuffs;
             // Each reference is tested again at its turn, in case an earlier removal has already
             // taken that status away.
             for (const engine::Ref<CharacterBuffDebuff>& status : statuses)
                 if (status && status->isDebuff) status->RemoveBuffDebuff();
         }},
    };
    return table;
}
}  // namespace

// Names are compared exactly and the first match wins. True means that a row was found, not that
// anything changed: VITAMINS without a player still returns true.
bool NamedCardEffects::Run(BoardManager& board, const std::string& name) {
    for (const NamedEffect& effect : Effects())
        if (effect.name == name) {
            effect.run(board);
            return true;
        }
    return false;
}

void NamedCardEffects::RememberCard(BoardManager& board, const std::string& cardName) {
    // Uses find because indexing a map with an unknown name would add an entry; such a name simply
    // ends the call.
    const auto it = Deck::cardsDictionary.find(cardName);
    if (it == Deck::cardsDictionary.end()) return;
    // The card keeps its own cost on the way through, and the discard is skipped when the board
    // returns no card.
    if (CardObject* card = board.DrawCardFromMainDeck(it->second, kOwnCost, false, false)) card->Discard();
}

}  // namespace mb
