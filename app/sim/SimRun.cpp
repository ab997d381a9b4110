/*
 * Plays a whole run and checks the saves it makes on the way. Each pass of the loop lets the run
 * bot queue its input and then runs a frame, until the bot has finished and the settling frames
 * have passed, the frame limit is reached, or a fault shows. Saves arrive through a write hook,
 * which hashes the run record into the digest and tests that each known record survives a reload.
 * Bot, hook and loop all report trouble through the session's fault, which decides the outcome.
 */
#include "app/sim/SimRun.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/sim/RunBot.hpp"
#include "app/sim/RunDigest.hpp"
#include "app/sim/SimSession.hpp"
#include "combat/BoardManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"

namespace mb::sim {
namespace {
using Clock = std::chrono::system_clock;

bool IsRecord(std::string_view key) {
    return key == SaveLoadManager::gameDataKey || key == SaveLoadManager::playerDataKey ||
           key == SaveLoadManager::settingsDataKey || key == SaveLoadManager::ownedCardsDataKey ||
           key == SaveLoadManager::achievementDataKey;
}

// The record a stored text reads as, written again.
std::string Reloaded(std::string_view key, const engine::Json& json) {
    if (key == SaveLoadManager::gameDataKey) return engine::WriteJson(GameData::FromJson(json).ToJson());
    if (key == SaveLoadManager::playerDataKey) return engine::WriteJson(PlayerData::FromJson(json).ToJson());
    if (key == SaveLoadManager::settingsDataKey)
        return engine::WriteJson(SettingsSaveData::FromJson(json).ToJson());
    if (key == SaveLoadManager::ownedCardsDataKey)
        return engine::WriteJson(CardsData::FromJson(json).ToJson());
    if (key == SaveLoadManager::achievementDataKey)
        return engine::WriteJson(AchievementSaveData::ListToJson(AchievementSaveData::ListFromJson(json)));
    // ReloadFault lets only keys known to IsRecord through, so the two lists must match: a key
    // added there alone would get this empty text and be reported as not loading back.
    return {};
}

// Why a saved record does not load back as itself; empty when it does (or holds no record).
std::string ReloadFault(std::string_view key, std::string_view text) {
    if (!IsRecord(key)) return {};
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) return "saved '" + std::string(key) + "' does not parse: " + error;
    const std::string again = Reloaded(key, *json);
    // Both sides are written by WriteJson, so spacing in the stored text makes no difference,
    // while a field that the record type drops or changes does.
    if (again != engine::WriteJson(*json))
        return "saved '" + std::string(key) + "' does not load back identically";
    return {};
}
// Where a run that never ends stands, so that a stall found by a long soak can be looked at.
// Who is still standing in the fight, with their health: a fight that never ends shows why.
std::string Fighters() {
    const BoardManager* board = BoardManager::instance.get();
    if (board == nullptr) return ", no board";
    std::string out;
    if (const PlayerManager* player = PlayerManager::instance.get())
        out += ", player " + std::to_string(player->currentHealth) + " hp " +
               std::to_string(player->currentArmor) + " armor";
    for (const engine::Ref<Enemy>& enemy : board->enemyList)
        if (enemy && !enemy->isDead)
            out += ", " + enemy->creatureName + " " + std::to_string(enemy->currentHealth) + " hp " +
                   std::to_string(enemy->currentArmor) + " armor";
    return out;
}

std::string StallPlace(const RunBot& bot) {
    // Indexed by the value of MasterManager::State, so the names must stay in the enum's order; a
    // value past the end prints "?". On the map with no board the whole text reads " (state MAP,
    // act 2, node 7, lock 0, no board)".
    static constexpr const char* states[] = {"EMPTY",    "MAINMENU", "ENCOUNTER", "EVENT",   "REST",
                                             "TREASURE", "SHOP",     "MAP",       "GAMEOVER"};
    const MasterManager* master = MasterManager::instance.get();
    if (master == nullptr) return " (no MasterManager)";
    const auto state = static_cast<size_t>(master->currentState);
    return std::string(" (state ") + (state < std::size(states) ? states[state] : "?") + ", act " +
           std::to_string(bot.Act()) + ", node " + std::to_string(bot.Nodes()) + ", lock " +
           std::to_string(master->lockCount) +
           (master->currentState == MasterManager::State::ENCOUNTER ? ", fight " + master->encounterSceneName
                                                                    : "") +
           Fighters() + ")";
}
}  // namespace

