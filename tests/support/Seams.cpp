/*
 * Puts null behind each subsystem interface that a booted game or a test double may have filled.
 * The TestGame destructor calls it after resetting the runtime, and fixtures can call it directly.
 */
#include "Seams.hpp"

#include "cards/CardChoice.hpp"
#include "cards/CardGrid.hpp"
#include "cards/CardRemoval.hpp"
#include "combat/DeckView.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/Encounter.hpp"
#include "core/Achievements.hpp"
#include "core/CardCatalogue.hpp"
#include "core/FightView.hpp"
#include "core/GameOverScreen.hpp"
#include "core/PlayerView.hpp"
#include "core/RelicCatalogue.hpp"
#include "core/RunEvents.hpp"
#include "core/RunMap.hpp"
#include "core/SettingsScreen.hpp"
#include "core/Sound.hpp"
#include "core/StatusCatalogue.hpp"

namespace mb::test {

// A new seam needs its own line here, or what one test installs stays in place for the next test
// in the same process.
void ResetSeams() {
    Achievements::Install(nullptr);
    CardCatalogue::Install(nullptr);
    CardChoice::Install(nullptr);
    CardGrid::Install(nullptr);
    CardRemoval::Install(nullptr);
    DeckView::Install(nullptr);
    EffectQueue::Install(nullptr);
    Encounter::Install(nullptr);
    FightView::Install(nullptr);
    GameOverScreen::Install(nullptr);
    PlayerView::Install(nullptr);
    RelicCatalogue::Install(nullptr);
    RunEvents::Install(nullptr);
    RunMap::Install(nullptr);
    SettingsScreen::Install(nullptr);
    Sound::Install(nullptr);
    StatusCatalogue::Install(nullptr);
}

}  // namespace mb::test
