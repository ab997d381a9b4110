#pragma once
// ParticleSystem: cosmetic particles (sparks, dust, embers) simulated in world space on scaled
// time. Each system draws from its own generator, seeded by `randomSeed`, so effects replay the
// same way and never shift the game's shared random sequence. Drawn as small circles by whoever
// draws the scene (Draw). Owned by its GameObject.
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"

namespace engine {

class Renderer;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 0;
    Color color;
};

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    int maxParticles = 100;
    float emissionRate = 10;  // particles per second while playing
    int burstCount = 0;       // emitted at once by each Play()
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor = Color::White();
    Vec3 gravity{};  // acceleration, world units per second squared
    // Particles leave along `direction` turned by up to half the spread either way (degrees).
    Vec3 direction{0, 1, 0};
    float spreadDegrees = 360;
    bool playOnAwake = true;
    // Fades each particle's alpha with its remaining life when drawn.
    bool fadeOut = true;
    int randomSeed = 1;

    void Awake() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    void Clear();
    // Emits now, up to the limit.
    void Emit(int count);
    // Restarts the generator from a seed.
    void SetRandomSeed(int seed);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies the live particles into `out` (resized to fit); returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (at most maxParticles); those with no life left go next step.
    void SetParticles(const std::vector<Particle>& particles);

    // Advances the simulation by a given time; Update calls it with Time::deltaTime.
    void Simulate(float seconds);

    using WorldToScreen = std::function<Vec3(Vec3)>;
    void Draw(Renderer& renderer, const WorldToScreen& worldToScreen) const;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    RandomGenerator random_{1};
    double emissionDebt_ = 0;  // fractional particles carried to the next step
    bool playing_ = false;
};

}  // namespace engine
