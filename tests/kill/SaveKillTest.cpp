// The real game, killed again and again at random instants while it saves a run in progress,
// must leave a store that opens, whose records all load, and whose run and player records come
// from one save: the last one committed before the kill, never an older one.
//
// MARROWBECK_KILLS sets the number of kills (a few by default, for CI); MARROWBECK_KILL_SEED the
// generator of the instants.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.hpp"
#include "app/SaveLoop.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/StoredText.hpp"
#include "engine/Prefs.hpp"

extern char** environ;

namespace mb {
namespace {

using namespace std::chrono_literals;

constexpr int DEFAULT_KILLS = 6;
// The longest wait from the first save to the kill; a save takes a few milliseconds.
constexpr int LONGEST_WAIT_US = 60000;
constexpr auto START_UP_LIMIT = 120s;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The game started with its standard output on a pipe; killed when it goes.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::string& logFile) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (spawned != 0) {
            pid_ = -1;
            throw std::runtime_error("cannot start " + args[0]);
        }
    }
    ~GameProcess() {
        Kill();
        ::close(output_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads the output until a line holds `line`; false when the game ends or the time runs out.
    bool WaitForLine(const std::string& line, std::chrono::steady_clock::duration limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        std::string seen;
        while (seen.find(line) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left <= 0ms) return false;
            pollfd p{output_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[256];
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    // SIGKILL, and true when that is what ended the game (it had not stopped by itself).
    bool Kill() {
        if (pid_ < 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// What a killed game left, read as the game reads it at its next start.
struct LeftStore {
    std::string fault;  // empty when every record loads and the records fit together
    int saveNumber = 0;
};

// A record as the game's next start reads it; a refusal is a fault here, since the game wrote it.
template <class Read>
auto Load(const engine::PrefsDatabase& store, std::string_view key, const Read& read, std::string& fault) {
    const std::string text = store.GetString(key);
    std::string refusal;
    auto record = read(text, &refusal);
    if (!record) fault = std::string(key) + " does not load (" + refusal + "): " + text;
    return record;
}

LeftStore Inspect(const std::string& folder) {
    LeftStore left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos)
            left.fault = "the store was unusable and moved aside: " + entry.path().string();
    if (!left.fault.empty()) return left;
    std::string error;
    const auto store = engine::PrefsDatabase::Open(folder + "/prefs.sqlite3", &error);
    if (!store) return {"the store does not open: " + error, 0};
    std::string& fault = left.fault;

    if (store->GetString(SaveLoadManager::resetVersionKey) != SaveLoadManager::resetVersion)
        return {"the reset marker is missing", 0};
    for (const std::string& key :
         {"settingsData", "playerData", "gameData", "ownedCardsData", "achievementData"})
        if (!store->GetString(key + std::string(SaveLoadManager::unreadableSuffix)).empty())
            return {"a record was found unreadable: " + key, 0};
    const int tutorial = store->GetInt(SaveLoadManager::tutorialStateKey, 1);
    if (tutorial != 0 && tutorial != 1) return {"tutorialState is " + std::to_string(tutorial), 0};
    if (!Load(*store, SaveLoadManager::settingsDataKey, StoredText::Settings, fault)) return left;
    const auto player = Load(*store, SaveLoadManager::playerDataKey, StoredText::Player, fault);
    if (!player) return left;
    left.saveNumber = player->highScore;
    if (!store->GetString(SaveLoadManager::ownedCardsDataKey).empty() &&
        !Load(*store, SaveLoadManager::ownedCardsDataKey, StoredText::OwnedCards, fault))
        return left;
    if (!store->GetString(SaveLoadManager::achievementDataKey).empty() &&
        !Load(*store, SaveLoadManager::achievementDataKey, StoredText::Achievements, fault))
        return left;

    // The run record is deleted only together with the player record of a run's end.
    if (store->GetString(SaveLoadManager::gameDataKey).empty()) {
        if (player->highScore % SaveLoop::RUN_END_EVERY != 0)
            fault = "no run stored, but save " + std::to_string(player->highScore) + " was a run save";
        return left;
    }
    const auto run = Load(*store, SaveLoadManager::gameDataKey, StoredText::Run, fault);
    if (!run || run->gold == player->highScore) return left;
    // After a run's end, start-up writes a fresh run record before the loop's first save.
    const bool freshAfterRunEnd =
        !run->difficultyLocked && run->gold == 0 && player->highScore % SaveLoop::RUN_END_EVERY == 0;
    if (!freshAfterRunEnd)
        fault = "the run is from save " + std::to_string(run->gold) + ", the player from save " +
                std::to_string(player->highScore);
    return left;
}

TEST(SaveKill, EveryKillLeavesTheLastCommittedSaveWhole) {
    const int kills = EnvNumber("MARROWBECK_KILLS", DEFAULT_KILLS);
    std::mt19937 random(static_cast<unsigned>(EnvNumber("MARROWBECK_KILL_SEED", 1)));
    std::uniform_int_distribution<int> wait(0, LONGEST_WAIT_US);
    const test::TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directory(data);
    const std::string log = dir.File("game.log");

    int lastSave = 0;
    int killedWhileSaving = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            GameProcess game({MARROWBECK_GAME, "--headless", "--save-loop", "--data-dir", data, "--content",
                              MARROWBECK_CONTENT_DIR, "--seed", std::to_string(kill)},
                             log);
            ASSERT_TRUE(game.WaitForLine(SaveLoop::STARTED_LINE, START_UP_LIMIT))
                << "the game did not reach its saves; its log is " << log;
            std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
            killedWhileSaving += game.Kill() ? 1 : 0;
        }
        const LeftStore left = Inspect(data);
        ASSERT_EQ(left.fault, "");
        ASSERT_GE(left.saveNumber, lastSave) << "a committed save was lost";
        lastSave = left.saveNumber;
    }
    EXPECT_EQ(killedWhileSaving, kills);
    EXPECT_GT(lastSave, 0);
}

}  // namespace
}  // namespace mb
