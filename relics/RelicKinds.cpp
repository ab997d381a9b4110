#include "relics/RelicKinds.hpp"

#include <memory>

#include "relics/TurnRelics.hpp"

namespace mb {

RelicKinds::Table& RelicKinds::Registry() {
    static Table kinds({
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

Relic& RelicKinds::AddTo(engine::GameObject& object, RelicType type) {
    std::unique_ptr<Relic> kind = Registry().Create(type);
    Relic& relic = *kind;
    object.AttachDetached(std::move(kind));
    return relic;
}

}  // namespace mb
