// A node that keeps giving off small copies of a picture, such as snowflakes, for as long as it is on stage.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    /// Each particle gets a value from `mean - variance` to `mean + variance`.
    struct Varying {
        float mean = 0;
        float variance = 0;
    };

    struct Settings {
        std::string picture;
        float perSecond = 10;
        Varying life{1};         ///< Seconds.
        Point spread;            ///< How far from the node's origin a particle may start, either way.
        Varying direction{-90};  ///< Degrees anticlockwise from the right.
        Varying speed;           ///< Units a second.
        Point gravity;           ///< Units a second, each second.
        Varying size{16};        ///< The width; the height keeps the picture's shape.
        Varying spin;            ///< Degrees a second.
        int endOpacity = 0;      ///< Reached at the end of a life, from 255.
        Blend blend;
    };

    explicit Particles(Settings settings);

    const Settings& settings() const { return m_settings; }
    /// The particles that are alive.
    std::size_t count() const { return m_particles.size(); }
    /// Those that are alive go on either way.
    void setEmitting(bool emitting) { m_emitting = emitting; }
    std::string_view pictureName() const override { return m_settings.picture; }

private:
    struct Particle {
        Point position;
        Point velocity;
        float size;
        float radiansPerSecond;
        float life;
        float age = 0;
    };

    void entered() override;
    void step(float seconds);
    void emit();
    void draw(Renderer& renderer, const DrawState& state) override;

    Settings m_settings;
    Frame m_frame;
    std::vector<Particle> m_particles;
    float m_due = 0;  // The share of the next particle that time has already paid for.
    bool m_emitting = true;
};

}  // namespace engine
