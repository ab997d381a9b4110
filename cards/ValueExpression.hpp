#pragma once
// ValueExpression: the evaluator of the short texts that give every effect its value ("6",
// "{ARMOR}", "2*{HAND}+1"). Stateless; its placeholders read the live numbers from the fight
// (FightView) and the player (PlayerView), each 0 while its side is absent.
#include <string_view>

namespace mb {

class ValueExpression {
public:
    // The value of `text` (blanks are not removed here). `isHavoc`: the expression belongs to an
    // effect of the card "Havoc", whose "{HAND}" counts at least 1. Never throws: text that is
    // none of the readable forms, and a division by 0, give 0.
    static int Evaluate(std::string_view text, bool isHavoc = false);
    // Whether `text` is exactly one of the placeholders.
    static bool IsPlaceholder(std::string_view text);
};

}  // namespace mb
