/*
 * Collects error and exception log messages from SetUp to TearDown, where a single one fails the
 * test. Between the two, OpenMap boots a game, fills its run record and waits for the map. It
 * comes before Game, Events, Screen or Map, which dereference what it brings into being.
 */
#pragma once
// A booted game taken from the main menu to the map screen of a given run record: the player's
// scene and the map are loaded, the fades are over and every node has had its first run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.hpp"
#include "core/MasterManager.hpp"
#include "core/RelicType.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/services/RecordingCrashReports.hpp"
#include "engine/services/Services.hpp"
#include "run/MapGenerator.hpp"
#include "run/MapScreen.hpp"

namespace mb::test {

struct MapRun {
    int act = 0;
    int seed = 40;
    int visualSeed = 41;
    std::vector<int> nodeIds;
    std::vector<RelicType> relics;
    int currentHp = 50;
    int difficulty = 0;
};

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        // The hook captures this fixture, so TearDown has to remove it before the object dies.
        logHook_ = engine::Log::AddHook([this](const engine::LogMessage& message) {
            if (message.kind == engine::LogKind::ERROR || message.kind == engine::LogKind::EXCEPTION)
                failures_.push_back(message.text);
        });
    }
    void TearDown() override {
        // The game closes while the hook is still attached, so errors logged during shutdown count
        // as failures too.
        CloseGame();
        engine::Log::RemoveHook(logHook_);
        EXPECT_EQ(failures_, std::vector<std::string>{});
        engine::Services::Reset();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }

    static MasterManager& Master() { return *MasterManager::instance; }
    // True once no load is running, no lock is held and both scene queues are empty; a missing
    // master counts as not settled.
    static bool Settled() {
        const MasterManager* m = MasterManager::instance.get();
        return m && !m->isLoading && m->lockCount == 0 && m->sceneLoadQueue.empty() &&
               m->sceneUnloadQueue.empty();
    }
    static MapScreen& Screen() { return *MapScreen::instance; }
    static const MapGenerator& Map() { return *MapScreen::instance->Generator(); }
    // The id doubles as the node's index within its row, and neither number is range-checked.
    static MapNode& NodeAt(int row, int id) {
        return *Map().mapRows[static_cast<std::size_t>(row)]->nodes[static_cast<std::size_t>(id)];
    }
    static MapNode& FirstAvailable() { return *Screen().AvailableNodes().front().node; }

    // Boots, writes the run record and opens its map.
    void OpenMap(const MapRun& run) {
        // Destroys an earlier game first; assignment alone would construct the new one while the
        // old still lived.
        CloseGame();
        game_ = std::make_unique<TestGame>();
        ASSERT_TRUE(game_->RunUntil([] {
            return Settled() && MasterManager::instance->currentState == MasterManager::State::MAINMENU;
        }));
        // The record is filled in at the main menu, before StartMap, so the map opens from these
        // values.
        GameData& data = SaveLoadManager::Get().gameData;
        data.currentAct = run.act;
        data.difficultyLevel = run.difficulty;
        data.mapStateData = MapStateData{run.seed, run.visualSeed, run.nodeIds};
        data.maxHp = 75;
        data.currentHp = run.currentHp;
        data.maxEnergy = 3;
        data.drawCount = 5;
        data.eventEncountersCount = std::vector<int>{0, 0, 0};
        data.relicDataList.emplace();
        for (const RelicType relic : run.relics)
            data.relicDataList->emplace_back(static_cast<int>(relic), -1);
        data.curseDataList.emplace();
        Master().StartMap();
        ASSERT_TRUE(game_->RunUntil([] { return Settled() && MapScreen::instance; }));
        game_->RunFrames(1);
        // Installed only now, so Events() leaves out whatever was reported during boot and map
        // loading. The services own the recorder; crashes_ merely points at it until TearDown
        // resets them.
        crashes_ = &engine::Services::InstallCrashes(std::make_unique<engine::RecordingCrashReports>());
    }

    // The map's paths as walked from the first node: `rows` ids, each a target of the one before.
    static std::vector<int> WalkFirstTargets(const GameData& data, int rows) {
        MapGenerator map;
        map.StartGeneration(data);
        std::vector<int> ids;
        const MapNode* node = map.mapRows[0]->nodes[0].get();
        for (int r = 0; r < rows; ++r) {
            ids.push_back(node->id);
            // This step also runs after the last id is stored: with rows = 3 the node in row 2
            // needs a target as well.
            node = node->nodesTo.front();
        }
        return ids;
    }

    void CloseGame() { game_.reset(); }
    TestGame& Game() { return *game_; }
    std::vector<std::string> Events() const { return crashes_->Events(); }

private:
    std::unique_ptr<TestGame> game_;
    int logHook_ = 0;
    std::vector<std::string> failures_;
    engine::RecordingCrashReports* crashes_ = nullptr;
};

}  // namespace mb::test
