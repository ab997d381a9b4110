#pragma once
// CharacterSelectionManager: the run set-up panel of the main menu. The player picks a mode once
// a difficulty above normal is unlocked, then a class and, in classic mode, a difficulty up to the
// class's highest; the start writes the choices into the fresh run record, initialises and saves
// the run and hands over to MainMenuManager::StartGame. Lives on the main menu scene.
#include <array>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace mb {

class CharacterSelectionManager : public engine::Component {
    ENGINE_COMPONENT(CharacterSelectionManager)
public:
    static inline engine::Ref<CharacterSelectionManager> instance;
    static constexpr int CLASSIC_MODE = 0;
    static constexpr int DAILY_MODE = 1;

    int currentModeId = CLASSIC_MODE;
    int currentClassId = 0;
    std::array<engine::Ref<engine::GameObject>, 3> classContainerObjects;
    std::array<engine::Ref<engine::Text>, 3> activeLevelTexts;
    std::array<engine::Ref<engine::Text>, 3> deactiveLevelTexts;
    engine::Ref<engine::Text> difficultyIndicatorText;
    engine::Ref<engine::GameObject> tormentDifficulty;
    engine::Ref<engine::GameObject> normalDifficulty;
    engine::Ref<engine::Button> decreaseDifficultyButton;
    engine::Ref<engine::Button> doubleDecreaseDifficultyButton1;
    engine::Ref<engine::Button> doubleDecreaseDifficultyButton2;
    engine::Ref<engine::Button> increaseDifficultyButton;
    engine::Ref<engine::Button> doubleIncreaseDifficultyButton1;
    engine::Ref<engine::Button> doubleIncreaseDifficultyButton2;
    engine::Ref<engine::GameObject> modeSelectionPanel;
    // The class and difficulty choice, shown by the two set-up loaders and hidden by Close.
    engine::Ref<engine::GameObject> classSelectionPanel;

    void Awake() override;

    void Open();
    void OpenModePanel(int modeId);
    void OnModeSelectionClosePressed();
    void LoadClassicPanel();
    void LoadDailyChallengePanel();
    void OnClassPressed(int id);
    void DecreaseDifficulty(bool doubleButtonPressed);
    void IncreaseDifficulty(bool doubleButtonPressed);
    void OnStartPressed();
    void LoadLevelTexts();
    void Close();

    // H(class, mode): the highest difficulty the set-up offers.
    int HighestDifficulty(int classId, int modeId) const;

private:
    void SetDecreaseButtons(bool enabled);
    void SetIncreaseButtons(bool enabled);
    void ShowDifficultyButtons(bool shown);
    // The torment look for a difficulty above 0, the normal look for 0.
    void ShowTorment(bool torment);
};

}  // namespace mb
