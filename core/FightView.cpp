/*
 * Supplies a neutral default body for each query and request of the seam, so callers can use the
 * view without first testing for a board. No body reads or changes state, so the calls may come in
 * any order and any number of times. A derived view that leaves one out still compiles and falls
 * back to the answer given here.
 */
#include "core/FightView.hpp"

namespace mb {

bool FightView::Exists() const {
    return false;
}

bool FightView::IsRunning() const {
    return false;
}

bool FightView::IsPlayerTurn() const {
    return false;
}

bool FightView::IsEnemyTurn() const {
    return false;
}

std::vector<engine::Ref<Character>> FightView::Enemies() const {
    return {};
}

bool FightView::IsBalanced() const {
    return false;
}

int FightView::HandSize() const {
    return 0;
}

int FightView::LivingArmorUsage() const {
    return 0;
}

int FightView::DepleteCount() const {
    return 0;
}

int FightView::EnemyCount() const {
    return 0;
}

int FightView::TotalUniqueDebuffs() const {
    return 0;
}

int FightView::NumberOfMulticasts() const {
    return 0;
}

int FightView::TurnCount() const {
    return 0;
}

// No value, rather than act 0, lets a caller tell the lack of an encounter from a real act number.
std::optional<int> FightView::EncounterAct() const {
    return std::nullopt;
}

void FightView::PlayTakeDamageAnimation() {}

void FightView::PlayTakeShieldDamageAnimation() {}

void FightView::AddTotalArmorUsed(int) {}

void FightView::HoverCharacter(Character&) {}

void FightView::ShowBuffDebuffZoomPanel(Character&, CharacterBuffDebuff&) {}

void FightView::ShowPowerZoomPanel(Character&, CharacterBuffDebuff&) {}

void FightView::ShowToughnessZoomPanel(Character&, CharacterBuffDebuff&) {}

void FightView::HideStatusZoomPanel() {}

void FightView::SetHandVisible(bool) {}

void FightView::UpdateEnergyEffect(int) {}

void FightView::InitializeBoard() {}

void FightView::InitializeGame() {}

void FightView::ClearInstances() {}

}  // namespace mb
