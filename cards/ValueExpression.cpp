/*
 * Computes the number behind an effect text by recursive splitting. Evaluate tries a whole
 * integer, then a placeholder, then a bracket pair, then the operators, and calls itself on the
 * pieces until they are integers or placeholders. Placeholders are read from the fight and player
 * views at the moment of the call, so one text can give different values during a fight.
 */
#include "cards/ValueExpression.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "core/FightView.hpp"
#include "core/PlayerView.hpp"

namespace mb {
namespace {

// Sums and products wrap as 32-bit two's-complement numbers.
int Wrap(std::int64_t value) {
    // Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648. The callers compute in 64 bits
    // first, because overflow in int would be undefined behaviour.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
int Add(int a, int b) {
    return Wrap(static_cast<std::int64_t>(a) + b);
}
int Subtract(int a, int b) {
    return Wrap(static_cast<std::int64_t>(a) - b);
}
int Multiply(int a, int b) {
    return Wrap(static_cast<std::int64_t>(a) * b);
}
// Rounds toward zero, so 7 / 2 gives 3. The 64-bit step also covers -2147483648 / -1, whose result
// does not fit an int and wraps back to -2147483648.
int Divide(int a, int b) {
    if (b == 0) return 0;
    return Wrap(static_cast<std::int64_t>(a) / b);
}

const FightView& Fight() {
    return FightView::Current();
}

const PlayerView& Player() {
    return PlayerView::Current();
}

int Stacks(BuffDebuffType type) {
    return Player().StatusStacks(type);
}

// An optional sign, then decimal digits only, within the int range.
bool ReadInteger(std::string_view text, int& out) {
    size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    // Empty text or a lone sign is not a number; Evaluate then goes on to its other rules.
    if (i == text.size()) return false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Allows one more than the largest int so that "-2147483648" can still be read, and stops
        // long digit strings before the 64-bit value overflows.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

struct Placeholder {
    std::string_view text;
    // A plain function pointer, so the table's lambdas cannot capture anything; isHavoc is passed
    // in for that reason.
    int (*value)(bool isHavoc);
};

// The array size must match the number of rows. With too few rows, the rest would have an empty
// text and a null function, and evaluating empty text would call it.
const std::array<Placeholder, 21>& Placeholders() {
    static const std::array<Placeholder, 21> table = {{
        {"{HAND}",
         [](bool isHavoc) {
             const int hand = Fight().HandSize();
             return isHavoc && hand < 1 ? 1 : hand;
         }},
        {"{POWER}", [](bool) { return Player().Power(); }},
        {"{ARMOR}", [](bool) { return Player().Armor(); }},
        {"{TURN}", [](bool) { return Fight().TurnCount(); }},
        {"{DEBUFF}", [](bool) { return Player().DebuffCount(); }},
        {"{PLAYERHP}", [](bool) { return Player().Health(); }},
        {"{LIVING}", [](bool) { return Multiply(2, Fight().LivingArmorUsage()); }},
        {"{BLOCKED}", [](bool) { return Player().FullyBlockedAttackCount(); }},
        {"{DEPLETED}", [](bool) { return Fight().DepleteCount(); }},
        {"{ENEMYCOUNT}", [](bool) { return Fight().EnemyCount(); }},
        {"{UNIQUEDEBUFFS}", [](bool) { return Fight().TotalUniqueDebuffs(); }},
        {"{MULTICAST}", [](bool) { return Fight().NumberOfMulticasts(); }},
        // A card widget outside a fight shows 0, not the player's maximum.
        {"{PLAYERMAXHP}", [](bool) { return Fight().Exists() ? Player().MaxHealth() : 0; }},
        {"{HOLYPOWER}", [](bool) { return Stacks(BuffDebuffType::HOLYPOWER); }},
        {"{OVERHEAL}", [](bool) { return Stacks(BuffDebuffType::OVERHEAL); }},
        {"{PAIN}", [](bool) { return Stacks(BuffDebuffType::PAIN); }},
        {"{MISSINGHP}", [](bool) { return Subtract(Player().MaxHealth(), Player().Health()); }},
        {"{SACRIFICE}", [](bool) { return Stacks(BuffDebuffType::SACRIFICE); }},
        {"{ARCHANGEL}", [](bool) { return Stacks(BuffDebuffType::ARCHANGELSBLESSING); }},
        {"{ALLAURAS}", [](bool) { return Player().AuraStacks(); }},
        {"{UNIQUEAURAS}", [](bool) { return Player().UniqueAuraCount(); }},
    }};
    return table;
}

// Keeps empty parts, so "3-" gives "3" and "", and the empty part evaluates to 0. The parts are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The rules are tried in this order; content relies on it ("-" binds loosest, then "+", "/",
// "*"; one bracket pair per pass, the first "(" with the last ")").
int Evaluate(std::string_view text, bool isHavoc) {
    int integer = 0;
    // Comes before the operators, so "-5" is read as a number and not as a subtraction.
    if (ReadInteger(text, integer)) return integer;

    for (const Placeholder& placeholder : Placeholders())
        if (placeholder.text == text) return placeholder.value(isHavoc);

    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
        // For "2*(1+3)" the inner text "1+3" gives 4, the rest becomes "2*4" and the result is 8.
        // Nested pairs are resolved from the outside in by the recursion.
        const int inner = Evaluate(text.substr(open + 1, close - open - 1), isHavoc);
        std::string rest(text.substr(0, open));
        rest += std::to_string(inner);
        rest += text.substr(close + 1);
        // The rebuilt string is local, but the views into it are used only during this call.
        return Evaluate(rest, isHavoc);
    }

    using Operation = int (*)(int, int);
    // The operator tried first is applied last. "10-2+3" splits at "-" into 10 and "2+3" and gives
    // 5; "12/2*3" splits at "/" and gives 12 / 6 = 2.
    for (const auto& [separator, operation] :
         {std::pair<char, Operation>{'-', Subtract}, {'+', Add}, {'/', Divide}, {'*', Multiply}}) {
        const std::vector<std::string_view> parts = Split(text, separator);
        if (parts.size() < 2) continue;
        int result = Evaluate(parts[0], isHavoc);
        // Works from left to right: "10-2-3" is 10 - 2 = 8, then 5.
        for (size_t i = 1; i < parts.size(); ++i)
            result = operation(result, Evaluate(parts[i], isHavoc));
        return result;
    }
    return 0;
}

}  // namespace

int ValueExpression::Evaluate(std::string_view text, bool isHavoc) {
    // The namespace must be written out: a bare Evaluate would find this member function first and
    // call itself without end.
    return mb::Evaluate(text, isHavoc);
}

// Compares the whole text including the braces, so "2*{HAND}" is not a placeholder.
bool ValueExpression::IsPlaceholder(std::string_view text) {
    for (const Placeholder& placeholder : Placeholders())
        if (placeholder.text == text) return true;
    return false;
}

}  // namespace mb
