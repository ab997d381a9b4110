/*
 * Supplies compile-time constants for card names, so that code testing for a particular card
 * compares against a shared identifier and a misspelling becomes a compile error. Each constant is
 * a view of a string literal, which lives for the whole program, so it can be used during static
 * initialization and needs no owner. As inline variables they are one entity across the
 * translation units that include the header. Users compare them with a card's `name` by content,
 * so case and spaces count; changing a text here without changing the card's name makes the
 * comparison silently false.
 */
#pragma once
// The English card names that the card rules, the resolution's card-play rules, named effects and
// visual effects key on, each written once. A card's `name` is its stable key in every language.
#include <string_view>

namespace mb::cardnames {

inline constexpr std::string_view kAgonize = "Agonize";
inline constexpr std::string_view kAmplify = "Amplify";
inline constexpr std::string_view kAngelicEdict = "Angelic Edict";
inline constexpr std::string_view kAscension = "Ascension";
inline constexpr std::string_view kBeacon = "Beacon";
inline constexpr std::string_view kCalamity = "Calamity";
inline constexpr std::string_view kChannelPain = "Channel Pain";
inline constexpr std::string_view kCleave = "Cleave";
inline constexpr std::string_view kCommiserate = "Commiserate";
inline constexpr std::string_view kConsecration = "Consecration";
inline constexpr std::string_view kContagion = "Contagion";
inline constexpr std::string_view kCullTheWeak = "Cull the Weak";
inline constexpr std::string_view kDarkBargain = "Dark Bargain";
inline constexpr std::string_view kDarkTouch = "Dark Touch";
inline constexpr std::string_view kDaybreak = "Daybreak";
// CardObject::SendToHand matches this name to apply one DEADWEIGHT to the player when the card
// enters the hand. A card turned away by the hand limit never reaches that test.
inline constexpr std::string_view kDeadWeight = "Dead Weight";
inline constexpr std::string_view kDecimate = "Decimate";
inline constexpr std::string_view kDelirium = "Delirium";
inline constexpr std::string_view kDevour = "Devour";
inline constexpr std::string_view kDivineFlurry = "Divine Flurry";
inline constexpr std::string_view kDoubleUp = "Double Up";
inline constexpr std::string_view kDrain = "Drain";
inline constexpr std::string_view kEnfeeble = "Enfeeble";
inline constexpr std::string_view kEvangelize = "Evangelize";
inline constexpr std::string_view kExploitWeakness = "Exploit Weakness";
// CardObject::UpdateCardEffectParameter matches this name to derive the repeat count of the card's
// first effect from the player's SACRIFICE.
inline constexpr std::string_view kFinalSpark = "Final Spark";
inline constexpr std::string_view kFingerOfDeath = "Finger of Death";
inline constexpr std::string_view kFinisher = "Finisher";
inline constexpr std::string_view kFocus = "Focus";
inline constexpr std::string_view kHarvest = "Harvest";
// CardObject::BuildDescription tests the same text through a literal of its own, so both spellings
// have to change together if the name does.
inline constexpr std::string_view kHavoc = "Havoc";
inline constexpr std::string_view kHeavyStrike = "Heavy Strike";
inline constexpr std::string_view kHellBlade = "Hell Blade";
inline constexpr std::string_view kHellfire = "Hellfire";
inline constexpr std::string_view kHolyPrism = "Holy Prism";
inline constexpr std::string_view kJudge = "Judge";
inline constexpr std::string_view kLifebreak = "Lifebreak";
inline constexpr std::string_view kLivingArmor = "Living Armor";
inline constexpr std::string_view kMagicMissile = "Magic Missile";
inline constexpr std::string_view kMassHysteria = "Mass Hysteria";
inline constexpr std::string_view kMindBlast = "Mind Blast";
// Handled like Dead Weight on entering the hand, but with the PEBBLES debuff.
inline constexpr std::string_view kPebbles = "Pebbles";
inline constexpr std::string_view kPillage = "Pillage";
inline constexpr std::string_view kPlague = "Plague";
inline constexpr std::string_view kPremeditate = "Premeditate";
inline constexpr std::string_view kPurge = "Purge";
inline constexpr std::string_view kRack = "Rack";
inline constexpr std::string_view kReaveSoul = "Reave Soul";
inline constexpr std::string_view kRemember = "Remember";
inline constexpr std::string_view kRetreat = "Retreat";
inline constexpr std::string_view kShadowfury = "Shadowfury";
inline constexpr std::string_view kSmite = "Smite";
inline constexpr std::string_view kSoulFeast = "Soul Feast";
inline constexpr std::string_view kSoulSteal = "Soul Steal";
// One word, unlike "Soul Feast" and "Soul Steal" above. The capitals in the identifiers follow the
// spacing: kSoulSteal has two words, kSoulblast one.
inline constexpr std::string_view kSoulblast = "Soulblast";
inline constexpr std::string_view kSoulquake = "Soulquake";
inline constexpr std::string_view kSoulwell = "Soulwell";
inline constexpr std::string_view kSuitUp = "Suit Up";
inline constexpr std::string_view kThunderclap = "Thunderclap";
inline constexpr std::string_view kTowerShield = "Tower Shield";
inline constexpr std::string_view kUnholyVision = "Unholy Vision";
inline constexpr std::string_view kVileFunnel = "Vile Funnel";
inline constexpr std::string_view kVoidStrike = "Void Strike";
inline constexpr std::string_view kWickedStrike = "Wicked Strike";
inline constexpr std::string_view kWither = "Wither";
inline constexpr std::string_view kWordOfGlory = "Word of Glory";

}  // namespace mb::cardnames
