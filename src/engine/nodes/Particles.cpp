/*
 * Simulates and draws short-lived copies of one frame. A timer started in entered() calls step()
 * with the seconds passed, which moves the living, drops the expired and then calls emit() for
 * those now due. draw() only reads the result and works out turn and opacity from each particle's
 * age.
 */
#include "engine/nodes/Particles.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float pick(Particles::Varying value) {
    return value.mean + value.variance * Random::real(-1, 1);
}

}  // namespace

Particles::Particles(Settings settings)
    : m_settings(std::move(settings)), m_frame(FrameCache::shared().findOrLoad(m_settings.picture)) {
    setAnchor({0.5f, 0.5f});
    // Room for as many as can be alive at once: 10 a second with lives of 1 ± 0.5 seconds reserve
    // 16. emit() treats this capacity as its limit, so the vector does not grow while running.
    m_particles.reserve(std::ceil(m_settings.perSecond * (m_settings.life.mean + m_settings.life.variance)) + 1);
}

void Particles::entered() {
    timers().everyFrame("particles", [this](float seconds) { step(seconds); });
}

void Particles::step(float seconds) {
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Dropping comes before emitting, so the expired make room for the new, and draw() sees no age
    // at or past its life.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_emitting) return;
    // The fraction carries over: 10 a second over 0.25 seconds makes 2.5 due, so two are emitted
    // and 0.5 waits. Nothing builds up while emitting is off.
    for (m_due += m_settings.perSecond * seconds; m_due >= 1; --m_due) emit();
}

void Particles::emit() {
    // At the limit the particle is skipped, yet step() still counts it as paid, so no backlog
    // forms.
    if (m_particles.size() == m_particles.capacity()) return;
    const float direction = pick(m_settings.direction) * kRadiansPerDegree;
    m_particles.push_back({.position = {pick({0, m_settings.spread.x}), pick({0, m_settings.spread.y})},
                           .velocity = Point{std::cos(direction), std::sin(direction)} * pick(m_settings.speed),
                           .size = pick(m_settings.size),
                           .radiansPerSecond = pick(m_settings.spin) * kRadiansPerDegree,
                           .life = std::max(pick(m_settings.life), 0.001f)});
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame.texture) return;
    const float aspect = m_frame.area.height / m_frame.area.width;
    // One unit wide and centred on the origin, so that `size` can be a plain factor in the
    // transform: a 20 by 10 frame at size 16 covers 16 by 8.
    const Quad quad{{-0.5f, -aspect / 2, 1, aspect}, m_frame.shares()};
    for (const Particle& particle : m_particles) {
        const float sine = std::sin(particle.radiansPerSecond * particle.age) * particle.size;
        const float cosine = std::cos(particle.radiansPerSecond * particle.age) * particle.size;
        const Transform place{cosine, -sine, sine, cosine, particle.position.x, particle.position.y};
        // With an end opacity of 0, a quarter of the way through a life gives 191.25, cut to 191.
        const float opacity = std::lerp(255.f, static_cast<float>(m_settings.endOpacity), particle.age / particle.life);
        const Color color = state.color * Color{.a = static_cast<std::uint8_t>(opacity)};
        renderer.draw({m_frame.texture, color, m_settings.blend}, state.toWorld * place, quad);
    }
}

}  // namespace engine
