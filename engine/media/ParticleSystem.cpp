/*
 * Simulates and draws a pool of particles that never emits beyond maxParticles. Update passes the
 * frame time to Simulate, which ages and moves the living, removes the dead and then emits what
 * the rate has earned. Bursts from Play and direct calls to Emit go through the same limit. Random
 * angles come from a seeded generator, so the order of emissions decides what each particle gets.
 */
#include "engine/media/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

void ParticleSystem::Awake() {
    // Seeded before Play, whose burst already draws from the generator.
    random_.InitState(randomSeed);
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Play() {
    const bool wasPlaying = playing_;
    playing_ = true;
    // Calling Play again while playing adds another burst but keeps the fraction of a particle
    // already earned.
    if (!wasPlaying) emissionDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    // Ends only the emission by rate; living particles go on moving and fade out in Simulate.
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    emissionDebt_ = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::SetRandomSeed(int seed) {
    randomSeed = seed;
    random_.InitState(seed);
}

void ParticleSystem::EmitOne() {
    const float base = std::atan2(direction.y, direction.x);
    const float spread = spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    // Half the spread to either side: 30 degrees gives -15 to +15 around the direction.
    const float offset = random_.Range(-spread / 2, spread / 2);
    const float angle = base + offset;
    Particle p;
    p.position = transform().position();
    p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * startSpeed;
    p.remainingLifetime = p.startLifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        // Velocity changes before position, so gravity already acts within the same step.
        p.velocity = p.velocity + gravity * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Emission comes after the movement, so new particles start at the emitter with their full
    // lifetime.
    if (!playing_ || emissionRate <= 0) return;
    emissionDebt_ += static_cast<double>(emissionRate) * seconds;
    // Whole particles are emitted and the fraction is carried over: at rate 10 and steps of 0.016
    // s, the seventh step reaches 1.12, emits one and keeps 0.12. The small addition stops
    // rounding from delaying one that is due.
    const int due = static_cast<int>(emissionDebt_ + 1e-6);
    emissionDebt_ -= due;
    // At the limit, what cannot be emitted is dropped rather than saved up for a flood later.
    Emit(due);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // Takes the first ones up to the limit; a negative limit counts as 0, which would otherwise
    // turn into a huge unsigned number.
    const size_t n = std::min(particles.size(), static_cast<size_t>(std::max(0, maxParticles)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Draw(Renderer& renderer, const WorldToScreen& worldToScreen) const {
    for (const Particle& p : particles_) {
        const Vec3 centre = worldToScreen(p.position);
        // Projects a point on the rim as well as the centre, so the radius follows whatever scale
        // the mapping applies.
        const Vec3 edge = worldToScreen(p.position + Vec3{p.size / 2, 0, 0});
        const float radius = std::fabs(edge.x - centre.x);
        if (radius <= 0) continue;
        Color c = p.color;
        // Alpha falls in step with the life left: 0.5 s out of 2 s leaves a quarter. The test on
        // startLifetime avoids a division by zero.
        if (fadeOut && p.startLifetime > 0) c.a *= mathf::Clamp01(p.remainingLifetime / p.startLifetime);
        renderer.FillCircle(centre.xy(), radius, c);
    }
}

}  // namespace engine
