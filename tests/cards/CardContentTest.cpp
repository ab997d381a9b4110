/*
 * Runs the card content check over two folders and tests the check itself. GameContent describes
 * the full game and FixtureContent a small test folder; each fills a CardContentExpectations that
 * CheckCardContent compares with the content folder in use. The first two tests demand an empty
 * error list. The third starts from the fixture folder that the second shows to be free of errors,
 * changes one file per case and looks for the message that change must cause. The folder has to be
 * in place before the check runs, and the deck state the check leaves behind is cleared between
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardContentRules.hpp"
#include "DeckFixture.hpp"

namespace mb {
namespace {

// Puts a line break and two spaces before each message, so the list starts on its own line after
// whatever text precedes it. {"a", "b"} becomes "\n  a\n  b", and an empty list gives an empty
// string.
std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors)
        text += "\n  " + error;
    return text;
}

// The class grids in place order, and the level-up rewards, which start locked.
test::CardContentExpectations GameContent() {
    // Starts from the header's defaults. The fields not set below keep them: startingDeckSize
    // stays 10 and everyRuleKeyUsed stays true, so the full game must also use every condition key
    // and custom id.
    test::CardContentExpectations expected;
    // The outer braces are for std::array and the inner ones for the array it wraps. The three
    // lists must stay in the order WARRIOR, WARLOCK, PALADIN, because nothing else here says which
    // class a list belongs to. A name's position is its grid place, counted from 0: "Brainstorm"
    // is 0 and "Slash" is 17. Each list holds 65 names, so places run from 0 to 64, and inserting
    // a name shifts the place of all that follow it in that list.
    expected.classCards = {{
        {"Brainstorm",     "Bulk Up",
         "Convert",        "Diamond Body",
         "Focus",          "Guard",
         "Preparation",    "Tactics",
         "Bound",          "Cleave",
         "Double Strike",  "Effortless Blow",
         "Lifebreak",      "Pillage",
         "Revenge",        "Riposte",
         "Shiv",           "Slash",
         "Slug",           "Cautious",
         "Overthinker",    "Pay With Blood",
         "Recuperate",     "Recycle",
         "Scrapper",       "Turtle Stance",
         "Blood Pact",     "Desperate Defense",
         "Ethereal Armor", "Exploit Weakness",
         "Hell Blade",     "Hellscream",
         "Living Armor",   "Rack",
         "Remember",       "Retreat",
         "Suit Up",        "Tower Shield",
         "Batter",         "Boomerang",
         "Channel Pain",   "Decimate",
         "Enfeeble",       "Finisher",
         "Salvage",        "Shield Bash",
         "Thunderclap",    "Berserker Rage",
         "Demonic Growth", "Last Dab",
         "Pacifism",       "Pile-up",
         "Quantum",        "Recklessness",
         "Blood Ritual",   "Double Up",
         "Safeguard",      "Unleash",
         "Devour",         "Drain",
         "Havoc",          "Heavy Strike",
         "Filter",         "Hoarder",
         "Troll Blood"},
        {"Blight",        "Cripple",        "Delirium",        "Diabolic Vision", "Hinder",
         "Infest",        "Premeditate",    "Soul Conversion", "Unholy Vision",   "Hellfire",
         "Magic Missile", "Malice",         "Mind Rake",       "Nausea",          "Soul Spike",
         "Soul Steal",    "Wicked Strike",  "Chaos Orb",       "Contaminate",     "Dark Pact",
         "Essence Drain", "Mind Salvage",   "Rapid Decay",     "Shadow Shield",   "Spellbind",
         "Amplify",       "Calamity",       "Catalyst",        "Contagion",       "Dark Bargain",
         "Dark Inquiry",  "Dread",          "Last Resort",     "Mass Hysteria",   "Outbreak",
         "Shadow Blast",  "Siphon Life",    "Soulquake",       "Soulwell",        "Weaken",
         "Agonize",       "Cull the Weak",  "Dark Touch",      "Echoing Blast",   "Finger of Death",
         "Harvest",       "Mind Blast",     "Shadowfury",      "Soulblast",       "Tainted Touch",
         "Void Strike",   "Deadly Coating", "Demonic Vigor",   "Noxious Salvage", "Recharge",
         "Shadow Form",   "Wailing Death",  "Accelerate",      "Soul Feast",      "Wither",
         "Plague",        "Reave Soul",     "Vile Funnel",     "Aftershock",      "Restless"},
        {"Balance",
         "Invoke",
         "Word of Glory",
         "Beacon",
         "Holy Prism",
         "Inspiration",
         "Concentrate",
         "Heal",
         "Renew",
         "Commiserate",
         "Delay",
         "Embrace Pain",
         "Self Flagellation",
         "Holy Shock",
         "Judge",
         "Smite",
         "Blade of Justice",
         "Bright Flame",
         "Light's Hammer",
         "Zeal",
         "Adjudicate",
         "Sinful Gaze",
         "Offering",
         "Zealotry",
         "Bestow Faith",
         "Luminescence",
         "Inner Sanctum",
         "True Path",
         "No Pain, No Gain",
         "Remorse",
         "Evangelize",
         "Pledge",
         "Ascension",
         "Divine Purpose",
         "Grace",
         "Cleanse",
         "Dawn of Hope",
         "Martyr's Light",
         "Endure",
         "Fanaticism",
         "Bouncing Light",
         "Divine Storm",
         "Final Spark",
         "Angelic Edict",
         "Verdict",
         "Consecration",
         "Divine Flurry",
         "Reckoning",
         "Avenging Blow",
         "Confess",
         "Devotion",
         "Art of War",
         "Retaliate",
         "Inner Mirror",
         "God's Will",
         "Daybreak",
         "Hand of God",
         "Righteous Strike",
         "Purge",
         "Burn Sins",
         "Bless",
         "Glorify",
         "Divine Intervention",
         "Preservation",
         "Revitalize"},
    }};
    expected.handicapCards = {"Dead Weight", "Pebbles"};
    // One flat list for all three classes: 14 Warrior names, then 15 Warlock and 15 Paladin names.
    // Each name also stands in its class grid above, so renaming a card means changing both places
    // with the same spelling.
    expected.lockedCards = {
        "Berserker Rage", "Thunderclap",         "Recklessness",  "Suit Up",       "Overthinker",
        "Drain",          "Blood Pact",          "Recycle",       "Channel Pain",  "Exploit Weakness",
        "Demonic Growth", "Heavy Strike",        "Double Up",     "Troll Blood",   "Agonize",
        "Contaminate",    "Dark Touch",          "Echoing Blast", "Chaos Orb",     "Catalyst",
        "Wither",         "Mind Salvage",        "Soulwell",      "Last Resort",   "Dark Pact",
        "Harvest",        "Soul Feast",          "Aftershock",    "Vile Funnel",   "Divine Purpose",
        "Final Spark",    "Martyr's Light",      "Inner Mirror",  "Angelic Edict", "Evangelize",
        "Retaliate",      "Fanaticism",          "Grace",         "Glorify",       "Purge",
        "Avenging Blow",  "Divine Intervention", "God's Will",    "Bless"};
    // Each offer blocks its cards until the next won fight or shop.
    expected.minCommon = 10;
    // The minimum applies to each class on its own, so a surplus of rare cards in one class cannot
    // make up for a shortage in another.
    expected.minRare = 8;
    expected.minEpic = 6;
    return expected;
}

// Expectations for the small folder that TempContent provides. The rarity minimums stay at their
// default of 1, so a class fails as soon as it offers no card of a rarity. The broken-rule cases
// rely on this: rewriting "Berserker Rage" from EPIC to RARE is enough to get "offers 0 EPIC
// cards" for the Warrior.
test::CardContentExpectations FixtureContent() {
    test::CardContentExpectations expected;
    // Same class order and place counting as in GameContent. "Slash" stands first in the Warrior
    // list, which is why the case that removes its file expects "(grid place 0)" in the message.
    // Reordering these names changes the messages the cases look for.
    expected.classCards = {{{"Slash", "Guard", "Havoc", "Pillage", "Focus", "Berserker Rage"},
                            {"Blight", "Cripple", "Soul Spike", "Shadow Form", "Contagion"},
                            {"Heal", "Judge", "Smite", "Devotion", "Embrace Pain", "Purge"}}};
    expected.handicapCards = {"Dead Weight", "Pebbles"};
    expected.lockedCards = {"Berserker Rage", "Purge"};
    // These lists name only 17 class cards, so they are not required to carry every condition key
    // and custom id between them.
    expected.everyRuleKeyUsed = false;
    return expected;
}

// Adds nothing to DeckFixture; it gives the tests their suite name and the running engine that
// CheckCardContent needs. GoogleTest builds a new fixture object for each test, but not for each
// pass of a loop inside a test.
class CardContentTest : public test::DeckFixture {};

TEST_F(CardContentTest, EveryCardOfTheGameKeepsTheContentRules) {
    // Must come before the check, which reads whichever content folder is in use at the time of
    // the call.
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    const std::vector<std::string> errors = test::CheckCardContent(GameContent());
    // The count and the joined list are printed only on failure. Because the check returns all its
    // messages together, one run shows each broken rule it found and not just the first.
    EXPECT_TRUE(errors.empty()) << errors.size() << " content errors:" << Joined(errors);
}

TEST_F(CardContentTest, TheFixtureContentKeepsEveryRule) {
    // This test never calls SetContentDir, so it depends on this object for the folder to check.
    // It looks unused but has to stay alive until CheckCardContent has returned.
    const test::TempContent content;
    const std::vector<std::string> errors = test::CheckCardContent(FixtureContent());
    // This is the baseline for the next test: with no errors in the unchanged folder, a message
    // reported there can be put down to the single file that case changed.
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// Table-driven: each entry changes one file of a fresh fixture folder and names a message that
// must appear. To cover a new rule, add an entry that breaks it. If the fixture content changes,
// entries that rewrite the same card may need to follow.
TEST_F(CardContentTest, EachBrokenRuleIsReportedWithItsFileAndField) {
    struct Case {
        const char* file;  // written, or removed when `text` is null
        const char* text;
        // Part of a message, not the whole of it. Some entries start at the file name, others at
        // "field", and the duplicate-name entry stops after "is also the name of", before the
        // other card is named.
        const char* message;
    };
    // Only the first entry spells out Case; the list's type is deduced from it, since the bare
    // braces of the others give nothing to deduce from. The JSON uses the raw string delimiter j
    // because a value such as "(1+2)*(3+4)" contains a bracket followed by a quote, which would
    // end a plain raw string early. In raw text, \n stays two characters and becomes a line break
    // only when the JSON is parsed.
    for (
        const Case& c : {
            // Entries try to break one rule while keeping nearby ones. The Warlock list with
            // "Slash" still names ten cards, so its size is right, whereas the Paladin list with
            // only "Heal" tests the size. Numbers in messages follow from the entry: "0-{TURN}"
            // gives -4 because the check works it out with a turn of 4, and {2} fails on a card
            // with 2 effects because their places are 0 and 1.
            Case{"Cards/Classes/Warrior/Slash.json", nullptr, "has no card \"Slash\" (grid place 0)"},
            {"Cards/Classes/Warrior/Shiv.json",
             R"j({"name": "Shiv", "energyCost": 2, "upgradeManaCost": true, "upgradedManaCost": 1})j",
             "Shiv.json: field 'name' \"Shiv\" is not one of the Warrior grid's names"},
            {"Cards/Classes/Warlock/Slash.json", R"j({"cardClass": "WARLOCK", "name": "Slash"})j",
             "Slash.json: field 'name' \"Slash\" is also the name of"},
            {"Cards/Classes/Warrior/Guard.json",
             R"j({"cardClass": "WARLOCK", "name": "Guard", "isStartingCard": true,
                   "effects": [{"effectType": "ARMOR", "value": "5"}], "upgradeValue": true, "upgradedValue": "8"})j",
             "Guard.json: field 'cardClass' is WARLOCK but the card lies in the Warrior folder"},
            {"Cards/Classes/Warrior/Pebbles.json", R"j({"type": "HANDICAP", "name": "Pebbles"})j",
             "Pebbles.json: field 'type' is HANDICAP; handicap cards stay out of Cards/Classes"},
            {"Cards/Handicap/Dead Weight.json", nullptr,
             "Cards/Handicap: has no handicap card \"Dead Weight\""},
            {"Cards/Handicap/Slash.json", R"j({"name": "Slash"})j",
             "Handicap/Slash.json: field 'type' is not HANDICAP"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"value": "{ARMOUR}+2"}],
                   "upgradeValue": true, "upgradedValue": "9"})j",
             "Pillage.json: field 'effects[0].value' \"{ARMOUR}+2\" reads {ARMOUR}, which is no placeholder"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"value": "8"}],
                   "upgradeValue": true, "upgradedValue": "8/{ENEMYCOUNT}"})j",
             "Pillage.json: field 'upgradedValue' \"8/{ENEMYCOUNT}\" divides by a live number"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"value": "(1+2)*(3+4)"}],
                   "energyCost": 1, "upgradeManaCost": true, "upgradedManaCost": 0})j",
             "field 'effects[0].value' \"(1+2)*(3+4)\" has two bracket groups"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"effectType": "HEAL", "value": "0-{TURN}"}],
                   "energyCost": 1, "upgradeManaCost": true, "upgradedManaCost": 0})j",
             "field 'effects[0].value' \"0-{TURN}\" gives -4 in a fight"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"value": "8"}], "energyCost": 1})j",
             "Pillage.json: field 'upgradeValue' and the other upgrade flags are all false"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "effects": [{"value": "8"}],
                   "upgradeValue": true, "upgradedValue": "8"})j",
             "the upgrade recipe changes nothing"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "deplete": true, "multicast": 1, "effects": [{"value": "8"}],
                   "upgradeValue": true, "upgradedValue": "9"})j",
             "Pillage.json: field 'multicast' is set on a card outside the warlock's"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "upgradeEffectIndex": 2, "upgradeValue": true})j",
             "Pillage.json: field 'upgradeEffectIndex' 2 names no effect"},
            {"Cards/Classes/Warrior/Pillage.json",
             R"j({"name": "Pillage", "effects": [{"value": "{HAND}"}]})j",
             "Pillage.json: field 'effects[0].card' is missing"},
            {"Cards/Classes/Paladin/Smite.json",
             R"j({"cardClass": "PALADIN", "rarity": "RARE", "name": "Smite",
                   "effects": [{"value": "20", "hasCondition": true, "condition": "Smite"}],
                   "upgradeValue": true, "upgradedValue": "28"})j",
             "Smite.json: field 'effects[0].condition' \"Smite\" is no condition key"},
            {"Cards/Classes/Paladin/Smite.json",
             R"j({"cardClass": "PALADIN", "rarity": "RARE", "name": "Smite",
                   "effects": [{"value": "20", "condition": "smite"}], "upgradeValue": true, "upgradedValue": "28"})j",
             "field 'effects[0].condition' is set but hasCondition is false"},
            {"Cards/Classes/Paladin/Purge.json",
             R"j({"cardClass": "PALADIN", "rarity": "EPIC", "name": "Purge", "usage": "TARGETENEMY", "energyCost": 2,
                   "effects": [{"effectType": "CUSTOM", "customId": "PURGE"}],
                   "upgradeManaCost": true, "upgradedManaCost": 1})j",
             "Purge.json: field 'effects[0].customId' PURGE rewrites the next effect, and there is none"},
            {"Cards/Classes/Paladin/Purge.json",
             R"j({"cardClass": "PALADIN", "rarity": "EPIC", "name": "Purge", "energyCost": 2,
                   "effects": [{"effectType": "CUSTOM", "customId": "PURIFY"}, {}],
                   "upgradeManaCost": true, "upgradedManaCost": 1})j",
             "Purge.json: field 'effects[0].customId' \"PURIFY\" is no custom id"},
            {"Cards/Classes/Warrior/Focus.json",
             R"j({"name": "Focus", "rarity": "RARE", "type": "ABILITY",
                   "effects": [{"targetType": "PICKEDTARGET", "effectType": "BUFFDEBUFF", "buffDebuffType": "POWER",
                                "value": "2"}],
                   "upgradeValue": true, "upgradedValue": "3"})j",
             "Focus.json: field 'effects' needs a first effect SELF BUFFDEBUFF POWER"},
            {"Cards/Classes/Warlock/Contagion.json",
             R"j({"cardClass": "WARLOCK", "rarity": "RARE", "type": "ABILITY", "name": "Contagion", "energyCost": 1,
                   "effects": [{"targetType": "AOE", "effectType": "BUFFDEBUFF", "buffDebuffType": "DISEASE", "value": "0"}],
                   "upgradeManaCost": true, "upgradedManaCost": 0})j",
             "Contagion.json: field 'effects' needs usage TARGETENEMY"},
            {"Cards/Classes/Warrior/Berserker Rage.json",
             R"j({"name": "Berserker Rage", "rarity": "EPIC", "type": "PASSIVE", "isUnlocked": true,
                   "effects": [{"effectType": "BUFFDEBUFF", "value": "1"}], "upgradeValue": true, "upgradedValue": "2"})j",
             "Berserker Rage.json: field 'isUnlocked' must be false"},
            {"Cards/Classes/Warrior/Berserker Rage.json",
             R"j({"name": "Berserker Rage", "rarity": "RARE", "type": "PASSIVE",
                   "effects": [{"effectType": "BUFFDEBUFF", "value": "1"}], "upgradeValue": true, "upgradedValue": "2"})j",
             "Cards/Classes/Warrior: offers 0 EPIC cards"},
            {"Cards/Classes/Paladin/Embrace Pain.json",
             R"j({"cardClass": "PALADIN", "rarity": "RARE", "type": "ABILITY", "name": "Embrace Pain",
                   "effects": [{"effectType": "CUSTOM", "customId": "DRAWRANDOMPAIN"}, {"value": "3"}],
                   "upgradeEffectIndex": 1, "upgradeValue": true, "upgradedValue": "5"})j",
             "Cards/Classes/Paladin: offers 0 MULTICAST_ARMOR_PAIN"},
            {"ClassProperties/WARLOCK.json",
             R"j({"startingEnergy": 4, "startingHP": 90, "startingGold": 99, "baseDrawCount": 5, "startingCards": []})j",
             "WARLOCK.json: field 'startingEnergy' is 4, not 3"},
            {"ClassProperties/WARLOCK.json",
             R"j({"startingEnergy": 3, "startingHP": 90, "startingGold": 99, "baseDrawCount": 5, "startingCards": []})j",
             "WARLOCK.json: field 'startingHP' is 90, outside 70 to 80"},
            {"ClassProperties/WARLOCK.json",
             R"j({"startingEnergy": 3, "startingHP": 75, "startingGold": 99, "baseDrawCount": 5,
                   "startingCards": ["Blight", "Slash", "Blight", "Blight", "Blight", "Blight", "Blight", "Blight",
                                     "Blight", "Blight"]})j",
             "WARLOCK.json: field 'startingCards' names \"Slash\", which is no Warlock card"},
            {"ClassProperties/WARLOCK.json",
             R"j({"startingEnergy": 3, "startingHP": 75, "startingGold": 99, "baseDrawCount": 5,
                   "startingCards": ["Blight", "Cripple", "Blight", "Blight", "Blight", "Blight", "Blight", "Blight",
                                     "Blight", "Blight"]})j",
             "Cripple.json: field 'isStartingCard' is false, but ClassProperties/WARLOCK starts with the "
             "card"},
            {"ClassProperties/PALADIN.json",
             R"j({"startingEnergy": 3, "startingHP": 75, "startingGold": 99, "baseDrawCount": 5,
                   "startingCards": ["Heal"]})j",
             "PALADIN.json: field 'startingCards' holds 1 cards, not 10"},
            {"ClassProperties/PALADIN.json", nullptr, "ClassProperties/PALADIN.json: is missing"},
            {"Languages/english.json", R"j({"Keywords": {"armor": {"name": "Armor", "description": "."}}})j",
             "english.json: field 'Cards.Slash' is missing"},
            {"Languages/english.json",
             R"j({"Cards": {"Guard": {"name": "Guard", "description": "Gain {0} [armor]."}}})j",
             "english.json: field 'Cards.Guard.description' marks [armor], which is neither a Keywords entry "
             "nor a "
             "status"},
            {"Languages/english.json",
             R"j({"Cards": {"Blight": {"name": "Blight", "description": "Deal {2} damage {r1} times."}}})j",
             "field 'Cards.Blight.description' holds {2} but the card has 2 effects"},
            {"Languages/english.json",
             R"j({"Cards": {"Blight": {"name": "Blight", "description": "Deal {x}."}}})j",
             "field 'Cards.Blight.description' holds {x}, which is neither {N} nor {rN}"},
            {"Languages/english.json",
             R"j({"Cards": {"Pillage": {"name": "Pillage", "description": "Hit.\n[Deplete]."}}})j",
             "field 'Cards.Pillage.description' repeats the [Deplete]. line"},

        }) {
        // All entries share the same expectation below, so a failure's line number cannot tell
        // them apart. The trace adds the file and the wanted message to failures in this pass.
        SCOPED_TRACE(std::string(c.file) + " -> " + c.message);
        // Created inside the loop so that each entry starts from unchanged content. With one
        // object for all passes the changes would pile up: Slash.json, removed by the first entry,
        // would still be gone for the later ones.
        const test::TempContent content;
        // A null text stands for removal and must not reach Write. Either change has to be
        // finished before the check reads the folder.
        if (c.text == nullptr)
            content.Remove(c.file);
        else
            content.Write(c.file, c.text);
        // Uses the same expectations that pass on the unchanged folder, so only the content
        // differs from the baseline.
        const std::vector<std::string> errors = test::CheckCardContent(FixtureContent());
        // Searches all messages, because one change can break several rules. An english.json
        // holding just "Blight" also lacks Cards.Slash, which another entry shows to be an error
        // of its own. An empty list gives false, so a check that reports nothing fails the entry.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.message) != std::string::npos;
        });
        // EXPECT rather than ASSERT lets the loop go on, so one failed entry neither hides the
        // later ones nor skips the clearing below. The messages actually reported are printed for
        // comparison.
        EXPECT_TRUE(found) << "reported:" << Joined(errors);
        // The check leaves the Deck's catalogue, owned records and run deck filled. The fixture
        // object lives for the whole loop, so this has to be done here, or the next entry would
        // start with the cards of this one.
        test::ClearDeck();
    }
}

}  // namespace
}  // namespace mb
