// The render phase: gathers cameras, meshes, shadows, lines and particles into a frame's queue and
// hands it to the backend, the GPU's when a window is attached and the null one otherwise.
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/internal/GlRenderBackend.h"

namespace engine {
namespace {

// Appends only when the pointer is absent, so registering twice neither draws a component twice
// nor moves it. The position matters: the first enabled light wins, cameras of equal depth keep
// list order, and overlays run in it. The lists hold plain pointers and own nothing.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

// An item that is not in the list leaves it unchanged, and the rest keep their order. Erasing
// shifts later entries, so it must not happen inside a loop over the same list.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

// The mesh an object draws, or null when it has none worth drawing.
std::shared_ptr<const Mesh> DrawableMesh(const Component& component) {
    // The filter is looked up on each call, so a mesh swapped on the object shows in the next
    // frame built. The shared_ptr returned keeps that mesh alive for as long as a queue entry
    // holds it.
    const MeshFilter* filter = component.GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh == nullptr || filter->sharedMesh->triangleCount() == 0) {
        return nullptr;
    }
    return filter->sharedMesh;
}

}  // namespace

// Members initialise in declaration order, so nullBackend has to be declared before activeBackend
// for get() to return the new object. Starting on the null backend lets Render run before a window
// is attached.
Renderer::Renderer() : nullBackend(std::make_unique<NullRenderBackend>()), activeBackend(nullBackend.get()) {}

// Defaulted here, where the backend types are complete, as a unique_ptr needs when it deletes what
// it holds.
Renderer::~Renderer() = default;

void Renderer::Register(Camera* camera) {
    AddOnce(cameras, camera);
}
void Renderer::Unregister(Camera* camera) {
    Remove(cameras, camera);
}
void Renderer::Register(MeshRenderer* renderer) {
    AddOnce(meshRenderers, renderer);
}
void Renderer::Unregister(MeshRenderer* renderer) {
    Remove(meshRenderers, renderer);
}
void Renderer::Register(ShadowCaster* caster) {
    AddOnce(shadowCasters, caster);
}
void Renderer::Unregister(ShadowCaster* caster) {
    Remove(shadowCasters, caster);
}
void Renderer::Register(Light* light) {
    AddOnce(lights, light);
}
void Renderer::Unregister(Light* light) {
    Remove(lights, light);
}
void Renderer::Register(LineRenderer* line) {
    AddOnce(lines, line);
}
void Renderer::Unregister(LineRenderer* line) {
    Remove(lines, line);
}
void Renderer::Register(ParticleSystem* system) {
    AddOnce(particleSystems, system);
}
void Renderer::Unregister(ParticleSystem* system) {
    Remove(particleSystems, system);
}

void Renderer::AddOverlay(RenderOverlay* overlay) {
    // The overlay stays the caller's and must be removed before it dies, because Render and
    // AttachWindow call through this pointer.
    AddOnce(overlays, overlay);
}
void Renderer::RemoveOverlay(RenderOverlay* overlay) {
    Remove(overlays, overlay);
}

// Falls back to the null backend first and only then tries to make a GL one. A null window and a
// failed creation therefore both end with attachedWindow null and a usable activeBackend.
// Attaching the same window again rebuilds its backend.
void Renderer::AttachWindow(Window* window) {
    // The GL objects die first, while the window's context is still current; the overlays' too.
    if (glBackend) {
        for (RenderOverlay* overlay : overlays) {
            overlay->ReleaseGpuResources();
        }
    }
    glBackend.reset();
    attachedWindow = nullptr;
    // activeBackend may still point at the GL backend just destroyed, so it is redirected before
    // either early return below.
    activeBackend = nullBackend.get();
    if (window == nullptr) {
        return;
    }
    std::string error;
    glBackend = MakeGlRenderBackend(*window, error);
    if (!glBackend) {
        Log::Error("Renderer: cannot draw into the window (" + error + "); drawing nothing");
        return;
    }
    attachedWindow = window;
    activeBackend = glBackend.get();
}

// Ageing is kept out of the per-camera passes, so a line or particle seen by two cameras still
// ages once per call.
void Renderer::Animate(float deltaTime) {
    for (LineRenderer* line : lines) {
        // SetEnabled only flips a flag and leaves the component registered, so the flag is tested
        // wherever the list is used. A disabled line keeps its age and resumes fading from there.
        if (line->enabled()) {
            line->Advance(deltaTime);
        }
    }
    for (ParticleSystem* system : particleSystems) {
        if (system->enabled()) {
            system->Simulate(deltaTime);
        }
    }
}

