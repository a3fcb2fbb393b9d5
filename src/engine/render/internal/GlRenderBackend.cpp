// Engine-internal: the OpenGL 3.3 backend that draws a frame's queue into a window's context.
#include "engine/render/internal/GlRenderBackend.h"

#include <string>
#include <vector>

#include "engine/render/PngImage.h"
#include "engine/render/Window.h"
#include "engine/render/internal/GlHeaders.h"
#include "engine/render/internal/GlMeshCache.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/GlShaderSources.h"

namespace engine {
namespace {

// Stale mesh copies are looked for this often; a sweep walks the whole cache.
constexpr int kSweepInterval = 120;

// Draws each camera pass in a fixed order: a clear, with the sky if asked for, then opaque meshes,
// ground shadows, transparent meshes and billboards. Shadows and blended geometry come after the
// opaque meshes because they are depth-tested against them. Init must succeed before DrawFrame,
// and ReadPixels needs a drawn frame. The draw methods share GL's global state, so each puts back
// the culling it switched off, while DrawFrame sets blending for every pass. Meshes and shadows
// take their GPU copies from one cache.
class GlRenderBackend final : public RenderBackend {
public:
    explicit GlRenderBackend(Window& window) : window(window) {}
    ~GlRenderBackend() override;

    bool Init(std::string& error);
    int width() const override { return window.width(); }
    int height() const override { return window.height(); }
    void DrawFrame(const RenderFrame& frame, const RenderSettings& settings) override;
    bool ReadPixels(PngImage& image, std::string& error) override;

private:
    void SetFog(GlProgram& program, const RenderSettings& settings, const CameraPass& pass);
    void DrawSky(const RenderFrame& frame, const RenderSettings& settings, const CameraPass& pass,
                 const Matrix4x4& viewProjection);
    void DrawMeshes(const std::vector<MeshDraw>& draws, const RenderFrame& frame,
                    const RenderSettings& settings, const CameraPass& pass, const Matrix4x4& viewProjection);
    void DrawShadows(const RenderFrame& frame, const RenderSettings& settings, const CameraPass& pass,
                     const Matrix4x4& viewProjection);
    void DrawBillboards(const RenderSettings& settings, const CameraPass& pass,
                        const Matrix4x4& viewProjection);

    // Not owned: the window and its context must outlive the backend, whose destruction deletes GL
    // objects.
    Window& window;
    GlProgram meshProgram;
    GlProgram shadowProgram;
    GlProgram skyProgram;
    GlProgram billboardProgram;
    GlMeshCache meshes;
    GLuint emptyVertexArray = 0;
    GLuint billboardVertexArray = 0;
    GLuint billboardBuffer = 0;
    // Counted in bytes, not vertices.
    size_t billboardCapacity = 0;
    int frameCount = 0;
    bool drewFrame = false;
};

// GLSL wants #version first, so a body must not carry its own, and the fog function comes before
// the body so that the body can call it.
std::string FragmentSource(const char* body) {
    return std::string("#version 330 core\n") + glsl::kFogFunction + body;
}

// The programs and the mesh cache are destroyed after this body and make GL calls too, so the
// context must still be current. After a failed Init the handles may be 0, which GL ignores.
GlRenderBackend::~GlRenderBackend() {
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteVertexArrays(1, &billboardVertexArray);
    glDeleteBuffers(1, &billboardBuffer);
}

bool GlRenderBackend::Init(std::string& error) {
    struct Build {
        GlProgram& program;
        const char* vertex;
        const char* fragment;
        const char* name;
    };
    for (const Build& build :
         {Build{meshProgram, glsl::kMeshVertex, glsl::kMeshFragment, "mesh"},
          Build{shadowProgram, glsl::kShadowVertex, glsl::kShadowFragment, "shadow"},
          Build{skyProgram, glsl::kSkyVertex, glsl::kSkyFragment, "sky"},
          Build{billboardProgram, glsl::kBillboardVertex, glsl::kBillboardFragment, "billboard"}}) {
        // The joined source is a temporary that lives until Build returns, which is enough because
        // glShaderSource copies the text.
        if (!build.program.Build(build.vertex, FragmentSource(build.fragment).c_str(), error)) {
            error = std::string(build.name) + " program: " + error;
            return false;
        }
    }
    // The core profile draws nothing without a vertex array bound, even for the sky's triangle whose
    // corners come from gl_VertexID.
    glGenVertexArrays(1, &emptyVertexArray);
    glGenVertexArrays(1, &billboardVertexArray);
    glGenBuffers(1, &billboardBuffer);
    // The layout and the buffer's name are recorded in the vertex array once; giving the buffer
    // new storage later does not disturb them.
    glBindVertexArray(billboardVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BillboardVertex, u)));
    glBindVertexArray(0);
    // GL holds an error flag until it is read, so one check covers all the calls above.
    if (glGetError() != GL_NO_ERROR) {
        error = "GL error while setting up";
        return false;
    }
    return true;
}

