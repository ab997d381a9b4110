// The cost of one headless frame of the busiest fight the content allows: the line-up with the
// most enemies, the player and every enemy holding a stack of every status kind the content has,
// with the board waiting for the player's move. Booting and setting the fight up are left out.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/SimSession.hpp"
#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "run/DirectFight.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/StatusTemplates.hpp"

namespace {
using namespace mb;

// The limit on frames for one call of Settle; at 1/60 s a frame it is about 333 seconds of game
// time.
constexpr int SETTLE_LIMIT = 20000;

// The line-up with the most enemies; the first of them in name order.
std::string BusiestLineup() {
    std::string busiest;
    size_t most = 0;
    for (const engine::AssetFile& file : engine::Resources::List("Scenes/Lineups")) {
        const auto json = engine::ParseJson(file.ReadText());
        if (!json || !json->is_object() || !json->contains("enemies")) continue;
        const engine::Json& enemies = json->at("enemies");
        // The comparison is strict, so on a tie the earlier file stays: sizes 3, 5, 5 pick the
        // second. Files that do not parse or have no enemies array are passed over, and if none
        // qualifies the name stays empty.
        if (enemies.is_array() && enemies.size() > most) {
            most = enemies.size();
            busiest = file.name;
        }
    }
    return busiest;
}

// The player's turn alone is not enough, because effects may still be queued or the lock held
// while it lasts. It is also false as long as one of the three managers does not exist.
bool WaitingForThePlayer() {
    const BoardManager* board = BoardManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    const MasterManager* master = MasterManager::instance.get();
    return board && game && master && game->currentState == GameState::PLAYERTURN && master->lockCount == 0 &&
           board->effectQueue.empty() && board->currentState == BoardManager::BoardState::WAITING;
}

// The check comes before the step, so a board already waiting returns true without running a
// frame. False means a fault or an exhausted limit.
bool Settle(sim::SimSession& session) {
    for (int i = 0; i < SETTLE_LIMIT && session.Fault().empty(); ++i) {
        if (WaitingForThePlayer()) return true;
        session.Frame();
    }
    return false;
}

void BM_BusiestFightFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("marrowbeck-bench-busy-" + std::to_string(::getpid())))
            .string();
    sim::SimSession session(sim::SessionSetup{dataDir, MARROWBECK_CONTENT_DIR, 1, std::nullopt});
    for (int i = 0; i < 2000 && !sim::SimSession::MenuSettled(); ++i)
        session.Frame();
    SaveLoadManager& saves = *SaveLoadManager::instance;
    saves.InitializeGameData();
    saves.InitializeClass();
    saves.InitializeGameMode();
    StartFightDirectly(BusiestLineup());
    if (!Settle(session)) {
        state.SkipWithError(("the fight did not reach the player's turn: " + session.Fault()).c_str());
        return;
    }

    // The player goes in first, which is why the enemy counter at the end is the size of the list
    // minus one.
    std::vector<Character*> fighters{PlayerManager::instance.get()};
    for (const engine::Ref<Enemy>& enemy : BoardManager::instance->enemyList)
        if (enemy && !enemy->isDead) fighters.push_back(enemy.get());
    // The position in the name table doubles as the status kind. Kinds without a template are
    // skipped.
    for (size_t t = 0; t < buffDebuffTypeNames.size(); ++t) {
        const auto type = static_cast<BuffDebuffType>(t);
        if (StatusTemplates::Get(type) == nullptr) continue;
        // Death is checked again for every kind, so a fighter that dies partway through gets no
        // further statuses.
        for (Character* fighter : fighters)
            if (fighter && !fighter->isDead) fighter->ApplyBuffDebuff(type, 1);
    }
    // Applying statuses may leave work behind, so the board has to come to rest again before the
    // timing starts. Otherwise the first measured frames could include that work.
    if (!Settle(session)) {
        state.SkipWithError(("the statuses ended the player's turn: " + session.Fault()).c_str());
        return;
    }
    // Counts what the fighters really hold, not what was applied, and leaves out empty entries.
    size_t statuses = 0;
    for (Character* fighter : fighters)
        statuses += std::count_if(fighter->buffDebuffs.begin(), fighter->buffDebuffs.end(),
                                  [](const auto& status) { return status != nullptr; });

    for (auto _ : state)
        session.Frame();
    if (!session.Fault().empty()) state.SkipWithError(session.Fault().c_str());
    state.counters["enemies"] = static_cast<double>(fighters.size() - 1);
    state.counters["statuses"] = static_cast<double>(statuses);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BusiestFightFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
