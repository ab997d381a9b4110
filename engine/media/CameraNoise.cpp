/*
 * Reads lists of sine waves from JSON and adds them up into an offset for the camera. Update
 * advances a private clock, and offset evaluates the profile at that clock when asked, so repeated
 * calls between updates agree. Camera reaches it through the link that Awake sets.
 */
#include "engine/media/CameraNoise.hpp"

#include <cmath>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/media/Camera.hpp"

namespace engine {

namespace {
// A missing axis means no waves and so no movement along it. Errors carry the path to the value,
// such as x[1].frequency after the source name.
std::vector<NoiseWave> ReadWaves(const Json& json, std::string_view source, std::string_view axis) {
    std::vector<NoiseWave> waves;
    const Json* list = FindMember(json, axis);
    if (!list) return waves;
    const std::string field = std::string(source) + ": " + std::string(axis);
    if (!list->is_array()) throw ContentError(field + ": expected a list");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& w = (*list)[i];
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (!w.is_object()) throw ContentError(at + ": expected an object");
        NoiseWave wave;
        if (!ReadMember(w, "frequency", wave.frequency))
            throw ContentError(at + ".frequency: expected a number");
        if (!ReadMember(w, "amplitude", wave.amplitude))
            throw ContentError(at + ".amplitude: expected a number");
        // Looks for the member first, so a missing phase keeps its default of 0 while one of the
        // wrong type is still an error.
        if (FindMember(w, "phase") && !ReadMember(w, "phase", wave.phase))
            throw ContentError(at + ".phase: expected a number");
        waves.push_back(wave);
    }
    return waves;
}

double Sum(const std::vector<NoiseWave>& waves, double time) {
    double sum = 0;
    // With frequency 8, amplitude 0.1 and phase 0, at 1/32 s the angle is a quarter turn and the
    // wave adds its full 0.1.
    for (const NoiseWave& w : waves)
        sum += w.amplitude * std::sin(2 * std::numbers::pi * w.frequency * time + w.phase);
    return sum;
}
}  // namespace

std::shared_ptr<NoiseProfile> NoiseProfile::LoadAsset(const AssetFile& file) {
    std::string error;
    const auto json = ParseJson(file.ReadText(), &error);
    if (!json) throw ContentError(file.filePath + ": " + error);
    return Parse(*json, file.filePath);
}

std::shared_ptr<NoiseProfile> NoiseProfile::Parse(const Json& json, std::string_view source) {
    if (!json.is_object()) throw ContentError(std::string(source) + ": expected an object");
    auto p = std::make_shared<NoiseProfile>();
    p->x = ReadWaves(json, source, "x");
    p->y = ReadWaves(json, source, "y");
    return p;
}

Vec3 NoiseProfile::Offset(double time) const {
    // z stays 0, so a shake never changes the depths that Camera works out.
    return {static_cast<float>(Sum(x, time)), static_cast<float>(Sum(y, time)), 0};
}

Vec3 CameraNoise::offset() const {
    // Disabling the component or clearing the profile centres the view again at once.
    if (!profile || !isActiveAndEnabled()) return {};
    return profile->Offset(time_) * amplitudeGain;
}

void CameraNoise::Awake() {
    if (auto* camera = GetComponent<Camera>()) camera->noise_ = this;
}

void CameraNoise::Update() {
    // The gain scales each step, not the total time, so changing it alters the speed without a
    // jump: after 10 s at gain 1, a gain of 2 carries on from 10 and does not leap to 20.
    time_ += static_cast<double>(Time::deltaTime) * frequencyGain;
}

}  // namespace engine
