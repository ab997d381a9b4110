#pragma once
// CameraManager: drives the noise of a screen's camera rig: a short, strong shake when a hit
// lands (when the camera-shake setting allows), the rig's idle sway otherwise, and a camera move
// toward the board and back for scene content. It sits on the rig's object in the scenes that
// have one; `instance` is the current screen's, set at creation and cleared when its scene
// unloads.
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/CameraNoise.hpp"

namespace mb {

class CameraManager : public engine::Component {
    ENGINE_COMPONENT(CameraManager)
public:
    static inline engine::Ref<CameraManager> instance;
    static constexpr float HIT_SHAKE_SECONDS = 0.2f;

    // Set in the scene; may be absent.
    engine::Ref<engine::Camera> virtualCamera;
    engine::Ref<engine::CameraNoise> virtualCameraNoise;
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2;
    float originalShakeAmplitude = 0;
    float originalShakeFrequency = 0;
    std::shared_ptr<const engine::NoiseProfile> originalShakeProfile;
    float targetFrequency = 0;
    float targetAmplitude = 0;
    engine::Vec3 idlePosition;
    engine::Vec3 targetPosition;
    float moveSpeed = 1;

    // Forgets the instance when the scene that holds it starts to unload.
    static void ClearIfIn(const std::string& sceneName);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void Shake(float duration);
    void ScreenShakeOnOff();
    void StartAttackAnimation();
    void CancelAttackAnimation();

private:
    static bool ShakeOff();
    engine::Routine ShakeRoutine(float duration);
};

// A camera rig for a screen: a main camera with its noise, its resizer and the camera manager on
// one object.
engine::GameObject* BuildCameraRig();

}  // namespace mb
