#pragma once
// Shared steps of the menu and run set-up tests: a game booted headless in English, waiting for
// an interactive menu, and the set-up's objects as the player sees them.
#include <gtest/gtest.h>

#include <string_view>

#include "TestGame.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "meta/CharacterSelectionManager.hpp"
#include "meta/MainMenuManager.hpp"

namespace mb::test {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Device::SetSystemLanguageOverride("english"); }
    void TearDown() override {
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        engine::Device::SetUtcNowOverride(std::nullopt);
    }

    static MasterManager& Master() { return *MasterManager::instance; }
    static SaveLoadManager& Saves() { return SaveLoadManager::Get(); }
    static CharacterSelectionManager& Selection() { return *CharacterSelectionManager::instance; }

    // No scene change under way, every fade done, and the screen in `state`.
    static bool Settled(MasterManager::State state) {
        const MasterManager* m = MasterManager::instance.get();
        return m && m->currentState == state && !m->isLoading && m->lockCount == 0 &&
               m->sceneLoadQueue.empty() && m->sceneUnloadQueue.empty();
    }
    static void ReachMenu(TestGame& game) {
        ASSERT_TRUE(game.RunUntil(
            [] { return Settled(MasterManager::State::MAINMENU) && MainMenuManager::instance; }));
        // The fade hands the pointer back one frame after the lock.
        game.RunFrames(2);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) {
        return button && button->interactable;
    }
    static bool SceneLoaded(std::string_view name) {
        return engine::SceneManager::GetSceneByName(name) != nullptr;
    }
};

}  // namespace mb::test
