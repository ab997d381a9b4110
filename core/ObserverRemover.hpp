#pragma once
// ObserverRemover: added by the event bus to every object that registers a handler, so that the
// object leaves every key's table when it is destroyed (at the end of the frame of its Destroy).
#include "engine/Component.hpp"

namespace mb {

class ObserverRemover : public engine::Component {
    ENGINE_COMPONENT(ObserverRemover)
public:
    void OnDestroy() override;
};

}  // namespace mb
