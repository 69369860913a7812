/*
 * Turns batches into GL ES 2 draw calls. Choosing a target runs prepare(), which opens the context
 * if need be, makes the GL objects again after a loss and sets the projection; submit() then
 * relies on the area and direction stored there, so a target must come first. Reading a texture
 * back leaves the surface's framebuffer bound, so a target must be chosen again before more
 * drawing.
 */
#include "engine/render/GlPipeline.h"

#include <GLES2/gl2.h>

#include <numeric>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kQuadsPerCall = 16384;  // As many as 16-bit indices reach.

enum Attribute : GLuint { kPixel, kSource, kColor, kUnit };
constexpr Attribute kAttributes[] = {kPixel, kSource, kColor, kUnit};

constexpr const char* kVertexShader = R"(
uniform vec4 projection;
attribute vec2 pixel;
attribute vec2 source;
attribute vec4 color;
attribute float unit;
varying vec2 place;
varying vec4 tint;
varying float picked;
void main() {
    gl_Position = vec4(pixel * projection.xy + projection.zw, 0.0, 1.0);
    place = source;
    tint = color;
    picked = unit;
})";

// Medium precision cannot address single pixels of a large sheet. GL ES 2 indexes samplers by a loop's counter at
// most, and a software rasteriser may run every way of a branch, so each program reads as few textures as it may.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D pictures[WAYS];
varying vec2 place;
varying vec4 tint;
varying float picked;
void main() {
#if WAYS == 1
    gl_FragColor = texture2D(pictures[0], place) * tint;
#else
    vec4 pixel = vec4(0.0);
    for (int unit = 0; unit < WAYS; ++unit) {
        if (abs(picked - float(unit)) < 0.5) pixel = texture2D(pictures[unit], place);
    }
    gl_FragColor = pixel * tint;
#endif
})";

GLenum toGl(Blend::Factor factor) {
    // Indexed by the value of Blend::Factor, so both lists must keep the same order.
    constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                   GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                   GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and it goes with its program. Compile status
    // is not asked for here: a shader that did not compile makes the link fail, and buildProgram()
    // logs that.
    glDeleteShader(shader);
}

/// One that reads from any of `ways` textures.
GLuint buildProgram(int ways) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    // WAYS must stand ahead of the source, which uses it as an array size and in #if.
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format("#define WAYS {}\n{}", ways, kFragmentShader));
    // Locations take effect at linking, so they are bound before it. Both programs then share
    // them, and prepare() can enable the attributes once for either.
    glBindAttribLocation(program, kPixel, "pixel");
    glBindAttribLocation(program, kSource, "source");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kUnit, "unit");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Without a context the GL calls may write nothing, so this text and the GL_FALSE above
        // are what remains.
        char reason[512] = "there is no graphics context";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        log::error("cannot build the shader: {}", reason);
    }
    // glUniform calls act on the program in use. Sampler i is set to read from unit i, the order
    // in which apply() binds the batch's textures.
    glUseProgram(program);
    GLint units[BatchList::kTexturesPerBatch];
    std::iota(std::begin(units), std::end(units), 0);
    glUniform1iv(glGetUniformLocation(program, "pictures"), ways, units);
    return program;
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

static_assert(1 << 1 == BatchList::kTexturesPerBatch, "the last program reads from every unit");

// The old names are overwritten rather than deleted, since their objects died with the context and
// a new object may bear the same number. The first use comes here too, because m_generation starts
// at 0 and no context has that generation.
void GlPipeline::createObjects() {
    m_generation = GlContext::generation();
    m_madeAhead.reset();  // The rasteriser's programs died with the context.
    m_metInPlay.reset();
    for (std::size_t i = 0; i < m_programs.size(); ++i) {
        const GLuint name = buildProgram(1 << i);
        m_programs[i] = {name, glGetUniformLocation(name, "projection")};
    }
    glGenFramebuffers(1, &m_framebuffer);

    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * 6);
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles for each quad: quad 1 gets 4, 5, 6, 4, 6, 7. The last one, 16383, ends at
        // corner 65535, the highest that a GLushort holds.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glGenBuffers(1, &m_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void GlPipeline::prepare(Rect pixels, bool toTexture) {
    GlContext::require();
    if (m_generation != GlContext::generation()) createObjects();
    m_area = pixels;
    m_toTexture = toTexture;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The former target is detached even when the surface comes next, so that the framebuffer does
    // not keep a hold on that texture.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    if (!toTexture) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    glDisable(GL_DITHER);
    // In a target 100 high, y = 25 lands at -0.5 on the surface and at 0.5 in a texture. The flip
    // puts the picture's top edge in the texture's row 0.
    const float up = toTexture ? -1 : 1;
    for (const auto& [name, projection] : m_programs) {
        // Uniforms belong to a program, so each gets the projection, whichever one the batches
        // will use.
        glUseProgram(name);
        glUniform4f(projection, 2 / pixels.width, up * 2 / pixels.height, -1, -up);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    for (const Attribute attribute : kAttributes) glEnableVertexAttribArray(attribute);
}

