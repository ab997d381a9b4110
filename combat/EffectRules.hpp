#pragma once
// EffectRules: the rules that single effects add to the resolution by text: the condition that
// lets an effect apply, and the action of a CUSTOM effect's id. Stateless; the board's
// resolution routine calls it for each effect of a list.
#include <string>

namespace mb {

struct CardEffect;
class BoardManager;
class CardObject;
class Character;

class EffectRules {
public:
    // Whether an effect with this condition applies now; unknown texts always hold. "smite" spends
    // the sacrifice it asks for, so it is tested once per effect, before its first repeat.
    static bool ConditionHolds(const std::string& condition, Character* recordTarget);

    // The action of a CUSTOM effect for one entry of its target array. `cardObject` is the card
    // being played, null in a reaction; `index` is the effect's place in its list. An id with no
    // rule does nothing.
    static void RunCustomId(BoardManager& board, const CardEffect& effect, int index, Character* recordTarget,
                            CardObject* cardObject);
};

}  // namespace mb
