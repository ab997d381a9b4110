#include "relics/PassiveRelics.hpp"

#include <stdexcept>

#include "combat/CurseType.hpp"
#include "combat/PlayerManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

namespace {

// The gain-time kinds act on the player that is gaining them.
PlayerManager& Player() {
    PlayerManager* player = PlayerManager::instance.get();
    if (player == nullptr) throw std::logic_error("PassiveRelics: a relic is gained with no player");
    return *player;
}

}  // namespace

void DarkeningRelic::DarkenRelicImage() {
    if (engine::Image* picture = relicSprite.get()) picture->color = GetDarkColor();
}

void Nazar::Initialize() {
    if (X == 0) DarkenRelicImage();
}

void Nazar::Proc() {
    Relic::Proc();
    --X;
    if (X <= 0) DarkenRelicImage();
}

void RabbitFoot::Initialize() {
    // A restored foot was saved with X 0: its gold was paid on the first gain.
    if (X <= 0) return;
    X = 0;
    Relic::Proc();
    Player().GainGold(kGold);
}

void SeaStar::Initialize() {
    if (X == 0) DarkenRelicImage();
}

void SeaStar::Proc() {
    Relic::Proc();
    X = 0;
    DarkenRelicImage();
}

void TimeCapsule::Initialize() {
    if (X <= 0) return;
    SaveLoadManager::Get().gameData.hasTimeCapsule = true;
    X = -1;
    Relic::Proc();
    DarkenRelicImage();
}

void Pinata::Initialize() {
    if (X == 0) DarkenRelicImage();
}

void Pinata::Proc() {
    Relic::Proc();
    --X;
    if (X <= 0) DarkenRelicImage();
}

void CursedChest::Initialize() {
    if (X > 0) {
        X = 0;
        Relic::Proc();
        PlayerManager& player = Player();
        // Out of the pool before it draws, so that a chest gained directly never draws itself.
        RelicGained(type);
        // Relics before curses, so that a NAZAR out of the chest already blocks its curses.
        for (int i = 0; i < kDraws; ++i)
            if (const Type drawn = GetRandomRelic(false, false); drawn != Type::NONE)
                player.GainRelic(drawn, -1);
        for (int i = 0; i < kDraws; ++i)
            GetRandomCurse();
    }
    DarkenRelicImage();
}

void CursedChest::GetRandomCurse() {
    static constexpr CurseType kCurses[] = {CurseType::WEARY, CurseType::REALITY, CurseType::PHANTOM,
                                            CurseType::UNFORTUNATE};
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("CursedChest: the curse roll needs the RandomManager");
    const bool warrior = SaveLoadManager::Get().gameData.playerClass == Stored(PlayerClass::WARRIOR);
    const int k = streams->Range(warrior ? 0 : 1, 4, RandomManager::RandomType::Loot);
    Player().GainCurse(kCurses[k], 1);
}

}  // namespace mb
