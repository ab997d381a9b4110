/*
 * Loads the card assets, the class properties and the English texts and checks them against what
 * the game rules need, collecting each problem as a line of text instead of stopping at the first.
 * CheckCardContent runs a Checker, which loads the cards once and passes them through checks of
 * names, effects, upgrades, descriptions and offer pools. The per-card checks note which
 * conditions and custom ids they meet, and the later passes read those notes, so the order in Run
 * matters. Live values are computed against a stub fight and player that are installed just before
 * and removed afterwards. The pool check overwrites the static Deck lists and the saved player
 * class, and needs an existing SaveLoadManager instance.
 */
#include "CardContentRules.hpp"

#include "StubFight.hpp"
#include "StubPlayer.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "cards/BuffDebuffType.hpp"
#include "cards/Card.hpp"
#include "cards/Deck.hpp"
#include "cards/ValueExpression.hpp"
#include "core/FightView.hpp"
#include "core/LanguageManager.hpp"
#include "core/PlayerView.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"

namespace mb::test {
namespace {

using Effect = CardEffect::EffectType;
using Target = CardEffect::TargetType;

// The position is the class number: it is compared with the card's cardClass, written to the save
// as playerClass and used to index Card::classNames and the expected tables. The order therefore
// has to follow the Card::Class values.
constexpr std::array<std::string_view, 3> kClassFolders = {"Warrior", "Warlock", "Paladin"};

// Checked in both directions: a card with a key missing from this list is an error, and when
// everyRuleKeyUsed is set so is a key that no card carries. The key "false" also exempts its
// effect from the check for negative values.
const std::vector<std::string> kConditions = {
    "false",        "adjudicate",   "smite",         "below30hp",      "atleast1aura",
    "noauras",      "6uniqueauras", "hasHealAura",   "hasAvengerAura", "hasWisdomAura",
    "hasMightAura", "hasHolyAura",  "hasEnergyAura", "overhealed",     "archangelsblessing"};
// Accepted ids for CUSTOM effects, matched exactly, including case. They are checked in both
// directions like the conditions, except that an empty id is let through.
const std::vector<std::string> kCustomIds = {
    "PURGE",        "BURNSINS",         "EVANGELIZE",    "REMOVEAURAS",    "RANDOMAURA",
    "GAINALLAURAS", "PROCALLAURAS",     "DIVINEPURPOSE", "DRAWRANDOMPAIN", "BALANCE",
    "GODSWILL",     "REMOVEALLDEBUFFS", "LOSEMAXHP"};

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Changes only the letters A to Z and leaves other bytes as they are, so the result does not
// depend on a locale. It makes the keyword keys for the status type names.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Builds the field path used in error lines: index 2 with "value" gives effects[2].value.
std::string EffectField(size_t i, std::string_view member) {
    return "effects[" + std::to_string(i) + "]." + std::string(member);
}

struct LoadedCard {
    engine::AssetFile file;
    std::shared_ptr<Card> card;
    int classFolder = -1;  // -1: outside Cards/Classes
};

// A fight in full swing: every source gives a number of its own, none of them 0.
void InstallLiveFight() {
    auto fight = std::make_shared<StubFight>();
    fight->handSize = 5;
    fight->livingArmorUsage = 2;
    fight->depleteCount = 3;
    fight->enemyCount = 2;
    fight->totalUniqueDebuffs = 4;
    fight->numberOfMulticasts = 2;
    fight->turnCount = 4;
    FightView::Install(fight);
    auto player = std::make_shared<StubPlayer>();
    player->power = 3;
    player->armor = 12;
    player->debuffCount = 2;
    player->health = 48;
    player->maxHealth = 75;
    player->fullyBlockedAttackCount = 2;
    // Gives 6 to 12 depending on the status type, so no status reads as 0 and neighbouring types
    // differ: type number 9 gives 6 + 2 = 8.
    player->statusStacks = [](BuffDebuffType type) { return 6 + static_cast<int>(type) % 7; };
    player->auraStacks = 9;
    player->uniqueAuraCount = 3;
    PlayerView::Install(player);
}

// Every InstallLiveFight needs this call after it, or the stub numbers would stay in force for
// whatever reads the views next.
void RemoveLiveFight() {
    FightView::Install(nullptr);
    PlayerView::Install(nullptr);
}

// What is wrong with a value text, if anything: only numbers, the four operators, one bracket
// group and known placeholders are read, and a live number may be 0, so it never divides.
std::optional<std::string> ValueProblem(std::string text) {
    // Spaces are removed first, so the scans below can treat neighbouring characters as
    // neighbouring symbols.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // Each placeholder shrinks to a single letter, so the later searches for brackets and
    // operators cannot stumble over characters inside its name. A text such as 5 + {placeholder} /
    // 2 becomes 5+P/2.
    std::string shape;  // placeholders as 'P'
    // The loop has no step of its own: the placeholder branch jumps past the closing brace and the
    // other branch advances by one character.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i);
            if (close == std::string::npos) return "has a '{' that is never closed";
            const std::string token = text.substr(i, close - i + 1);
            if (!ValueExpression::IsPlaceholder(token)) return "reads " + token + ", which is no placeholder";
            shape += 'P';
            i = close + 1;
            continue;
        }
        if (std::string_view("0123456789+-*/()").find(text[i]) == std::string_view::npos)
            return "holds '" + std::string(1, text[i]) + "', which no value expression reads";
        shape += text[i++];
    }
    if (std::count(shape.begin(), shape.end(), '(') != std::count(shape.begin(), shape.end(), ')'))
        return "has unbalanced brackets";
    const size_t open = shape.find('(');
    if (open != std::string::npos) {
        // Takes what lies between the first '(' and the last ')'. For (1+2)*(3+4) that is
        // 1+2)*(3+4, where a ')' comes before the next '(', so there are two groups. Nested
        // brackets such as ((1+2)*3) leave (1+2)*3, where the '(' comes first, and pass.
        const std::string inner = shape.substr(open + 1, shape.rfind(')') - open - 1);
        const size_t innerClose = inner.find(')');
        if (innerClose != std::string::npos && innerClose < inner.find('('))
            return "has two bracket groups; only the first '(' with the last ')' is read";
    }
    // Looks at each divisor in turn: a bracket group up to its ')', or else everything up to the
    // next operator. P/2 passes, while 12/P and 8/(1+P) are reported.
    for (size_t slash = shape.find('/'); slash != std::string::npos; slash = shape.find('/', slash + 1)) {
        size_t end = slash + 1;
        if (end < shape.size() && shape[end] == '(') {
            end = shape.find(')', end);
        } else {
            while (end < shape.size() && std::string_view("+-*/").find(shape[end]) == std::string_view::npos)
                ++end;
        }
        // The length also takes in the character at end, which is an operator or a bracket and
        // never 'P', so it cannot cause a false report.
        if (shape.substr(slash + 1, end - slash).find('P') != std::string::npos)
            return "divides by a live number, which can be 0";
    }
    return std::nullopt;
}

