// Engine-internal: draws a UI draw list with OpenGL 3.3 into the current context.
#include "engine/uirender/internal/UiPainter.h"

#include <cstddef>
#include <vector>

#include "engine/render/internal/GlHeaders.h"
#include "engine/render/internal/GlProgram.h"

namespace engine {
namespace {

// Uploads the draw list's vertices once per paint, then walks the commands in order and draws each
// run that shares a texture. TextureFor supplies the GL texture for a run and uploads its pixels
// first when the version differs, so uploads happen in the middle of painting. Both the shader and
// the sheet upload multiply colour by alpha, and the blend function in Paint depends on that.
// Creation, painting and destruction all issue GL calls and need the same context current.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec3 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen.xy * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Sheets are uploaded premultiplied, so filtering at a sprite's edge never darkens it; the glyph
// atlas holds coverage only, read from the red channel.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (uCoverage == 1) {
        fragColor = tint * texture(uTexture, vUv).r;
    } else {
        fragColor = tint * texture(uTexture, vUv);
    }
}
)";

// Acts on the texture bound at the time, so bind first. The default minifying filter expects
// mipmaps, and with only level 0 uploaded the texture would be incomplete.
void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

UiPainter::UiPainter() = default;

// GL ignores the name 0 when deleting, so a painter whose Init failed early can be destroyed as
// well.
UiPainter::~UiPainter() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &glyphTexture.name);
    for (auto& [id, texture] : sheets) {
        glDeleteTextures(1, &texture.name);
    }
}

std::unique_ptr<UiPainter> UiPainter::Create(std::string& error) {
    std::unique_ptr<UiPainter> painter(new UiPainter());
    if (!painter->Init(error)) {
        return nullptr;
    }
    return painter;
}

bool UiPainter::Init(std::string& error) {
    program = std::make_unique<GlProgram>();
    if (!program->Build(kVertex, kFragment, error)) {
        error = "UI program: " + error;
        return false;
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    // The attribute calls record the buffer bound at that moment into the bound vertex array, so
    // both must be bound before them.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    // Sampling white leaves the tint unchanged, so a command whose texture is not in the store is
    // drawn in its plain vertex colour.
    const unsigned char whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    SetSampling(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glGenTextures(1, &glyphTexture.name);
    // GL keeps an error flag until it is read, so one check covers all the calls above.
    if (glGetError() != GL_NO_ERROR) {
        error = "GL error while setting up the UI pass";
        return false;
    }
    return true;
}

// Returns the name to bind. An upload also changes the current binding, so the caller has to bind
// the result afterwards.
unsigned UiPainter::TextureFor(int textureId, const GlyphAtlas& glyphs, const UiTextureStore& textures) {
    if (textureId == kUiGlyphTexture) {
        if (glyphTexture.version != glyphs.version()) {
            glBindTexture(GL_TEXTURE_2D, glyphTexture.name);
            // Coverage rows are one byte per pixel; with the default alignment of 4, a width that
            // is not a multiple of 4 would be read skewed.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // A new size needs new storage, while an unchanged size is overwritten in place. The
            // cached size starts at 0, so the first upload of a non-empty atlas allocates.
            if (glyphTexture.size != glyphs.size()) {
                SetSampling(GL_LINEAR);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs.size(), glyphs.size(), 0, GL_RED,
                             GL_UNSIGNED_BYTE, glyphs.pixels().data());
                glyphTexture.size = glyphs.size();
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, glyphs.size(), glyphs.size(), GL_RED,
                                GL_UNSIGNED_BYTE, glyphs.pixels().data());
            }
            glyphTexture.version = glyphs.version();
        }
        return glyphTexture.name;
    }
    const UiTexture* source = textures.Find(textureId);
    if (source == nullptr) {
        return white;
    }
    // The lookup creates an entry on first use, and its name of 0 marks that no GL texture exists
    // for it yet.
    GpuTexture& gpu = sheets[textureId];
    if (gpu.name == 0) {
        glGenTextures(1, &gpu.name);
    }
    if (gpu.version != source->version) {
        // Works on a copy because the store's pixels are const here and keep their straight alpha.
        std::vector<uint8_t> premultiplied(source->rgba);
        for (size_t i = 0; i + 3 < premultiplied.size(); i += 4) {
            const unsigned alpha = premultiplied[i + 3];
            for (size_t c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51,
                // where plain division would give 50.
                premultiplied[i + c] = static_cast<uint8_t>((premultiplied[i + c] * alpha + 127) / 255);
            }
        }
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        SetSampling(GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.data());
        gpu.version = source->version;
    }
    return gpu.name;
}

void UiPainter::Paint(const UiDrawList& list, const GlyphAtlas& glyphs, const UiTextureStore& textures,
                      int width, int height) {
    // The vertex shader divides by the canvas size, so a zero size must not get past this point.
    if (list.commands.empty() || list.width <= 0 || list.height <= 0) {
        return;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha; using GL_SRC_ALPHA here would apply it twice
    // and darken translucent parts.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program->Use();
    program->Set("uTexture", 0);
    // Canvas pixels are the screen the UI model knows; the viewport stretches them onto the surface.
    program->Set("uScreen", Vector3{static_cast<float>(list.width), static_cast<float>(list.height), 0});
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const size_t bytes = list.vertices.size() * sizeof(UiVertex);
    // Doubling leaves room to grow: a list of 1000 bytes reserves 2000, so a later one of 1500
    // reuses the storage.
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());

    size_t i = 0;
    // Only neighbours are merged, since drawing order decides what lies on top: textures 5, 5, 7,
    // 5 make three draws.
    while (i < list.commands.size()) {
        const int textureId = list.commands[i].textureId;
        const int first = list.commands[i].firstVertex;
        int count = 0;
        // Commands are contiguous in the vertex buffer, so a run on one texture is one range.
        while (i < list.commands.size() && list.commands[i].textureId == textureId) {
            count += list.commands[i].vertexCount;
            ++i;
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(textureId, glyphs, textures));
        program->Set("uCoverage", textureId == kUiGlyphTexture ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    // Sets fixed values rather than restoring saved ones: blending off, depth and culling on. The
    // stencil test stays off.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
