// The GL calls of the renderer: its one shader, the target that it draws to, and a draw call for each batch.
#pragma once

#include <array>

#include "engine/render/BatchList.h"
#include "engine/render/Image.h"

namespace engine {

class GlPipeline {
public:
    /// Draws to the host's surface from now on, and clears it.
    void targetSurface(Rect pixels);
    /// Draws over the contents of `texture` from now on, or over transparency when `clear`.
    void targetTexture(Texture& texture, bool clear = false);
    /// Returns the number of draw calls that it took.
    int submit(const BatchList::Batch& batch);
    /// What has been drawn to the target.
    Image readTarget() const;
    /// What `texture` holds, upright. Between passes.
    Image readTexture(Texture& texture);

private:
    void prepare(Rect pixels, bool toTexture);
    void createObjects();
    void apply(const BatchList::Batch& batch) const;

    int m_generation = 0;
    struct Program {
        unsigned name = 0;
        int projection = 0;
    };

    /// Reading from one, two and four textures.
    std::array<Program, 3> m_programs;
    unsigned m_indices = 0;
    unsigned m_framebuffer = 0;
    Rect m_area;
    bool m_toTexture = false;  // Then drawing is upside down, since a texture's rows run from the top.
};

}  // namespace engine
