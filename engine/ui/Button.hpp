#pragma once
// A pressable element: fires onClick when the pointer went down on it and is released over it,
// if it takes presses then. Owned by its GameObject.
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class Button : public Selectable {
    ENGINE_COMPONENT(Button)
public:
    UiEvent<> onClick;

protected:
    void OnClicked() override { onClick.Invoke(); }
};

}  // namespace engine