bool SimRun::ParseDate(const std::string& text, Clock::time_point& out) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    // The %c catches anything after the day, which would make the count 4 instead of 3. The length
    // test turns away short forms such as "2026-3-14".
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &tail) != 3)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // The scan accepts days that do not exist, such as 2026-02-30; they are turned away here, with
    // out left untouched.
    if (!date.ok()) return false;
    // Noon keeps the local day the same in time zones less than 12 hours from UTC.
    out = std::chrono::sys_days(date) + std::chrono::hours(12);
    return true;
}

Clock::time_point SimRun::DefaultDate() {
    return std::chrono::sys_days(std::chrono::year_month_day{std::chrono::year(DEFAULT_YEAR),
                                                             std::chrono::month(DEFAULT_MONTH),
                                                             std::chrono::day(DEFAULT_DAY)}) +
           std::chrono::hours(12);
}

RunOutcome SimRun::Run(const RunSetup& setup) {
    RunOutcome outcome;
    SimSession session({setup.dataDir, setup.contentDir, setup.seed, setup.date});
    RunDigest digest;
    // The hook holds references to digest and session, so it must not outlive this call. Only the
    // run record enters the digest, so saves of settings or achievements do not change it.
    engine::Prefs::SetWriteHook([&](std::string_view key, std::string_view text) {
        if (key == SaveLoadManager::gameDataKey) digest.Add(text);
        if (const std::string fault = ReloadFault(key, text); !fault.empty()) session.Fail(fault);
    });
    RunBot bot(static_cast<std::uint64_t>(setup.seed),
               RunBot::Choices{setup.playerClass, setup.difficulty, setup.fast, setup.daily});
    long long endedAt = -1;
    long long frame = 0;
    for (; session.Fault().empty(); ++frame) {
        if (endedAt < 0) {
            bot.Step();
            // The loop looks at the fault only at its next turn, so one more frame still runs
            // after this.
            if (!bot.Fault().empty()) session.Fail(bot.Fault());
            if (bot.Finished()) {
                endedAt = frame;
                outcome.frames = frame;
            }
        }
        // Saves made in these settling frames still pass through the hook, so they count in the
        // digest and can still fail the run.
        if (endedAt >= 0 && frame - endedAt >= SimSession::SETTLE_FRAMES) {
            const MasterManager* master = MasterManager::instance.get();
            if (master && master->lockCount != 0)
                session.Fail("the lock is still taken " + std::to_string(SimSession::SETTLE_FRAMES) +
                             " frames after the end");
            break;
        }
        if (endedAt < 0 && frame >= setup.maxFrames) {
            session.Fail("no end within " + std::to_string(setup.maxFrames) + " frames" + StallPlace(bot));
            break;
        }
        session.Frame();
    }
    // Taken out before the locals it refers to go away; both ways out of the loop, a break or a
    // fault, lead through here.
    engine::Prefs::SetWriteHook(nullptr);

    // Filled in before the fault is looked at, so a failed run also shows how far it came.
    outcome.act = bot.Act();
    outcome.score = bot.Score();
    outcome.nodes = bot.Nodes();
    outcome.fights = bot.Fights();
    outcome.digest = digest.Value();
    if (!session.Fault().empty()) {
        // Zero means the bot never finished, so the frame reached is reported; a fault after the
        // finish keeps the earlier number.
        if (outcome.frames == 0) outcome.frames = frame;
        outcome.result = "failed";
        outcome.fault = session.Fault();
        return outcome;
    }
    outcome.result = bot.Died() ? "died" : "won";
    outcome.passed = true;
    return outcome;
}

}  // namespace mb::sim