void GlPipeline::targetSurface(Rect pixels) {
    prepare(pixels, false);
    // The scissor box limits glClear too, and one left by an earlier batch would leave part of the
    // target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPipeline::targetTexture(Texture& texture, bool clear) {
    prepare(Rect::of({}, texture.size()), true);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    if (!clear) return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Numbers the states from 0 to 191 as (target and blend) × 24 + textures. A smooth 256 × 100
// texture drawn normally into a texture has sides 1, textures 4 + 1 = 5 and blend 1, so it is (4 +
// 1) × 24 + 5 = 125. Pairs of textures take 8 to 23, without their filters.
int GlPipeline::drawStateOf(const BatchList::Batch& batch, bool toTexture) {
    const auto sidesOf = [&](int unit) {
        const auto isPowerOfTwo = [](float side) {
            const auto whole = static_cast<unsigned>(side);
            // Taking away 1 flips the lowest set bit and those below it: 256 & 255 is 0, while 100
            // & 99 is 96.
            return whole != 0 && (whole & (whole - 1)) == 0;
        };
        const Size size = batch.textures[unit]->size();
        return (isPowerOfTwo(size.width) ? 1 : 0) + (isPowerOfTwo(size.height) ? 2 : 0);
    };
    const int textures =
        batch.textureCount > 1 ? 8 + sidesOf(0) * 4 + sidesOf(1) : (batch.smooth[0] ? 4 : 0) + sidesOf(0);
    int blend = 3;
    if (batch.blend == Blend::replace()) blend = 0;
    if (batch.blend == Blend::normal()) blend = 1;
    if (batch.blend == Blend::masked()) blend = 2;
    return ((toTexture ? kBlends : 0) + blend) * kTextureStates + textures;
}

void GlPipeline::apply(const BatchList::Batch& batch) {
    (m_makingAhead ? m_madeAhead : m_metInPlay).set(drawStateOf(batch, m_toTexture));
    // The units above the batch's own are emptied, so that none holds the texture being drawn to.
    for (int unit = BatchList::kTexturesPerBatch - 1; unit >= 0; --unit) {
        // Counting down leaves unit 0 the active one when the loop ends.
        glActiveTexture(GL_TEXTURE0 + unit);
        if (unit < batch.textureCount) {
            batch.textures[unit]->bind();
            batch.textures[unit]->setSmooth(batch.smooth[unit]);
        } else {
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
    // The index of the smallest program that reads enough textures: 0 for one, 1 for two.
    std::size_t ways = 0;
    while ((1 << ways) < batch.textureCount) ++ways;
    glUseProgram(m_programs[ways].name);
    // One and Zero leave the source alone, so blending can be off altogether.
    setEnabled(GL_BLEND, batch.blend != Blend::replace());
    glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
    setEnabled(GL_SCISSOR_TEST, batch.scissor.has_value() || m_rows.has_value());
    Rect box = m_area;
    if (const auto& cut = batch.scissor) {
        // A texture's rows run from the top, so the box starts from the cut's upper edge: with a
        // top of 30 in a target 100 high, at row 70.
        const float y = m_toTexture ? m_area.height - cut->top() : cut->y;
        box = {m_area.x + cut->x, m_area.y + y, cut->width, cut->height};
    }
    if (const auto& rows = m_rows) {
        // The rows count in the target itself, so they are applied after the cut has been flipped
        // and moved.
        box = box.intersection({box.x, static_cast<float>(rows->first), box.width, static_cast<float>(rows->second)});
    }
    // A cut wholly outside the rows may leave a negative size, which GL refuses, keeping the
    // former box. Zero draws nothing.
    if (batch.scissor || m_rows) glScissor(box.x, box.y, std::max(0.f, box.width), std::max(0.f, box.height));
}

// The vertices must come in fours, or the rest would never run empty. 20000 quads take two calls,
// of 16384 and 3616.
int GlPipeline::submit(const BatchList::Batch& batch) {
    apply(batch);
    int calls = 0;
    for (std::span rest(batch.vertices); !rest.empty(); ++calls) {
        const std::size_t quads = std::min(rest.size() / 4, kQuadsPerCall);
        // These are addresses in our own memory, which GL takes them for only while no
        // GL_ARRAY_BUFFER is bound. They move on with each call, so the indices can start from 0
        // again.
        glVertexAttribPointer(kPixel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &rest[0].pixel);
        glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &rest[0].source);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &rest[0].color);
        glVertexAttribPointer(kUnit, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), &rest[0].unit);
        // The null is an offset into m_indices, which prepare() has bound.
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
        rest = rest.subspan(quads * 4);
    }
    return calls;
}

Image GlPipeline::readTarget() const {
    Image image(m_area.width, m_area.height);
    glReadPixels(m_area.x, m_area.y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels());
    // GL gives the bottom row first. A texture was drawn upside down, so its rows already come
    // from the top.
    if (!m_toTexture) image.flipRows();
    return image;
}

Image GlPipeline::readTexture(Texture& texture) {
    Image image(texture.size().width, texture.size().height);
    readTextureRows(texture, image, 0, image.height());
    return image;
}

void GlPipeline::readTextureRows(Texture& texture, Image& image, int firstRow, int rows) {
    GlContext::require();
    if (m_generation != GlContext::generation()) createObjects();
    // From row 90 of 100, a request for 20 rows reads 10. firstRow must not lie beyond the height,
    // since the upper bound may not fall below 0.
    rows = std::clamp(rows, 0, image.height() - firstRow);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    // Rows of four-byte pixels fit GL's default packing, so they follow one another without gaps,
    // as in the image.
    glReadPixels(0, firstRow, image.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels() + static_cast<std::size_t>(firstRow) * image.width());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