// The text a card widget shows: value and repeat tokens filled in, then the keyword lines the
// game appends.
std::string ShownDescription(const Card& card, const std::string& description,
                             std::vector<std::string>& problems) {
    // Problems are added to the caller's list and the scan goes on, so one description can report
    // several. Only an unclosed '{' stops it, because the end of that token is unknown.
    std::string shown;
    for (size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        if (c == '}') {
            problems.push_back("has a '}' without its '{'");
            continue;
        }
        if (c != '{') {
            shown += c;
            continue;
        }
        const size_t close = description.find('}', i);
        if (close == std::string::npos) {
            problems.push_back("has a '{' that is never closed");
            break;
        }
        const std::string token = description.substr(i + 1, close - i - 1);
        // Moved before the checks, so a rejected token is skipped whole. The loop's own step then
        // passes the closing brace, which would otherwise be reported as a stray one.
        i = close;
        const bool isRepeat = token.size() == 2 && token[0] == 'r';
        // The letter 'x' stands for no digit and falls into the error below. {0} shows a value and
        // {r0} a repeat count, while {10} is refused because an index has one digit.
        const char digit = isRepeat ? token[1] : token.size() == 1 ? token[0] : 'x';
        if (digit < '0' || digit > '9') {
            problems.push_back("holds {" + token + "}, which is neither {N} nor {rN}");
            continue;
        }
        const auto index = static_cast<size_t>(digit - '0');
        if (index >= card.effects.size()) {
            problems.push_back("holds {" + token + "} but the card has " +
                               std::to_string(card.effects.size()) + " effects");
            continue;
        }
        const CardEffect& effect = *card.effects[index];
        // GetValue may read live numbers, so the caller must have the stub fight installed at this
        // point.
        shown += std::to_string(isRepeat ? effect.repeatAmount : effect.GetValue());
    }

    const auto endsWith = [&](std::string_view tail) {
        // The size test comes first because the subtraction is unsigned and would wrap around for
        // a description shorter than the tail.
        return description.size() >= tail.size() &&
               description.compare(description.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (card.fading && endsWith("[Fading]."))
        problems.push_back("repeats the [Fading]. line the game appends");
    // Havoc is excepted here and below: no line is appended for it, so its own text may end with
    // the keyword.
    if (card.deplete && card.name != "Havoc" && endsWith("[Deplete]."))
        problems.push_back("repeats the [Deplete]. line the game appends");
    if (card.multicast > 0 && description.find("[Multicast]") != std::string::npos)
        problems.push_back("repeats the [Multicast] line the game appends");

    // The appended lines carry markup too, so the caller's bracket and keyword checks cover them
    // along with the written text.
    if (card.fading) shown += "\n[Fading].";
    if (card.deplete && card.name != "Havoc") shown += "\n[Deplete].";
    if (card.multicast > 0) shown += "\n[Multicast] " + std::to_string(card.multicast);
    return shown;
}

bool HasEffect(const Card& card, Effect type) {
    return std::any_of(card.effects.begin(), card.effects.end(),
                       [type](const auto& e) { return e->effectType == type; });
}
bool HasArea(const Card& card) {
    return std::any_of(card.effects.begin(), card.effects.end(),
                       [](const auto& e) { return e->targetType == Target::AOE; });
}
// Both parts must match on the same effect: a matching status type on an effect that is not
// BUFFDEBUFF does not count.
bool Applies(const Card& card, BuffDebuffType status) {
    return std::any_of(card.effects.begin(), card.effects.end(), [status](const auto& e) {
        return e->effectType == Effect::BUFFDEBUFF && e->buffDebuffType == status;
    });
}

// What the rules keyed by a card's name need of that card (each returns the problem, or empty).
using NameRule = std::function<std::string(const Card&)>;

// Like the other rule makers, returns a function that keeps its own copy of the argument, since
// the rules live on in a static table long after this call.
NameRule MinEffects(size_t count) {
    return [count](const Card& c) {
        return c.effects.size() >= count ? std::string()
                                         : "needs at least " + std::to_string(count) +
                                               " effects: a rule of this card rewrites them";
    };
}
NameRule Aimed() {
    return [](const Card& c) {
        return c.usage == Card::Usage::TARGETENEMY ? std::string()
                                                   : "needs usage TARGETENEMY: its rule reads the target";
    };
}
NameRule Has(Effect type) {
    return [type](const Card& c) {
        return HasEffect(c, type)
                   ? std::string()
                   : "needs a " + std::string(CardEffect::effectTypeNames[static_cast<size_t>(type)]) +
                         " effect for its rule";
    };
}
NameRule Area() {
    return [](const Card& c) {
        return HasArea(c) ? std::string() : "needs an AOE effect: it is shown as an area card";
    };
}
NameRule ApplyStatus(BuffDebuffType status) {
    return [status](const Card& c) {
        return Applies(c, status)
                   ? std::string()
                   : "needs a BUFFDEBUFF " + std::string(buffDebuffTypeNames.MemberName(status)) + " effect";
    };
}
NameRule OfType(Card::Type type) {
    return [type](const Card& c) {
        return c.type == type ? std::string()
                              : "needs type " + std::string(Card::typeNames[static_cast<size_t>(type)]);
    };
}
NameRule Depletes() {
    return [](const Card& c) { return c.deplete ? std::string() : "needs deplete: the rules count on it"; };
}
// Only the effect at index 0 counts: a card that grants POWER from its second effect fails. The
// empty test comes first, so a card without effects gets the message instead of an invalid read.
NameRule FirstEffectIsSelfPower() {
    return [](const Card& c) {
        const bool ok = !c.effects.empty() && c.effects[0]->targetType == Target::SELF &&
                        c.effects[0]->effectType == Effect::BUFFDEBUFF &&
                        c.effects[0]->buffDebuffType == BuffDebuffType::POWER;
        return ok ? std::string()
                  : "needs a first effect SELF BUFFDEBUFF POWER: its power is taken back at turn end";
    };
}
NameRule FirstEffectIs(Effect type) {
    return [type](const Card& c) {
        return !c.effects.empty() && c.effects[0]->effectType == type
                   ? std::string()
                   : "needs a first effect of type " +
                         std::string(CardEffect::effectTypeNames[static_cast<size_t>(type)]);
    };
}

// A multimap, because one card can need several things: Slug must be aimed and must apply EXPOSED.
// The key is the exact card name, so a renamed card silently loses its rules unless its key
// changes too. A name without an entry has nothing to satisfy here.
const std::multimap<std::string, NameRule>& NameRules() {
    static const std::multimap<std::string, NameRule> rules = {
        {"Focus", FirstEffectIsSelfPower()},
        {"Guard", Has(Effect::ARMOR)},
        {"Slash", OfType(Card::Type::ATTACK)},
        {"Slug", Aimed()},
        {"Slug", ApplyStatus(BuffDebuffType::EXPOSED)},
        {"Cleave", Area()},
        {"Thunderclap", Area()},
        {"Retreat", MinEffects(1)},
        {"Havoc", Depletes()},
        {"Blood Ritual", Depletes()},
        {"Devour", Aimed()},
        {"Delirium", MinEffects(1)},
        {"Premeditate", Aimed()},
        {"Premeditate", Has(Effect::DRAWCARD)},
        {"Unholy Vision", Has(Effect::DRAWCARD)},
        {"Hellfire", Has(Effect::DAMAGE)},
        {"Amplify", Has(Effect::BUFFDEBUFF)},
        {"Contagion", Aimed()},
        {"Contagion", FirstEffectIs(Effect::BUFFDEBUFF)},
        {"Mass Hysteria", Aimed()},
        {"Mass Hysteria", Has(Effect::BUFFDEBUFF)},
        {"Soulquake", Has(Effect::BUFFDEBUFF)},
        {"Agonize", Area()},
        {"Shadowfury", Area()},
        {"Cull the Weak", MinEffects(2)},
        {"Cull the Weak", Aimed()},
        {"Dark Touch", Aimed()},
        {"Finger of Death", MinEffects(1)},
        {"Finger of Death", Aimed()},
        {"Harvest", MinEffects(1)},
        {"Harvest", Aimed()},
        {"Soul Feast", MinEffects(1)},
        {"Soul Feast", Aimed()},
        {"Wither", Aimed()},
        {"Wither", Has(Effect::BUFFDEBUFF)},
        {"Plague", Aimed()},
        {"Reave Soul", MinEffects(2)},
        {"Reave Soul", Has(Effect::BUFFDEBUFF)},
        {"Vile Funnel", MinEffects(2)},
        {"Vile Funnel", Aimed()},
        {"Accelerate", ApplyStatus(BuffDebuffType::ACCELERATE)},
        {"Final Spark", MinEffects(1)},
        {"Divine Flurry", Has(Effect::DAMAGE)},
        {"Ascension", Has(Effect::BUFFDEBUFF)},
        {"Dead Weight", OfType(Card::Type::HANDICAP)},
        {"Pebbles", OfType(Card::Type::HANDICAP)},
    };
    return rules;
}

// Carries the state the passes share: the loaded cards, the sets of keys met, and the errors. The
// lists are never cleared, so an instance is meant for a single Run; a second one would add the
// cards again and report each name as a duplicate. It keeps a reference to the expectations, which
// must outlive it.
class Checker {
public:
    explicit Checker(const CardContentExpectations& expected) : expected(expected) {}

    // LoadCards has to come first, as the other card passes walk its list. CheckEffects must have
    // seen every card before CheckRuleKeysUsed asks for unused keys and before CheckPools reads
    // painDrawers.
    std::vector<std::string> Run() {
        LoadCards();
        CheckNames();
        for (const LoadedCard& loaded : cards) {
            CheckEffects(loaded);
            CheckRecipe(loaded);
            CheckNameRules(loaded);
        }
        CheckRuleKeysUsed();
        CheckDescriptions();
        for (size_t c = 0; c < kClassFolders.size(); ++c) {
            CheckPools(c);
            CheckClassProperties(c);
        }
        return errors;
    }

private:
    void Error(const std::string& file, const std::string& field, const std::string& what) {
        errors.push_back(file + ": field '" + field + "' " + what);
    }
    void Error(const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); }

    // A card that fails to parse, or lies outside the class folders under Cards/Classes, is
    // reported and left out, so the later passes never meet a null card. A card with a wrong type
    // or class is reported but kept, so its other problems still show.
    void LoadCards() {
        for (const engine::AssetFile& file : engine::Resources::List("Cards")) {
            LoadedCard loaded{file, nullptr, -1};
            try {
                loaded.card = Card::LoadAsset(file);
            } catch (const engine::ContentError& e) {
                errors.push_back(e.what());
                continue;
            }
            const std::string classes = "Cards/Classes/";
            if (file.path.starts_with(classes)) {
                // Cuts out the folder after the prefix: in Cards/Classes/Warlock/ the prefix is 14
                // characters long and the next slash is at 21, so 7 characters, Warlock, remain.
                const std::string folder =
                    file.path.substr(classes.size(), file.path.find('/', classes.size()) - classes.size());
                const auto it = std::find(kClassFolders.begin(), kClassFolders.end(), folder);
                // The second test catches a file lying directly in Cards/Classes. It has no
                // further slash, so the text cut out above is a file name and not a folder.
                if (it == kClassFolders.end() || file.path.find('/', classes.size()) == std::string::npos) {
                    Error(file.filePath, "lies outside the three class folders of Cards/Classes");
                    continue;
                }
                loaded.classFolder = static_cast<int>(it - kClassFolders.begin());
                const Card& card = *loaded.card;
                if (card.type == Card::Type::HANDICAP)
                    Error(file.filePath, "type",
                          "is HANDICAP; handicap cards stay out of Cards/Classes, or they would be offered");
                // Folder and field must agree, because other passes group cards by folder while
                // the card's own rules read cardClass.
                if (static_cast<int>(card.cardClass) != loaded.classFolder)
                    Error(file.filePath, "cardClass",
                          "is " + std::string(Card::classNames[static_cast<size_t>(card.cardClass)]) +
                              " but the card lies in the " + std::string(folder) + " folder");
            } else if (loaded.card->type != Card::Type::HANDICAP) {
                Error(file.filePath, "type",
                      "is not HANDICAP; only handicap cards live outside Cards/Classes");
            }
            cards.push_back(std::move(loaded));
        }
    }

    void CheckNames() {
        std::map<std::string, std::string> firstFile;
        for (const LoadedCard& loaded : cards) {
            // try_emplace keeps the first file for a name, so a third copy is also reported
            // against the first and not against the second.
            const auto [it, fresh] = firstFile.try_emplace(loaded.card->name, loaded.file.filePath);
            if (!fresh)
                Error(loaded.file.filePath, "name",
                      "\"" + loaded.card->name + "\" is also the name of " + it->second);
        }
        // Compares each class in both directions: a card that is not in the expected table, then a
        // table entry without a card. A misspelt name therefore gives two errors, one from each
        // side.
        for (size_t c = 0; c < kClassFolders.size(); ++c) {
            const std::vector<std::string>& table = expected.classCards[c];
            std::set<std::string> present;
            for (const LoadedCard& loaded : cards) {
                if (loaded.classFolder != static_cast<int>(c)) continue;
                present.insert(loaded.card->name);
                if (!Contains(table, loaded.card->name))
                    Error(loaded.file.filePath, "name",
                          "\"" + loaded.card->name + "\" is not one of the " + std::string(kClassFolders[c]) +
                              " grid's names");
            }
            for (size_t place = 0; place < table.size(); ++place)
                if (!present.contains(table[place]))
                    Error("Cards/Classes/" + std::string(kClassFolders[c]),
                          "has no card \"" + table[place] + "\" (grid place " + std::to_string(place) + ")");
        }
        // Checked one way only: each expected handicap card must exist, but additional ones are
        // not reported.
        for (const std::string& name : expected.handicapCards)
            if (std::none_of(cards.begin(), cards.end(),
                             [&](const LoadedCard& l) { return l.classFolder < 0 && l.card->name == name; }))
                Error("Cards/Handicap", "has no handicap card \"" + name + "\"");
    }

    // Judges only how the text is written. What it comes to in a fight is checked separately in
    // CheckEffects.
    void CheckValue(const std::string& file, const std::string& field, const std::string& text) {
        if (const auto problem = ValueProblem(text)) Error(file, field, "\"" + text + "\" " + *problem);
    }

    void CheckEffects(const LoadedCard& loaded) {
        const Card& card = *loaded.card;
        const std::string& file = loaded.file.filePath;
        InstallLiveFight();
        for (size_t i = 0; i < card.effects.size(); ++i) {
            const CardEffect& e = *card.effects[i];
            CheckValue(file, EffectField(i, "value"), e.value);
            // Only these amounts must not be negative. A BUFFDEBUFF value is left out, so a status
            // may be applied with a value below 0.
            const bool counts = e.effectType == Effect::DAMAGE || e.effectType == Effect::HEAL ||
                                e.effectType == Effect::ARMOR || e.effectType == Effect::DRAWCARD ||
                                e.effectType == Effect::GAINENERGY;
            // An effect under the condition "false" is not applied, so its value may go below 0.
            // The form of its text is still checked above.
            const bool neverApplies = e.hasCondition && e.condition == "false";
            if (counts && !neverApplies && e.GetValue() < 0)
                Error(file, EffectField(i, "value"),
                      "\"" + e.value + "\" gives " + std::to_string(e.GetValue()) + " in a fight");
            if (e.repeatAmount < 0) Error(file, EffectField(i, "repeatAmount"), "is below 0");

            if (e.hasCondition) {
                // An unknown key is noted too, which does no harm: CheckRuleKeysUsed looks up only
                // the keys of the known list.
                usedConditions.insert(e.condition);
                if (!Contains(kConditions, e.condition))
                    Error(file, EffectField(i, "condition"), "\"" + e.condition + "\" is no condition key");
            } else if (!e.condition.empty()) {
                Error(file, EffectField(i, "condition"),
                      "is set but hasCondition is false, so it is never tested");
            }
            if (e.effectType == Effect::CUSTOM) {
                usedCustomIds.insert(e.customId);
                // An effect without an id runs no rule: content uses one to show a live number.
                if (!e.customId.empty() && !Contains(kCustomIds, e.customId))
                    Error(file, EffectField(i, "customId"), "\"" + e.customId + "\" is no custom id");
                // These two ids act on the effect after them, so they cannot stand last: in a card
                // with 3 effects, index 2 is refused.
                if ((e.customId == "PURGE" || e.customId == "BURNSINS") && i + 1 >= card.effects.size())
                    Error(file, EffectField(i, "customId"),
                          e.customId + " rewrites the next effect, and there is none");
                if (e.customId == "EVANGELIZE" && card.usage != Card::Usage::TARGETENEMY)
                    Error(file, "usage", "is not TARGETENEMY; EVANGELIZE acts on the picked enemy");
                // Notes the class so that CheckPools later asks for at least one card this effect
                // can draw. Cards outside the class folders have no pool and are not noted.
                if (e.customId == "DRAWRANDOMPAIN" && loaded.classFolder >= 0)
                    painDrawers.insert(static_cast<size_t>(loaded.classFolder));
            } else if (!e.customId.empty()) {
                Error(file, EffectField(i, "customId"), "is set on an effect that is not CUSTOM");
            }
        }
        // The upgraded text is checked only when the recipe uses it, so a leftover text behind a
        // cleared flag is not reported.
        if (card.upgradeValue) CheckValue(file, "upgradedValue", card.upgradedValue);
        RemoveLiveFight();
    }

    void CheckRecipe(const LoadedCard& loaded) {
        const Card& card = *loaded.card;
        const std::string& file = loaded.file.filePath;
        const bool warlock = card.cardClass == Card::Class::WARLOCK;
        if (!warlock && card.multicast > 0)
            Error(file, "multicast",
                  "is set on a card outside the warlock's; only the warlock gets soul shards");
        if (!warlock && card.upgradeMulticast && card.newMulticast > 0)
            Error(file, "newMulticast",
                  "is set on a card outside the warlock's; only the warlock gets soul shards");
        if (Contains(expected.lockedCards, card.name) && (card.isUnlocked || card.isStartingCard))
            Error(file, "isUnlocked", "must be false: the card is a level-up reward");
        if (card.isStartingCard && loaded.classFolder < 0)
            Error(file, "isStartingCard", "is set on a card outside the class folders");
        // Cards outside the class folders are done here: the demand for an upgrade below applies
        // to class cards alone.
        if (loaded.classFolder < 0) return;

        if (!card.upgradeValue && !card.upgradeRepeatAmount && !card.upgradeManaCost &&
            !card.upgradeMulticast) {
            Error(file, "upgradeValue",
                  "and the other upgrade flags are all false: every class card has an upgrade");
            // With no upgrade flag set there is nothing to compare, and going on would report the
            // same gap a second time.
            return;
        }
        // The upgrade is applied to a copy, because the loaded card is the baseline for the
        // comparison and is read again by later passes.
        const std::shared_ptr<Card> upgraded = card.Copy();
        upgraded->Upgrade();
        InstallLiveFight();
        // Compares results and not texts: replacing 2+4 with 6 counts as no change. Cost and
        // multicast are plain fields, while effect values need the stub fight, whose nonzero
        // numbers let a change in a live factor show up.
        bool changed = upgraded->energyCost != card.energyCost || upgraded->multicast != card.multicast;
        for (size_t i = 0; i < card.effects.size(); ++i)
            changed = changed || upgraded->effects[i]->GetValue() != card.effects[i]->GetValue() ||
                      upgraded->effects[i]->repeatAmount != card.effects[i]->repeatAmount;
        RemoveLiveFight();
        if (!changed)
            Error(file, "upgradeEffectIndex", "the upgrade recipe changes nothing the player would see");
    }

    void CheckNameRules(const LoadedCard& loaded) {
        // Runs every rule under the name without stopping at the first failure, so one card can
        // produce several lines.
        const auto [first, last] = NameRules().equal_range(loaded.card->name);
        for (auto it = first; it != last; ++it)
            if (const std::string problem = it->second(*loaded.card); !problem.empty())
                Error(loaded.file.filePath, "effects", problem);
    }

    void CheckRuleKeysUsed() {
        // Without this flag unused keys are accepted, so a set of cards that covers only some of
        // the rules can still pass.
        if (!expected.everyRuleKeyUsed) return;
        for (const std::string& key : kConditions)
            if (!usedConditions.contains(key))
                Error("Cards/Classes", "no card carries the condition \"" + key + "\"");
        for (const std::string& id : kCustomIds)
            if (!usedCustomIds.contains(id))
                Error("Cards/Classes", "no card carries the custom id \"" + id + "\"");
    }

    void CheckDescriptions() {
        const auto file = engine::Resources::Find("Languages/english", ".json");
        // A missing or unreadable file ends this pass with one error, instead of one for every
        // card.
        if (!file) {
            Error("Languages/english.json", "is missing");
            return;
        }
        LanguageData english;
        try {
            english = LanguageData::Parse(file->ReadText(), file->filePath);
        } catch (const engine::ContentError& e) {
            errors.push_back(e.what());
            return;
        }

        // Used for its keyword table and its text conversion. The card texts themselves come from
        // the separately parsed data above.
        LanguageManager& language =
            *engine::GameObject::Create("ContentCheckLanguage")->AddComponent<LanguageManager>();
        // The fixtures install no content seams, so this language writes into no loaded definition.
        try {
            language.InitializeLanguage("english");
        } catch (const engine::ContentError& e) {
            errors.push_back(e.what());
        }
        // Status names are keywords of their own once the status templates are localised.
        for (const std::string_view type : buffDebuffTypeNames) {
            const std::string key = Lower(std::string(type));
            // An entry the language file already defines wins; the status names only fill the
            // gaps.
            if (language.keywordTitles.contains(key)) continue;
            const auto entry = english.buffDebuffs.find(std::string(type));
            // Falls back to the type's own name when the file has no entry, so a missing status
            // text is not reported here as an unknown keyword on every card that mentions it.
            language.keywordTitles[key] =
                entry != english.buffDebuffs.end() ? entry->second.name : std::string(type);
            language.keywordColors[key] = language.buffColor;
        }

        for (const LoadedCard& loaded : cards) {
            const std::string field = "Cards." + loaded.card->name;
            const auto entry = english.cards.find(loaded.card->name);
            if (entry == english.cards.end()) {
                Error(file->filePath, field, "is missing: every card has an English name and description");
                continue;
            }
            if (entry->second.name.empty()) Error(file->filePath, field + ".name", "is empty");
            if (entry->second.description.empty()) Error(file->filePath, field + ".description", "is empty");

            std::vector<std::string> problems;
            // Filling in the tokens evaluates effect values, so the stub fight has to be in place
            // for this one call.
            InstallLiveFight();
            const std::string shown = ShownDescription(*loaded.card, entry->second.description, problems);
            RemoveLiveFight();
            // Counted on the finished text, so the appended keyword lines are included along with
            // the written description.
            if (std::count(shown.begin(), shown.end(), '[') != std::count(shown.begin(), shown.end(), ']'))
                problems.push_back("has unbalanced [ ] markup");
            for (const std::string& keyword : LanguageManager::GetKeywords(shown))
                if (!language.keywordTitles.contains(keyword))
                    problems.push_back("marks [" + keyword +
                                       "], which is neither a Keywords entry nor a status");
            // Conversion is tried only on a text without earlier problems, so that one flaw is not
            // reported twice under different words. Here every standard exception is caught, not
            // just content errors, and becomes a line of its own.
            if (problems.empty()) {
                try {
                    language.GetTextFromString(shown);
                } catch (const std::exception& e) {
                    problems.push_back(std::string("does not convert: ") + e.what());
                }
            }
            for (const std::string& problem : problems)
                Error(file->filePath, field + ".description", problem);
        }
    }

    // Rebuilds the game's static card lists from the loaded assets and counts what the game's own
    // filters would offer to class c. All the lists are cleared first, because this runs once per
    // class and the records of the previous round would otherwise be counted again. The rebuilt
    // lists stay in place afterwards.
    void CheckPools(size_t c) {
        Deck::cardsDictionary.clear();
        Deck::classCards.clear();
        Deck::cardDataList.clear();
        Deck::cardDataDictionary.clear();
        Deck::baseLibrary.clear();
        for (const LoadedCard& loaded : cards) {
            // Handicap cards stay out of the lists, and of two cards with the same name only the
            // first gets in, since the dictionaries are keyed by name.
            if (loaded.classFolder < 0 || Deck::cardsDictionary.contains(loaded.card->name)) continue;
            Deck::cardsDictionary[loaded.card->name] = loaded.card;
            Deck::classCards.push_back(loaded.card);
            auto record = std::make_shared<CardData>(loaded.card->name, true);
            // List and dictionary share one record, so a change made through either is seen
            // through the other.
            Deck::cardDataList.push_back(record);
            Deck::cardDataDictionary[loaded.card->name] = record;
        }
        // Set before GetOwnedCards is asked, since the counts below are reported for this class.
        SaveLoadManager::instance->gameData.playerClass = static_cast<int>(c);
        const std::vector<Deck::CardDataRef> owned = Deck::GetOwnedCards();
        const auto count = [&](bool (*filter)(const CardData&)) {
            return static_cast<int>(
                std::count_if(owned.begin(), owned.end(), [&](const auto& d) { return filter(*d); }));
        };
        const std::string where = "Cards/Classes/" + std::string(kClassFolders[c]);
        // Reports a shortage only; a larger pool is fine. With 4 RARE cards and a minimum of 6 the
        // line reads: offers 4 RARE cards; the offers need at least 6.
        const auto need = [&](const char* pool, int have, int least) {
            if (have < least)
                Error(where, "offers " + std::to_string(have) + " " + pool +
                                 " cards; the offers need at least " + std::to_string(least));
        };
        need("COMMON", count(Deck::IsCommon), expected.minCommon);
        need("RARE", count(Deck::IsRare), expected.minRare);
        need("EPIC", count(Deck::IsEpic), expected.minEpic);
        need("ATTACK", count(Deck::IsAttack), 1);
        need("ABILITY", count(Deck::IsAbility), 1);
        need("PASSIVE", count(Deck::IsPassive), 1);
        need("deplete (other than Blood Ritual)", count(Deck::IsDeplete), 1);
        // Asked only of classes in which some card carries DRAWRANDOMPAIN; for the others an empty
        // pool of this kind is no problem.
        if (painDrawers.contains(c))
            need("MULTICAST_ARMOR_PAIN (drawn by DRAWRANDOMPAIN)", count(Deck::IsPain), 1);
    }

    // Compares a class's starting values and starting deck with the expected ones. Loading can
    // fail by a thrown content error or by a null result, and either ends the check for this
    // class, as nothing remains to be compared.
    void CheckClassProperties(size_t c) {
        const std::string path = "ClassProperties/" + std::string(Card::classNames[c]);
        std::shared_ptr<ClassProperties> props;
        try {
            props = engine::Resources::Load<ClassProperties>(path);
        } catch (const engine::ContentError& e) {
            errors.push_back(e.what());
            return;
        }
        if (!props) {
            Error(path + ".json", "is missing");
            return;
        }
        // The result of Find is used without a test because the load just above has already
        // succeeded for the same path.
        const std::string file = engine::Resources::Find(path, ".json")->filePath;
        if (props->startingEnergy != 3)
            Error(file, "startingEnergy", "is " + std::to_string(props->startingEnergy) + ", not 3");
        if (props->baseDrawCount != 5)
            Error(file, "baseDrawCount", "is " + std::to_string(props->baseDrawCount) + ", not 5");
        // Both bounds are allowed, so 70 and 80 pass while 69 and 81 are reported. The gold range
        // below works the same way with 80 and 120.
        if (props->startingHP < 70 || props->startingHP > 80)
            Error(file, "startingHP", "is " + std::to_string(props->startingHP) + ", outside 70 to 80");
        if (props->startingGold < 80 || props->startingGold > 120)
            Error(file, "startingGold", "is " + std::to_string(props->startingGold) + ", far from 99");
        // Counts entries and not distinct names, so several copies of one card each count towards
        // the deck size.
        if (static_cast<int>(props->startingCards.size()) != expected.startingDeckSize)
            Error(file, "startingCards",
                  "holds " + std::to_string(props->startingCards.size()) + " cards, not " +
                      std::to_string(expected.startingDeckSize));
        for (const std::string& name : props->startingCards) {
            // The folder must match as well as the name, so a card of the same name in another
            // class does not satisfy the list.
            const auto it = std::find_if(cards.begin(), cards.end(), [&](const LoadedCard& l) {
                return l.classFolder == static_cast<int>(c) && l.card->name == name;
            });
            if (it == cards.end())
                Error(file, "startingCards",
                      "names \"" + name + "\", which is no " + std::string(kClassFolders[c]) + " card");
            else if (!it->card->isStartingCard)
                Error(it->file.filePath, "isStartingCard", "is false, but " + path + " starts with the card");
        }
        // The reverse of the loop above: a card flagged as a starting card has to appear in the
        // list. Together the two keep the flag and the list in step.
        for (const LoadedCard& loaded : cards)
            if (loaded.classFolder == static_cast<int>(c) && loaded.card->isStartingCard &&
                !Contains(props->startingCards, loaded.card->name))
                Error(loaded.file.filePath, "isStartingCard",
                      "is true, but " + path + " does not start with the card");
    }

    const CardContentExpectations& expected;
    std::vector<LoadedCard> cards;
    std::set<std::string> usedConditions;
    std::set<std::string> usedCustomIds;
    // Class indexes filled by CheckEffects and read by CheckPools.
    std::set<size_t> painDrawers;
    std::vector<std::string> errors;
};

}  // namespace

// An empty result means the content passed. Otherwise each entry is one problem, led by the file
// or folder it concerns, in the order the passes found them.
std::vector<std::string> CheckCardContent(const CardContentExpectations& expected) {
    return Checker(expected).Run();
}

}  // namespace mb::test
