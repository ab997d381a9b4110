/*
 * Eases the noise gains and the camera's position toward target values a little each frame. Shake,
 * the attack moves and the shake setting mostly work by changing those targets, and Update does
 * the moving. Start records the rig's resting gains, profile and position first, because the way
 * back from a shake or an attack move leads to those records. The shake setting is read afresh
 * from the save manager whenever it is needed.
 */
#include "core/CameraManager.hpp"

#include <algorithm>

#include "core/CameraResizer.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"

namespace mb {
namespace {
// Doubles as the resource path and, with the folder and extension added, the path in the error
// message.
constexpr const char* kRigNoise = "Animations/Noise/CameraSway";
// The rig's rest gains: a barely visible, slow sway.
constexpr float kRestAmplitude = 0.05f;
constexpr float kRestFrequency = 0.2f;
}  // namespace

// Compares the scene's name, so unloading one screen does not drop the manager of another.
void CameraManager::ClearIfIn(const std::string& sceneName) {
    if (CameraManager* c = instance.get())
        if (const engine::Scene* scene = c->gameObject().scene(); scene && scene->name() == sceneName)
            instance = nullptr;
}

void CameraManager::Awake() {
    instance = this;
}

void CameraManager::OnDestroy() {
    // A newer rig may already have taken the instance; destroying the old one must not clear it.
    if (instance.get() == this) instance = nullptr;
}

const engine::MethodTable& CameraManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("Shake", &CameraManager::Shake)
            .Add("ScreenShakeOnOff", &CameraManager::ScreenShakeOnOff)
            .Add("StartAttackAnimation", &CameraManager::StartAttackAnimation)
            .Add("CancelAttackAnimation", &CameraManager::CancelAttackAnimation);
    return table;
}

// Without a save manager the shake counts as switched off.
bool CameraManager::ShakeOff() {
    return !SaveLoadManager::instance || SaveLoadManager::instance->settingsSaveData.cameraShakeOption == 1;
}

void CameraManager::Start() {
    if (virtualCamera) {
        virtualCameraNoise =
            engine::Ref<engine::CameraNoise>(virtualCamera->GetComponent<engine::CameraNoise>());
        if (engine::CameraNoise* noise = virtualCameraNoise.get()) {
            originalShakeAmplitude = noise->amplitudeGain;
            originalShakeFrequency = noise->frequencyGain;
            originalShakeProfile = noise->profile;
        }
        targetAmplitude = originalShakeAmplitude;
        targetFrequency = originalShakeFrequency;
    }
    idlePosition = targetPosition = transform().position();
    // Comes after the recording above, since it may put originalShakeProfile back on the noise.
    ScreenShakeOnOff();
}

// Switching off removes the noise profile, which stops the idle sway as well as hits; switching on
// restores the recorded profile and resting targets.
void CameraManager::ScreenShakeOnOff() {
    engine::CameraNoise* noise = virtualCameraNoise.get();
    if (!noise) return;
    if (ShakeOff()) {
        noise->profile = nullptr;
    } else {
        noise->profile = originalShakeProfile;
        targetAmplitude = originalShakeAmplitude;
        targetFrequency = originalShakeFrequency;
    }
}

void CameraManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::SPACE)) Shake(HIT_SHAKE_SECONDS);
    const float dt = engine::Time::deltaTime;
    if (engine::CameraNoise* noise = virtualCameraNoise.get()) {
        // Closes a share of the remaining gap each frame: at 0.02 seconds per frame that is 6
        // percent, so a gain of 1.2 heading for 0.05 drops to 1.131 in the first step.
        noise->frequencyGain = engine::mathf::Lerp(noise->frequencyGain, targetFrequency, 3 * dt);
        noise->amplitudeGain = engine::mathf::Lerp(noise->amplitudeGain, targetAmplitude, 3 * dt);
    }
    const engine::Vec3 position = transform().position();
    if (position != targetPosition)
        transform().SetPosition(engine::mathf::Lerp(position, targetPosition, 3 * dt * moveSpeed));
}

void CameraManager::Shake(float duration) {
    if (ShakeOff()) return;
    // Ends the wait of an earlier shake, which would otherwise cut this one short: hits at 0 and
    // 0.1 seconds, each lasting 0.2, end together at 0.3.
    StopRoutine("ShakeRoutine");
    // The gains jump at once so the hit is felt immediately. The targets below get the same
    // values, or Update would start damping the shake straight away.
    if (engine::CameraNoise* noise = virtualCameraNoise.get()) {
        noise->amplitudeGain = shakeAmplitude;
        noise->frequencyGain = shakeFrequency;
    }
    targetAmplitude = shakeAmplitude;
    targetFrequency = shakeFrequency;
    StartRoutine(ShakeRoutine(duration), "ShakeRoutine");
}

// Only resets the targets after the wait; the fade back to rest is left to Update.
engine::Routine CameraManager::ShakeRoutine(float duration) {
    co_await engine::Seconds(duration);
    if (engine::CameraNoise* noise = virtualCameraNoise.get()) noise->profile = originalShakeProfile;
    targetAmplitude = originalShakeAmplitude;
    targetFrequency = originalShakeFrequency;
}

void CameraManager::StartAttackAnimation() {
    // Doubles the easing rate on the way in; CancelAttackAnimation returns at the normal rate.
    moveSpeed = 2;
    targetPosition = idlePosition + engine::Vec3{0, 0, 5};
}

void CameraManager::CancelAttackAnimation() {
    targetPosition = idlePosition;
    moveSpeed = 1;
}

engine::GameObject* BuildCameraRig() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    auto* noise = rig->AddComponent<engine::CameraNoise>();
    noise->profile = engine::Resources::Load<engine::NoiseProfile>(kRigNoise);
    if (!noise->profile) throw engine::ContentError(std::string("content/") + kRigNoise + ".json is missing");
    // Set before the manager is added, because its Start records these gains as the ones to return
    // to.
    noise->amplitudeGain = kRestAmplitude;
    noise->frequencyGain = kRestFrequency;
    auto* camera = rig->AddComponent<engine::Camera>();
    rig->AddComponent<CameraResizer>();
    auto* manager = rig->AddComponent<CameraManager>();
    // Start finds the noise through this reference, so it has to be set before Start runs.
    manager->virtualCamera = engine::Ref<engine::Camera>(camera);
    return rig;
}

}  // namespace mb
