/*
 * The fallback player, used while no live view is installed: commands do nothing and queries give
 * neutral values. SaveGameData and the other callers can therefore run without first asking
 * whether a player exists.
 */
#include "core/PlayerView.hpp"

namespace mb {

bool PlayerView::Exists() const {
    return false;
}

// False here does not mean a living player: Exists is false as well.
bool PlayerView::IsDead() const {
    return false;
}

void PlayerView::Initialize() {}

void PlayerView::ApplyInterfaceRule(int) {}

void PlayerView::ClearInstance() {}

std::optional<LivePlayerStats> PlayerView::Stats() const {
    return std::nullopt;
}

// An empty vector would mean a player with no relics, and SaveGameData would write it over the
// run's list; nullopt makes it skip that step.
std::optional<std::vector<RelicData>> PlayerView::Relics() const {
    return std::nullopt;
}

std::optional<std::vector<CurseData>> PlayerView::Curses() const {
    return std::nullopt;
}

void PlayerView::SetRelicCounter(size_t, int) {}

void PlayerView::RefillHealth() {}

void PlayerView::AdEnded() {}

void PlayerView::RevivalAdClosed() {}

void PlayerView::RevivalAdRewarded() {}

void PlayerView::DeclineRevival() {}

int PlayerView::Power() const {
    return 0;
}

int PlayerView::Armor() const {
    return 0;
}

int PlayerView::DebuffCount() const {
    return 0;
}

int PlayerView::Health() const {
    return 0;
}

int PlayerView::MaxHealth() const {
    return 0;
}

int PlayerView::FullyBlockedAttackCount() const {
    return 0;
}

int PlayerView::StatusStacks(BuffDebuffType) const {
    return 0;
}

int PlayerView::AuraStacks() const {
    return 0;
}

int PlayerView::UniqueAuraCount() const {
    return 0;
}

}  // namespace mb
