/*
 * Ties relic types to the classes that carry their behaviour and puts a new component of the right
 * class on a game object. RelicTemplates::Build calls AddTo for each template it makes, and AddTo
 * asks the shared table for the component. Relic::CreateRelic later copies the whole template
 * object, so the choice of class is made once, at the template, and not again for each gained
 * relic.
 */
#include "relics/RelicKinds.hpp"

#include <memory>

#include "relics/CardEventRelics.hpp"
#include "relics/PassiveRelics.hpp"
#include "relics/TurnRelics.hpp"

namespace mb {

// Hands out the one table by reference and not const, so a caller can change it. A change affects
// later AddTo calls only: templates built before it keep the component they have.
RelicKinds::Table& RelicKinds::Registry() {
    // Being a local static, the table is built on the first call, so it does not depend on the
    // order in which other globals are set up. Each row pairs a class with its enum value by hand,
    // and a class in the wrong row would still compile and give another relic's behaviour. A new
    // class takes effect only when it has a row here. The order of rows does not touch the draws,
    // since the pool follows the order of the template files.
    static Table kinds({
        Table::Of<Mirror>(RelicType::MIRROR),
        Table::Of<Bloodstone>(RelicType::BLOODSTONE),
        Table::Of<Kama>(RelicType::KAMA),
        Table::Of<InfinityGauntlet>(RelicType::INFINITYGAUNTLET),
        Table::Of<Rapier>(RelicType::RAPIER),
        Table::Of<Cogwheel>(RelicType::COGWHEEL),
        Table::Of<Katana>(RelicType::KATANA),
        Table::Of<Shredder>(RelicType::SHREDDER),
        Table::Of<Coal>(RelicType::COAL),
        Table::Of<Sansetsukon>(RelicType::SANSETSUKON),
        Table::Of<FidgetSpinner>(RelicType::FIDGETSPINNER),
        Table::Of<Vitamins>(RelicType::VITAMINS),
        Table::Of<TinfoilHat>(RelicType::TINFOILHAT),
        Table::Of<Necronomicon>(RelicType::NECRONOMICON),
        Table::Of<RitualCandle>(RelicType::RITUALCANDLE),
        Table::Of<Soulstone>(RelicType::SOULSTONE),
        Table::Of<DarkOrb>(RelicType::DARKORB),
        Table::Of<GoatHorn>(RelicType::GOATHORN),
        Table::Of<Patogen>(RelicType::PATOGEN),
        Table::Of<ChainWhip>(RelicType::CHAINWHIP),
        Table::Of<BlackCat>(RelicType::BLACKCAT),
        Table::Of<VoodooDoll>(RelicType::VOODOODOLL),
        Table::Of<BookOfPrayers>(RelicType::BOOKOFPRAYERS),
        Table::Of<Cross>(RelicType::CROSS),
        Table::Of<HolyWater>(RelicType::HOLYWATER),
        Table::Of<GabrielsPendant>(RelicType::GABRIELSPENDANT),
        Table::Of<BookOfCreation>(RelicType::BOOKOFCREATION),
        Table::Of<Nazar>(RelicType::NAZAR),
        Table::Of<RabbitFoot>(RelicType::RABBITFOOT),
        Table::Of<SeaStar>(RelicType::SEASTAR),
        Table::Of<TimeCapsule>(RelicType::TIMECAPSULE),
        Table::Of<Pinata>(RelicType::PINATA),
        Table::Of<CursedChest>(RelicType::CURSEDCHEST),
        Table::Of<SilkPillow>(RelicType::SILKPILLOW),
        Table::Of<Cherry>(RelicType::CHERRY),
        Table::Of<AnkleWeight>(RelicType::ANKLEWEIGHT),
        Table::Of<PolishedArmor>(RelicType::POLISHEDARMOR),
        Table::Of<BlackBelt>(RelicType::BLACKBELT),
        Table::Of<Spinach>(RelicType::SPINACH),
        Table::Of<GlassShield>(RelicType::GLASSSHIELD),
        Table::Of<MagicMushroom>(RelicType::MAGICMUSHROOM),
        Table::Of<RavensDiadem>(RelicType::RAVENSDIADEM),
        Table::Of<PiggyBank>(RelicType::PIGGYBANK),
        Table::Of<MetalDetector>(RelicType::METALDETECTOR),
        Table::Of<BionicArm>(RelicType::BIONICARM),
        Table::Of<LeafClover>(RelicType::LEAFCLOVER),
        Table::Of<FamilyHeirloom>(RelicType::FAMILYHEIRLOOM),
        Table::Of<Coupon>(RelicType::COUPON),
        Table::Of<CursedCrown>(RelicType::CURSEDCROWN),
        Table::Of<StackedBamboo>(RelicType::STACKEDBAMBOO),
        Table::Of<CaffeinePills>(RelicType::CAFFEINEPILLS),
        Table::Of<Eyepatch>(RelicType::EYEPATCH),
        Table::Of<Tranquilizer>(RelicType::TRANQUILIZER),
        Table::Of<Cyanide>(RelicType::CYANIDE),
        Table::Of<HolySymbol>(RelicType::HOLYSYMBOL),
        Table::Of<CrownOfThorns>(RelicType::CROWNOFTHORNS),
        Table::Of<PrayerBeads>(RelicType::PRAYERBEADS),
        Table::Of<Bandaid>(RelicType::BANDAID),
        Table::Of<Buckler>(RelicType::BUCKLER),
        Table::Of<Capacitor>(RelicType::CAPACITOR),
        Table::Of<Mandrake>(RelicType::MANDRAKE),
        Table::Of<TrickstersSleeve>(RelicType::TRICKSTERSSLEEVE),
        Table::Of<SpikedShield>(RelicType::SPIKEDSHIELD),
        Table::Of<Spring>(RelicType::SPRING),
        Table::Of<PocketWatch>(RelicType::POCKETWATCH),
        Table::Of<Moss>(RelicType::MOSS),
        Table::Of<Arrowhead>(RelicType::ARROWHEAD),
        Table::Of<ExchangeToken>(RelicType::EXCHANGETOKEN),
        Table::Of<RedPotion>(RelicType::REDPOTION),
        Table::Of<Kiwi>(RelicType::KIWI),
        Table::Of<SpikedMace>(RelicType::SPIKEDMACE),
        Table::Of<RunicCube>(RelicType::RUNICCUBE),
        Table::Of<ValyrianShield>(RelicType::VALYRIANSHIELD),
        Table::Of<Gasoline>(RelicType::GASOLINE),
        Table::Of<BrokenWand>(RelicType::BROKENWAND),
        Table::Of<PhantomRing>(RelicType::PHANTOMRING),
        Table::Of<PurplePill>(RelicType::PURPLEPILL),
        Table::Of<CursedRing>(RelicType::CURSEDRING),
        Table::Of<MagicLamb>(RelicType::MAGICLAMB),
        Table::Of<Steroid>(RelicType::STEROID),
        Table::Of<LionAmulet>(RelicType::LIONAMULET),
        Table::Of<HexBag>(RelicType::HEXBAG),
        Table::Of<AlhazredsRing>(RelicType::ALHAZREDSRING),
        Table::Of<SoulJar>(RelicType::SOULJAR),
        Table::Of<TableLeg>(RelicType::TABLELEG),
        Table::Of<BarbedWire>(RelicType::BARBEDWIRE),
        Table::Of<AngelStatue>(RelicType::ANGELSTATUE),
        Table::Of<SacredBone>(RelicType::SACREDBONE),
    });
    return kinds;
}

// Sets none of the relic's fields itself. Build fills in type, counter, rarity, class flags and
// the links to picture and label through the returned reference, so the relic is not ready for use
// straight after this call.
Relic& RelicKinds::AddTo(engine::GameObject& object, RelicType type) {
    // The unique_ptr owns the component until it is attached, so it is freed if an exception comes
    // first. The next line dereferences it without a test, which relies on Create giving a
    // component for every type passed in.
    std::unique_ptr<Relic> kind = Registry().Create(type);
    // The reference has to be taken before the move below, because `kind` is empty afterwards. The
    // move hands over only the pointer, and the component stays at its address, so the reference
    // still holds.
    Relic& relic = *kind;
    // Ownership passes to the game object here, so callers must not delete the relic or use the
    // reference after the object has let go of it.
    object.AttachDetached(std::move(kind));
    return relic;
}

}  // namespace mb
