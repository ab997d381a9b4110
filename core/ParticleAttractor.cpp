/*
 * Steers a particle system's live particles toward a target point once a delayed call has switched
 * the pull on. Start schedules StartPull by its name, which the method table maps to the function;
 * from then on LateUpdate copies the particles out, changes velocity or lifetime, and writes them
 * back.
 */
#include "core/ParticleAttractor.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace mb {

const engine::MethodTable& ParticleAttractor::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods()).Add("StartPull", &ParticleAttractor::StartPull);
    return table;
}

void ParticleAttractor::Start() {
    pulling = false;
    Invoke("StartPull", PULL_DELAY);
}

void ParticleAttractor::StartPull() {
    moveSpeed = PULL_SPEED;
    pulling = true;
}

void ParticleAttractor::LateUpdate() {
    engine::ParticleSystem* system = particleSystems.get();
    const engine::RectTransform* point = suctionPoint.get();
    if (!pulling || !system || !point) return;
    if (particles.size() < static_cast<size_t>(system->maxParticles))
        particles.resize(static_cast<size_t>(system->maxParticles));
    const int live = system->GetParticles(particles);
    // The target is an offset from this object's position, so particle positions are compared with
    // it in that same frame.
    const engine::Vec3 target = point->transform().position() - transform().position();
    // The largest velocity change per frame: at 0.02 seconds and speed 3000 it is 60, so particles
    // curve in rather than snap.
    const float step = engine::Time::deltaTime * moveSpeed;
    for (int i = 0; i < live; ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        const engine::Vec3 d = target - p.position;
        if (d.Length() < ARRIVAL_DISTANCE)
            p.remainingLifetime = 0;
        else
            p.velocity = engine::mathf::MoveTowards(p.velocity, d.Normalized() * moveSpeed, step);
    }
    system->SetParticles(particles);
}

}  // namespace mb