void Renderer::Render() {
    // With no window, and unless queued frames are asked for, nothing is gathered and the overlays
    // are not called. The frame still counts, while the other statistics read zero.
    if (activeBackend == nullBackend.get() && !queueHeadlessFrames) {
        lastStats = {};
        lastStats.frames = ++framesRendered;
        return;
    }
    BuildFrame();
    activeBackend->DrawFrame(frame, settings);
    for (RenderOverlay* overlay : overlays) {
        overlay->DrawOverlay(*activeBackend, frame.width, frame.height);
    }
    // Counts come from the queue and not from the backend, so both backends report the same
    // numbers. Only frames is a running total; the rest start again from zero.
    lastStats = {};
    lastStats.frames = ++framesRendered;
    for (const CameraPass& pass : frame.passes) {
        ++lastStats.cameras;
        lastStats.objects += static_cast<int>(pass.opaque.size() + pass.transparent.size());
        lastStats.shadows += static_cast<int>(pass.shadowCasters.size());
        lastStats.lines += pass.lineCount;
        lastStats.particles += pass.particleCount;
    }
}

void Renderer::BuildFrame() {
    frame.width = activeBackend->width();
    frame.height = activeBackend->height();
    // The defaults go in first, so they stand when the loop finds no enabled light.
    frame.sunDirection = settings.defaultSunDirection.normalized();
    frame.sunColor = settings.defaultSunColor;
    for (const Light* light : lights) {
        if (light->enabled()) {
            frame.sunDirection = light->direction();
            frame.sunColor = light->color * light->intensity;
            break;
        }
    }
    // Sorts a separate list of pointers, leaving the registration order in cameras intact to
    // settle ties in later frames.
    std::vector<const Camera*> order;
    for (const Camera* camera : cameras) {
        if (camera->enabled()) {
            order.push_back(camera);
        }
    }
    // The sort must be stable: cameras registered with depths 0, 1, 0 draw as first, third,
    // second.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Passes are reused from frame to frame with their old contents, so BuildPass and
    // AddBillboards must overwrite or clear every field.
    frame.passes.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        BuildPass(*order[i], frame.passes[i]);
    }
}

void Renderer::BuildPass(const Camera& camera, CameraPass& pass) const {
    // The casts avoid integer division: 1280 by 720 gives about 1.78, not 1. A surface of zero
    // height falls back to 1.
    const float aspect =
        frame.height > 0 ? static_cast<float>(frame.width) / static_cast<float>(frame.height) : 1.0f;
    pass.cameraName = camera.name();
    pass.depth = camera.depth;
    pass.clearFlags = camera.clearFlags;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix(aspect);
    pass.cameraPosition = camera.transform().position();
    pass.farClipPlane = camera.farClipPlane;
    pass.opaque.clear();
    pass.transparent.clear();
    pass.shadowCasters.clear();

    for (const MeshRenderer* renderer : meshRenderers) {
        if (!renderer->enabled() || !camera.SeesLayer(renderer->gameObject().layer())) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = DrawableMesh(*renderer);
        if (!mesh) {
            continue;
        }
        MeshDraw draw;
        draw.mesh = std::move(mesh);
        draw.localToWorld = renderer->transform().localToWorldMatrix();
        draw.material = renderer->material;
        // Measured to the object's origin, not its nearest surface, so a large translucent mesh is
        // sorted by where its origin lies.
        draw.distance = Vector3::Distance(draw.localToWorld.GetPosition(), pass.cameraPosition);
        draw.objectName = renderer->name();
        (draw.material.transparent() ? pass.transparent : pass.opaque).push_back(std::move(draw));
    }
    // Back to front, so each translucent surface blends over what lies behind it.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });

    for (const ShadowCaster* caster : shadowCasters) {
        const MeshRenderer* renderer = caster->GetComponent<MeshRenderer>();
        // A shadow needs the object's own MeshRenderer to be active, so hiding the mesh hides its
        // shadow too. The null test has to come before the call through renderer.
        if (!caster->enabled() || renderer == nullptr || !renderer->isActiveAndEnabled() ||
            !camera.SeesLayer(caster->gameObject().layer())) {
            continue;
        }
        if (std::shared_ptr<const Mesh> mesh = DrawableMesh(*caster)) {
            // Material and distance keep their defaults, as this list is not sorted and a
            // translucent mesh is queued like an opaque one.
            MeshDraw draw;
            draw.mesh = std::move(mesh);
            draw.localToWorld = caster->transform().localToWorldMatrix();
            draw.objectName = caster->name();
            pass.shadowCasters.push_back(std::move(draw));
        }
    }
    // Comes after the camera fields are filled in, because the ribbons are turned towards
    // pass.cameraPosition.
    AddBillboards(camera, pass);
}

