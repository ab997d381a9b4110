/*
 * Runs one fight from boot to result. Run lets frames pass until the main menu has settled, has
 * EnterFight write the run record and enter the line-up once, then gives the bot one Act per frame
 * until Over reports an end. The session runs on for a few settling frames after that, and a fault
 * at any point ends the loop and turns the result into a failure.
 */
#include "app/sim/SimFight.hpp"

#include <algorithm>
#include <vector>

#include "app/sim/BotRandom.hpp"
#include "app/sim/SimBot.hpp"
#include "app/sim/SimSession.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "relics/Relic.hpp"
#include "run/DirectFight.hpp"

namespace mb::sim {
namespace {
// Kinds the class may hold, in the registry's order, that the run does not hold yet; `relics` of
// them drawn without repeats, each with the counter of a fresh gain.
void GiveRelics(GameData& run, const FightSetup& setup) {
    // The first fight's lessons are for a fresh store, which holds only the class's own relics.
    if (setup.relics <= 0 || setup.fight == kTutorialLineup) return;
    // Class numbers other than 0 and 1 fall to the paladin check.
    bool (*allowed)(RelicType) = setup.playerClass == 0   ? &Relic::IsWarrior
                                 : setup.playerClass == 1 ? &Relic::IsWarlock
                                                          : &Relic::IsPaladin;
    std::vector<RelicData>& held = run.relicDataList ? *run.relicDataList : run.relicDataList.emplace();
    std::vector<RelicType> candidates;
    for (const auto& entry : Relic::relicDictionary) {
        const RelicType type = entry.first;
        const bool owned = std::any_of(held.begin(), held.end(), [type](const RelicData& r) {
            return r.relicType == static_cast<int>(type);
        });
        if (type != RelicType::NONE && !owned && allowed(type)) candidates.push_back(type);
    }
    // The fight bot is seeded with the plain seed, so this one is altered to keep the relic draws
    // from repeating the bot's sequence: seed 1 becomes 0xA5A5A5A4.
    BotRandom random(static_cast<std::uint64_t>(setup.seed) ^ 0xA5A5A5A5ULL);
    // Ends early when the candidates run out: 5 relics asked with 3 candidates left gives 3.
    for (int i = 0; i < setup.relics && !candidates.empty(); ++i) {
        const auto at = candidates.begin() + random.Draw(static_cast<int>(candidates.size()));
        held.emplace_back(static_cast<int>(*at), -1);
        candidates.erase(at);
    }
}

// A fresh run of the class, as run set-up writes one, then the line-up through the scene flow.
void EnterFight(const FightSetup& setup) {
    SaveLoadManager& saves = *SaveLoadManager::instance;
    saves.InitializeGameData();
    saves.gameData.playerClass = setup.playerClass;
    saves.gameData.difficultyLevel = setup.difficulty;
    saves.InitializeClass();
    saves.InitializeGameMode();
    // Must come before SaveGameDataJson, or the drawn relics would be missing from the saved
    // record.
    GiveRelics(saves.gameData, setup);
    saves.settingsSaveData.difficultyLevel = setup.difficulty;
    saves.settingsSaveData.fastMode = setup.fast;
    saves.SaveSettingsData();
    saves.SaveGameDataJson();
    // The game's streams take an int, so only the low 32 bits of the seed reach them: 4294967297
    // seeds them like 1, while the bot gets the full value.
    if (RandomManager* streams = RandomManager::instance.get())
        streams->InitializeFromSeed(static_cast<int>(setup.seed));
    StartFightDirectly(setup.fight);
}
}  // namespace

bool SimFight::Over(bool& died) {
    const PlayerManager* player = PlayerManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    const MasterManager* master = MasterManager::instance.get();
    // Written on every call, also when the fight goes on. Death is tested first, so a player who
    // dies as combat ends has lost.
    died = (player && player->isDead) || (master && master->currentState == MasterManager::State::GAMEOVER);
    return died || (game && game->currentState == GameState::ENDOFCOMBAT);
}

FightOutcome SimFight::Run(const FightSetup& setup) {
    FightOutcome outcome;
    SimSession session({setup.dataDir, setup.contentDir, setup.seed, std::nullopt});
    SimBot bot(static_cast<std::uint64_t>(setup.seed));
    bool entered = false;
    long long endedAt = -1;
    long long frame = 0;
    for (; session.Fault().empty(); ++frame) {
        if (!entered && SimSession::MenuSettled()) {
            EnterFight(setup);
            entered = true;
        } else if (entered && endedAt < 0) {
            bool died = false;
            if (Over(died)) {
                // Read at the moment of the end, before the settling frames can change the scene.
                const PlayerManager* player = PlayerManager::instance.get();
                const GameManager* game = GameManager::instance.get();
                outcome.result = died ? "died" : "won";
                outcome.turns = game ? game->turnCount : 0;
                outcome.hp = player ? player->currentHealth : 0;
                outcome.maxHp = player ? player->GetMaxHealth() : 0;
                endedAt = frame;
                outcome.frames = frame;
            } else {
                bot.Act();
            }
        }
        // The extra frames give the closing effects time to release the lock; one still taken
        // after them fails even a won fight.
        if (endedAt >= 0 && frame - endedAt >= SimSession::SETTLE_FRAMES) {
            const MasterManager* master = MasterManager::instance.get();
            if (master && master->lockCount != 0)
                session.Fail("the lock is still taken " + std::to_string(SimSession::SETTLE_FRAMES) +
                             " frames after the end");
            break;
        }
        // The limit counts from boot, menu frames included, and no longer applies once the fight
        // has ended.
        if (endedAt < 0 && frame >= setup.maxFrames) {
            session.Fail("no end within " + std::to_string(setup.maxFrames) + " frames");
            break;
        }
        session.Frame();
    }
    if (!session.Fault().empty()) {
        // A fault during the settling frames keeps the frame of the end; an earlier one reports
        // the frame reached.
        if (outcome.frames == 0) outcome.frames = frame;
        outcome.result = "failed";
        outcome.fault = session.Fault();
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

}  // namespace mb::sim
