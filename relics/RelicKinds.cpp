#include "relics/RelicKinds.hpp"

#include <memory>

#include "relics/CardEventRelics.hpp"

namespace mb {

RelicKinds::Table& RelicKinds::Registry() {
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