void Renderer::AddBillboards(const Camera& camera, CameraPass& pass) const {
    pass.billboards.clear();
    pass.lineCount = 0;
    pass.particleCount = 0;
    // Four batches at most: glowing or covering, each round (particles) or square (lines).
    BillboardBatch batches[4];
    auto batchFor = [&](bool additive, bool round) -> BillboardBatch& {
        BillboardBatch& batch = batches[(additive ? 1 : 0) + (round ? 2 : 0)];
        batch.additive = additive;
        batch.round = round;
        return batch;
    };
    auto quad = [](BillboardBatch& batch, const Vector3(&corner)[4], const Color(&color)[4]) {
        // Corners in order round the quad: (-1,-1), (1,-1), (1,1), (-1,1).
        static constexpr float kU[4] = {-1, 1, 1, -1};
        static constexpr float kV[4] = {-1, -1, 1, 1};
        // Two triangles sharing the diagonal from corner 0 to corner 2, six vertices in all.
        for (int index : {0, 1, 2, 0, 2, 3}) {
            batch.vertices.push_back({corner[index], color[index], kU[index], kV[index]});
        }
    };

    const Vector3 eye = pass.cameraPosition;
    for (const LineRenderer* line : lines) {
        if (!line->enabled() || line->faded() || line->positionCount() < 2 ||
            !camera.SeesLayer(line->gameObject().layer())) {
            continue;
        }
        BillboardBatch& batch = batchFor(line->additive, false);
        const float fade = line->fade();
        const int segments = line->positionCount() - 1;
        for (int i = 0; i < segments; ++i) {
            const Vector3 a = line->positions[i];
            const Vector3 b = line->positions[i + 1];
            // Width and colour follow the point index, not the length: with four points the middle
            // segment runs from 1/3 to 2/3 however long it is.
            const float ta = static_cast<float>(i) / static_cast<float>(segments);
            const float tb = static_cast<float>(i + 1) / static_cast<float>(segments);
            // The ribbon's width lies across the segment and across the view, so it faces the eye.
            Vector3 side = Vector3::Cross(b - a, eye - (a + b) * 0.5f).normalized();
            // The cross product is also zero when two neighbouring points coincide, so this test
            // covers them too.
            if (side.sqrMagnitude() == 0) {
                continue;  // seen end-on: nothing to show
            }
            // Half the width goes to each side: a width of 0.05 offsets the edges by 0.025.
            const Vector3 sa = side * (Mathf::Lerp(line->startWidth, line->endWidth, ta) * 0.5f);
            const Vector3 sb = side * (Mathf::Lerp(line->startWidth, line->endWidth, tb) * 0.5f);
            Color ca = Color::Lerp(line->startColor, line->endColor, ta);
            Color cb = Color::Lerp(line->startColor, line->endColor, tb);
            // Fading scales the alpha of these local copies, so the component's colours stay as
            // set: alpha 0.8 at fade 0.5 gives 0.4.
            ca.a *= fade;
            cb.a *= fade;
            // The corner order matches kU and kV, so u runs along the segment and v across it.
            quad(batch, {a - sa, b - sb, b + sb, a + sa}, {ca, cb, cb, ca});
        }
        ++pass.lineCount;
    }

    // All particles share the camera's axes, so their quads lie parallel to the view plane, unlike
    // ribbons, which turn towards the eye segment by segment.
    const Quaternion rotation = camera.transform().rotation();
    const Vector3 right = rotation * Vector3::right();
    const Vector3 up = rotation * Vector3::up();
    for (const ParticleSystem* system : particleSystems) {
        if (!system->enabled() || !system->IsAlive() || !camera.SeesLayer(system->gameObject().layer())) {
            continue;
        }
        BillboardBatch& batch = batchFor(system->additive, true);
        for (const Particle& particle : system->particles()) {
            const float t = Mathf::Clamp01(particle.life());
            // Half the edge, since corners are offset both ways from the centre: sizes 0.15 to
            // 0.05 give an edge of 0.10 at mid-life, so half is 0.05.
            const float half = Mathf::Lerp(system->startSize, system->endSize, t) * 0.5f;
            const Color color = Color::Lerp(system->startColor, system->endColor, t);
            const Vector3 r = right * half;
            const Vector3 u = up * half;
            const Vector3 p = particle.position;
            quad(batch, {p - r - u, p + r - u, p + r + u, p - r + u}, {color, color, color, color});
            ++pass.particleCount;
        }
    }
    // Covering batches before glowing ones: additive light does not care what lands on it later,
    // but a covering quad drawn after a glow would hide it.
    for (int index : {0, 2, 1, 3}) {
        if (!batches[index].vertices.empty()) {
            pass.billboards.push_back(std::move(batches[index]));
        }
    }
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    std::string reason;
    PngImage image;
    // The && skips saving when no pixels could be read, so reason keeps the message of the step
    // that failed.
    const bool saved = activeBackend->ReadPixels(image, reason) && image.SavePng(path, reason);
    // Callers may pass a null error, and on success their string is left untouched.
    if (!saved && error != nullptr) {
        *error = reason;
    }
    return saved;
}

}  // namespace engine