// The program must already be in use. fogMode is sent as its number, or -1 when fog is off; the
// other values are sent either way.
void GlRenderBackend::SetFog(GlProgram& program, const RenderSettings& settings, const CameraPass& pass) {
    program.Set("uFogMode", settings.fog ? static_cast<int>(settings.fogMode) : -1);
    program.Set("uFogColor", settings.fogColor);
    program.Set("uFogDensity", settings.fogDensity);
    program.Set("uFogStart", settings.fogStartDistance);
    program.Set("uFogEnd", settings.fogEndDistance);
    program.Set("uCameraPosition", pass.cameraPosition);
}

void GlRenderBackend::DrawFrame(const RenderFrame& frame, const RenderSettings& settings) {
    glViewport(0, 0, frame.width, frame.height);
    // Meshes are wound clockwise seen from the front, and the camera convention keeps that on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    for (const CameraPass& pass : frame.passes) {
        const Matrix4x4 viewProjection = pass.projection * pass.view;
        if (pass.clearFlags == CameraClearFlags::Skybox) {
            // glClear obeys the write masks, so depth and stencil writes must be on first. Colour
            // needs no clearing, as the sky covers the whole viewport.
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClearStencil(0);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            DrawSky(frame, settings, pass, viewProjection);
        } else {
            // Without a sky the colour buffer keeps what it holds, so this pass draws over
            // whatever came before, with fresh depth and stencil.
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        // DrawSky leaves the depth test off, so this has to follow it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        DrawMeshes(pass.opaque, frame, settings, pass, viewProjection);
        DrawShadows(frame, settings, pass, viewProjection);
        // DrawShadows switches blending off when it is done, so this cannot move above it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against the opaque depth but write none, so a near one does
        // not cut out those drawn later behind it. The result depends on the order of the queue.
        glDepthMask(GL_FALSE);
        DrawMeshes(pass.transparent, frame, settings, pass, viewProjection);
        DrawBillboards(settings, pass, viewProjection);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    // The first sweep comes at the end of the 120th frame, when no reference from the cache is in
    // use.
    if (++frameCount % kSweepInterval == 0) {
        meshes.Sweep();
    }
    drewFrame = true;
}

void GlRenderBackend::DrawSky(const RenderFrame& frame, const RenderSettings& settings,
                              const CameraPass& pass, const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The full-screen triangle is wound anticlockwise on screen, the back side for our meshes.
    glDisable(GL_CULL_FACE);
    skyProgram.Use();
    SetFog(skyProgram, settings, pass);
    skyProgram.Set("uInverseViewProjection", viewProjection.Inverse());
    skyProgram.Set("uZenith", settings.skyZenithColor);
    skyProgram.Set("uHorizon", settings.skyHorizonColor);
    skyProgram.Set("uGround", settings.skyGroundColor);
    skyProgram.Set("uSunDirection", frame.sunDirection);
    skyProgram.Set("uSunColor", frame.sunColor);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The meshes that follow rely on depth writes and culling being on.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderBackend::DrawMeshes(const std::vector<MeshDraw>& draws, const RenderFrame& frame,
                                 const RenderSettings& settings, const CameraPass& pass,
                                 const Matrix4x4& viewProjection) {
    if (draws.empty()) {
        return;
    }
    meshProgram.Use();
    SetFog(meshProgram, settings, pass);
    meshProgram.Set("uViewProjection", viewProjection);
    meshProgram.Set("uSunDirection", frame.sunDirection);
    meshProgram.Set("uSunColor", frame.sunColor);
    meshProgram.Set("uAmbient", settings.ambientLight);
    for (const MeshDraw& draw : draws) {
        // A first draw uploads the mesh here and leaves no vertex array bound, so the lookup must
        // come before the bind.
        const GlMeshCache::GpuMesh& gpu = meshes.Get(draw.mesh);
        meshProgram.Set("uModel", draw.localToWorld);
        // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by
        // 2, the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface
        // direction (1, -1, 0), which becomes (2, -1, 0).
        meshProgram.Set("uNormalMatrix", draw.localToWorld.Inverse().Transpose());
        meshProgram.Set("uColor", draw.material.color);
        meshProgram.Set("uEmission", draw.material.emission);
        meshProgram.Set("uLit", draw.material.lit ? 1 : 0);
        glBindVertexArray(gpu.vertexArray);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

void GlRenderBackend::DrawShadows(const RenderFrame& frame, const RenderSettings& settings,
                                  const CameraPass& pass, const Matrix4x4& viewProjection) {
    if (pass.shadowCasters.empty()) {
        return;
    }
    shadowProgram.Use();
    SetFog(shadowProgram, settings, pass);
    shadowProgram.Set("uViewProjection", viewProjection);
    shadowProgram.Set("uSunDirection", frame.sunDirection);
    shadowProgram.Set("uPlaneHeight", settings.shadowPlaneHeight);
    shadowProgram.Set("uShadowColor", settings.shadowColor);
    // Flattened meshes overlap themselves and each other; the stencil lets each pixel darken once.
    // Both faces of a flattened mesh land on the plane, so culling is off.
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its stencil is 0 and is raised to 1 when drawn, so a second triangle
    // over it is rejected. Fragments that fail the depth test leave the stencil as it was.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Pulls the shadow slightly toward the viewer; at the same depth as a ground mesh lying on the
    // plane, GL_LESS would reject it or let it flicker.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    for (const MeshDraw& draw : pass.shadowCasters) {
        const GlMeshCache::GpuMesh& gpu = meshes.Get(draw.mesh);
        shadowProgram.Set("uModel", draw.localToWorld);
        glBindVertexArray(gpu.vertexArray);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // A stencil test left on would keep later draws out of the shadowed pixels.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

void GlRenderBackend::DrawBillboards(const RenderSettings& settings, const CameraPass& pass,
                                     const Matrix4x4& viewProjection) {
    if (pass.billboards.empty()) {
        return;
    }
    billboardProgram.Use();
    SetFog(billboardProgram, settings, pass);
    billboardProgram.Set("uViewProjection", viewProjection);
    glBindVertexArray(billboardVertexArray);
    // The array buffer binding is not part of the vertex array, and the uploads below write to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
    // Ribbons twist and quads can face either way after a camera move; both faces count.
    glDisable(GL_CULL_FACE);
    for (const BillboardBatch& batch : pass.billboards) {
        const size_t bytes = batch.vertices.size() * sizeof(BillboardVertex);
        if (bytes > billboardCapacity) {
            // Doubling leaves room to grow: a batch of 3000 bytes allocates 6000, and a following
            // one of 5000 reuses it.
            billboardCapacity = bytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardCapacity), nullptr,
                         GL_STREAM_DRAW);
        }
        // Batches overwrite the same buffer from its start. GL behaves as if commands ran in
        // order, so a draw already issued still uses its own vertices.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.vertices.data());
        billboardProgram.Set("uRound", batch.round ? 1 : 0);
        billboardProgram.Set("uAdditive", batch.additive ? 1 : 0);
        // Set for each batch because the two kinds may alternate; the additive one sums colours
        // without weighting them by alpha.
        if (batch.additive) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    }
    glEnable(GL_CULL_FACE);
}

bool GlRenderBackend::ReadPixels(PngImage& image, std::string& error) {
    if (!drewFrame) {
        error = "no frame has been drawn yet";
        return false;
    }
    image.width = width();
    image.height = height();
    image.channels = 3;
    const size_t stride = static_cast<size_t>(image.width) * 3;
    std::vector<uint8_t> bottomUp(stride * image.height);
    glReadBuffer(GL_BACK);
    // By default GL aligns rows to 4 bytes: at width 5 a row has 15 bytes but the next would start
    // at 16, running past this tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) {
        error = "cannot read the frame back";
        return false;
    }
    // GL's rows run bottom up; a PNG's top down.
    image.pixels.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y) {
        // With height 3, output row 0 takes GL's row 2, row 1 stays and row 2 takes row 0.
        std::copy_n(&bottomUp[(image.height - 1 - y) * stride], stride, &image.pixels[y * stride]);
    }
    return true;
}

}  // namespace

// The window's context must be current, since Init makes GL calls at once. On failure the result
// is null with the reason in error, and the half-built backend is destroyed along with what it had
// created.
std::unique_ptr<RenderBackend> MakeGlRenderBackend(Window& window, std::string& error) {
    auto backend = std::make_unique<GlRenderBackend>(window);
    if (!backend->Init(error)) {
        return nullptr;
    }
    return backend;
}

}  // namespace engine
