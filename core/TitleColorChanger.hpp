#pragma once
// TitleColorChanger: tints a title from white to a soft red (1, 0.6, 0.6) and back every 2.4
// seconds. Screen content.
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

class TitleColorChanger : public engine::Component {
    ENGINE_COMPONENT(TitleColorChanger)
public:
    engine::Ref<engine::Text> graphic;

    void Update() override;
};

}  // namespace mb
