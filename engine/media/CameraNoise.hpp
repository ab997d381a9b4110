#pragma once
// CameraNoise: a shake for the Camera on the same object, as a sum of sine waves from a
// NoiseProfile asset scaled by two gains the game turns up and down. Its clock is scaled time x
// frequencyGain, so it is the same headless and in the window and stands still at time scale 0.
// Owned by its GameObject; the profile is shared.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Resources.hpp"

namespace engine {

struct NoiseWave {
    float frequency = 1;  // cycles per second
    float amplitude = 0;  // world units
    float phase = 0;      // radians
};

// The waves of a shake, per axis (content/Animations/Noise/<name>.json:
// {"x":[{"frequency":8,"amplitude":0.1,"phase":0}], "y":[...]}).
class NoiseProfile {
public:
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<NoiseProfile> LoadAsset(const AssetFile& file);
    static std::shared_ptr<NoiseProfile> Parse(const Json& json, std::string_view source);

    std::vector<NoiseWave> x, y;
    Vec3 Offset(double time) const;
};

class CameraNoise : public Component {
    ENGINE_COMPONENT(CameraNoise)
public:
    float amplitudeGain = 1;
    float frequencyGain = 1;
    // Null: no shake.
    std::shared_ptr<const NoiseProfile> profile;

    Vec3 offset() const;

    void Awake() override;
    void Update() override;

private:
    double time_ = 0;
};

}  // namespace engine
