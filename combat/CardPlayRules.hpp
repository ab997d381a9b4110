#pragma once
// CardPlayRules: one card play as the board's resolution routine resolves it, and the rules its
// card's English name adds: before the effects (values from the target, board flags, listeners),
// inside them (in place of a status application or a draw, a doubled hit) and after them (a named
// effect to queue). It lives as long as that routine and keeps what the rules carry between
// steps, such as the statuses a spreading card copies.
#include <string>
#include <string_view>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "engine/Object.hpp"

namespace mb {

struct CardEffect;
class BoardManager;
class CardObject;
class Character;

class CardPlayRules {
public:
    // Where a rule writes an effect's value: the working copy only, or the card too.
    enum class Copies { WORKING_COPY, BOTH };

    CardPlayRules(CardObject& cardObject, Character* recordTarget);

    CardObject* cardObject() const { return cardObject_.get(); }

    // The rule of the card's name that runs before its effects; at most one applies.
    void BeforeEffects(BoardManager& board);
    // A status effect's application to one target entry; true when a rule took its place.
    bool ApplyBuffDebuff(BoardManager& board, const CardEffect& effect, Character* target);
    // A draw effect's draw; true when a rule took its place.
    bool DrawCard(BoardManager& board, const CardEffect& effect);
    // The amount of one hit after the card's rules.
    int DamageAmount(int amount) const;
    // The rule that runs after the card-play events: a named effect queued or a counter.
    void AfterEffects(BoardManager& board) const;

    // Writes `text` as the value of effect `index`; an index the card lacks is left alone.
    static void SetValue(CardObject& cardObject, size_t index, std::string text, Copies copies);
    static void SetRepeatAmount(CardObject& cardObject, size_t index, int repeatAmount);

private:
    struct SpreadStatus {
        BuffDebuffType type;
        int X;
    };

    bool Is(std::string_view cardName) const;
    int TargetStacks(BuffDebuffType type) const;
    void SetValue(size_t index, int value, Copies copies = Copies::BOTH);
    void SetRepeatAmount(size_t index, int repeatAmount);
    void ApplyToOtherEnemies(BoardManager& board, BuffDebuffType type, int amount) const;

    void RegisterHpDamageGiven(BoardManager& board);
    void RegisterNonMinionDeath(BoardManager& board);
    void RegisterEnemyDeath(BoardManager& board);
    void AddFocus(BoardManager& board);
    void Retreat(BoardManager& board);
    void DoubleUp(BoardManager& board);
    void ValueFromDisease(BoardManager& board);
    void WorkingValueFromDisease(BoardManager& board);
    void ValueFromDebuffStacks(BoardManager& board);
    void RepeatFromDemonic(BoardManager& board);
    void FeastOnDebuffs(BoardManager& board);
    void ValueFromBoardDebuffs(BoardManager& board);
    void GatherSpread(BoardManager& board);
    void SecondValueFromCrippled(BoardManager& board);
    void CullTheWeak(BoardManager& board);

    bool AscensionBlocks(BoardManager& board, const CardEffect& effect, Character* target);
    bool SkipZero(BoardManager& board, const CardEffect& effect, Character* target);
    bool Contagion(BoardManager& board, const CardEffect& effect, Character* target);
    bool Spread(BoardManager& board, const CardEffect& effect, Character* target);
    bool RandomDebuff(BoardManager& board, const CardEffect& effect, Character* target);
    bool Amplify(BoardManager& board, const CardEffect& effect, Character* target);
    bool DrawRandomAbility(BoardManager& board, const CardEffect& effect, Character* target);
    bool HoldDrawWhileCrippled(BoardManager& board, const CardEffect& effect, Character* target);

    using Before = void (CardPlayRules::*)(BoardManager&);
    using Inside = bool (CardPlayRules::*)(BoardManager&, const CardEffect&, Character*);
    struct BeforeRule {
        std::string_view card;
        Before apply;
    };
    struct InsideRule {
        std::string_view card;
        // Ascension is known by its working copy's name, every other card by its deck card's.
        bool byWorkingCopy;
        Inside apply;
    };
    static const std::vector<BeforeRule>& BeforeRules();
    static const std::vector<InsideRule>& BuffDebuffRules();
    static const std::vector<InsideRule>& DrawRules();
    bool RunInside(const std::vector<InsideRule>& rules, BoardManager& board, const CardEffect& effect,
                   Character* target);

    engine::Ref<CardObject> cardObject_;
    engine::Ref<Character> recordTarget_;
    std::vector<SpreadStatus> spread_;
};

}  // namespace mb
