#pragma once
// TextLanguageSetter: fills the fixed text label of its object from the loaded language's static
// strings once, when the object first runs, then removes itself. Placed on labels by the screen
// layouts; owned by the label's object.
#include <string>

#include "engine/Component.hpp"

namespace mb {

class TextLanguageSetter : public engine::Component {
    ENGINE_COMPONENT(TextLanguageSetter)
public:
    static constexpr const char* kMissingText = "LANGUAGE_ERROR";

    std::string key;

    void Start() override;
};

}  // namespace mb
