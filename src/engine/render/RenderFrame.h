// What one frame draws, camera by camera: the queue the renderer builds and a backend carries out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Material.h"

namespace engine {

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld;
    Material material;
    // Distance from the camera, for drawing translucent meshes back to front.
    float distance = 0;
    std::string objectName;
};

// Camera-facing geometry already expanded to triangles on the CPU: two per line segment or
// particle, three vertices each, in world space.
struct BillboardVertex {
    Vector3 position;
    Color color;
    // Position across the quad, -1..1 both ways: particles use it for a soft round edge.
    float u = 0, v = 0;
};

struct BillboardBatch {
    std::vector<BillboardVertex> vertices;
    bool additive = false;
    bool round = false;
};

// One camera's pass. Order inside a pass: clear, sky, opaque meshes, shadows, translucent meshes,
// lines and particles; fog applies to all but the sky.
struct CameraPass {
    std::string cameraName;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    float farClipPlane = 1000;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> shadowCasters;
    std::vector<MeshDraw> transparent;
    std::vector<BillboardBatch> billboards;
    int lineCount = 0;
    int particleCount = 0;
};

struct RenderFrame {
    int width = 0;
    int height = 0;
    // The sun: the way its light travels, and its colour times intensity.
    Vector3 sunDirection;
    Color sunColor;
    std::vector<CameraPass> passes;
};

}  // namespace engine
