#pragma once
// CameraResizer: on screens close to square (3 : 2 or narrower) its object's camera gets a wider
// field of view, so a scene laid out for wide screens still shows what matters. Scene content.
#include "engine/Component.hpp"

namespace mb {

class CameraResizer : public engine::Component {
    ENGINE_COMPONENT(CameraResizer)
public:
    static constexpr float SQUARISH_ASPECT = 1.5f;
    static constexpr float SQUARISH_FIELD_OF_VIEW = 50;

    void Start() override;
};

}  // namespace mb
