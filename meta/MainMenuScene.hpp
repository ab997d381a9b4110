#pragma once
// The main menu screen ("MainMenuScene") drawn by code: the menu's column of buttons, the day's
// challenge rules, the language choice, the badges, the fading panels and the run set-up, wired
// to MainMenuManager and CharacterSelectionManager.
#include <string_view>

namespace mb {

inline constexpr std::string_view kMainMenuSceneName = "MainMenuScene";

void RegisterMainMenuScene();

}  // namespace mb
