#pragma once
// The relics that act when gained and the passive relics. The gain-time kinds keep charges or a
// used-up state in X and show a spent relic darkened; their Initialize runs on every gain and every
// restore, so the dark look comes back from the saved X. The passive kinds have no behaviour of
// their own: the rule each one changes finds it by type and flashes it where it applies.
#include "engine/Object.hpp"
#include "relics/Relic.hpp"

namespace engine {
class Image;
}

namespace mb {

// A relic with a used-up look: its picture turns dark grey once it has nothing left to give.
class DarkeningRelic : public Relic {
public:
    engine::Ref<engine::Image> relicSprite;

    void DarkenRelicImage();
};

// Blocks the next curses while X >= 1 (the player's curse gain asks it), a charge each.
class Nazar final : public DarkeningRelic {
    ENGINE_COMPONENT(Nazar)
public:
    void Initialize() override;
    void Proc() override;
};

// 20 gold on its first gain; the map's event nodes lead to a treasure room more often.
class RabbitFoot final : public Relic {
    ENGINE_COMPONENT(RabbitFoot)
public:
    static constexpr int kGold = 20;

    void Initialize() override;
};

// Saves the player from death once (the damage pipeline asks it); Proc spends the charge.
class SeaStar final : public DarkeningRelic {
    ENGINE_COMPONENT(SeaStar)
public:
    void Initialize() override;
    void Proc() override;
};

// Marks the run so that a relic is carried into the next one. Its saved X of -1 reads as a fresh
// gain, so every load of the run marks it again and flashes.
class TimeCapsule final : public DarkeningRelic {
    ENGINE_COMPONENT(TimeCapsule)
public:
    void Initialize() override;
};

// The next treasure rooms hold a second relic while X > 0; the room calls Proc, a charge each.
class Pinata final : public DarkeningRelic {
    ENGINE_COMPONENT(Pinata)
public:
    void Initialize() override;
    void Proc() override;
};

// Opens once, when gained with X > 0: three relics, then three curses, then it stays dark.
class CursedChest final : public DarkeningRelic {
    ENGINE_COMPONENT(CursedChest)
public:
    static constexpr int kDraws = 3;

    void Initialize() override;
    // One random curse on the Loot stream (never WEARY outside a warrior run), gained with X 1.
    static void GetRandomCurse();
};

// The rest site heals 12 more.
class SilkPillow final : public Relic {
    ENGINE_COMPONENT(SilkPillow)
};

// Maximum health + 8.
class Cherry final : public Relic {
    ENGINE_COMPONENT(Cherry)
};

// Enemies with FEEBLE deal half instead of three quarters.
class AnkleWeight final : public Relic {
    ENGINE_COMPONENT(AnkleWeight)
};

// The turn-end armour reset halves the player's armour instead of clearing it.
class PolishedArmor final : public Relic {
    ENGINE_COMPONENT(PolishedArmor)
};

// FEEBLE laid on an enemy also lays 1 EXPOSED.
class BlackBelt final : public Relic {
    ENGINE_COMPONENT(BlackBelt)
};

// The player cannot be given EXPOSED.
class Spinach final : public Relic {
    ENGINE_COMPONENT(Spinach)
};

// A direct health loss of 1 to 5 on the player becomes 1.
class GlassShield final : public Relic {
    ENGINE_COMPONENT(GlassShield)
};

// The player cannot be given FEEBLE.
class MagicMushroom final : public Relic {
    ENGINE_COMPONENT(MagicMushroom)
};

// Maximum health + 7 per curse stack.
class RavensDiadem final : public Relic {
    ENGINE_COMPONENT(RavensDiadem)
};

// Reward gold and extra gold pay a third more.
class PiggyBank final : public Relic {
    ENGINE_COMPONENT(PiggyBank)
};

// An elite fight's reward offers a second relic.
class MetalDetector final : public Relic {
    ENGINE_COMPONENT(MetalDetector)
};

// Maximum energy + 1; card choices offer 2 cards instead of 3.
class BionicArm final : public Relic {
    ENGINE_COMPONENT(BionicArm)
};

// Won fights weigh the rarer relics and cards more.
class LeafClover final : public Relic {
    ENGINE_COMPONENT(LeafClover)
};

// A keepsake with no effect anywhere.
class FamilyHeirloom final : public Relic {
    ENGINE_COMPONENT(FamilyHeirloom)
};

// Shop prices × 0.66.
class Coupon final : public Relic {
    ENGINE_COMPONENT(Coupon)
};

// Maximum energy + 1; a random curse in every treasure room.
class CursedCrown final : public Relic {
    ENGINE_COMPONENT(CursedCrown)
};

// The rest site also heals by the ability cards in the deck.
class StackedBamboo final : public Relic {
    ENGINE_COMPONENT(StackedBamboo)
};

// Maximum energy + 1; the rest site offers no raise of maximum health.
class CaffeinePills final : public Relic {
    ENGINE_COMPONENT(CaffeinePills)
};

// Maximum energy + 1; at most 7 cards a turn. The board keeps X at the cards played this turn.
class Eyepatch final : public Relic {
    ENGINE_COMPONENT(Eyepatch)
};

// Enemies with DISEASE deal a quarter less.
class Tranquilizer final : public Relic {
    ENGINE_COMPONENT(Tranquilizer)
};

// Enemies with CRIPPLED take a quarter more.
class Cyanide final : public Relic {
    ENGINE_COMPONENT(Cyanide)
};

// Healing above the player's maximum health becomes OVERHEAL.
class HolySymbol final : public Relic {
    ENGINE_COMPONENT(HolySymbol)
};

// PAIN on an enemy keeps its stacks after it deals its damage.
class CrownOfThorns final : public Relic {
    ENGINE_COMPONENT(CrownOfThorns)
};

// Each aura may trigger twice, one time in four.
class PrayerBeads final : public Relic {
    ENGINE_COMPONENT(PrayerBeads)
};

}  // namespace mb
