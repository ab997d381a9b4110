/*
 * Assigns an empty value to each static hook table and to the expression context, so callbacks
 * filled in by one test cannot be called by the next in the same process.
 */
#include "GameHooks.hpp"

#include "cards/ValueExpression.hpp"
#include "combat/Character.hpp"
#include "combat/PlayerManager.hpp"
#include "core/AdManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"

namespace mb::test {

void ResetGameHooks() {
    Character::hooks = {};
    PlayerManager::playerHooks = {};
    AdManager::hooks = {};
    Relic::hooks = {};
    Curse::hooks = {};
    SaveLoadManager::hooks = {};
    MasterManager::hooks = {};
    ValueExpression::context = {};
}

}  // namespace mb::test
