#pragma once
// AchievementButton: one row of the main menu's achievements panel: the title with its target,
// the progress bar and count, and the claim button that unlocks the reward card for good, or the
// claimed mark once the card is unlocked (however it was). Owned by the panel's list.
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "meta/Achievement.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class AchievementButton : public engine::Component {
    ENGINE_COMPONENT(AchievementButton)
public:
    std::string achievementName;
    std::string rewardCardName;
    // The table entry as the row shows it.
    std::optional<Achievement> achievement;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> achievementText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> acquiredImage;
    bool isAcquired = false;
    engine::Ref<engine::Button> button;

    void Start() override;
    // The claim: unlocks and stores the reward card and shows it in the menu's reward view.
    void OnButtonPress();
};

}  // namespace mb
