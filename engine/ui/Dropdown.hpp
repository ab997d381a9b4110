#pragma once
// A choice among texts: shows the chosen option in its caption and, when clicked, opens the list
// of options on a canvas above every other; choosing one sets the value and notifies. The list's
// objects are named "Dropdown List", "Blocker" (the rest of the screen: a press there closes the
// list) and "Item <index>: <text>", so tests can press them by name. Owned by its GameObject; the
// open list belongs to the active scene and goes when the dropdown closes, hides or goes.
#include <string>
#include <vector>

#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class Dropdown : public Selectable {
    ENGINE_COMPONENT(Dropdown)
public:
    Dropdown() = default;
    // A copy starts closed.
    Dropdown(const Dropdown& o);

    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    // Shows the chosen option; the first Text under the dropdown when none is set.
    Ref<Text> captionText;

    int value() const { return value_; }
    // Clamped to the options; notifies when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return list_ != nullptr; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnClicked() override { Show(); }

private:
    int Clamped(int value) const;
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace engine
