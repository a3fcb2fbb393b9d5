// Builds the static world of a game scene from its stage layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/stage/StageLayout.h"
#include "content/stage/StageWorld.h"

namespace engine {
class Scene;
}

namespace content {

// Makes, in the scene being built: "Stage_World" (with the look, the navigation bake settings, the
// ground and every box as meshes with colliders and navigation sources, and the barrels),
// "Stage_Points" with every named point, "Ground_Pos_OJ" at ground level under the post and
// "Camera_SET" at the post. The navigation mesh is baked from it when the scene is activated.
class StageWorldBuilder {
public:
    explicit StageWorldBuilder(const StageLayout& layout) : layout(layout) {}

    // Nothing is made (and error says why) when scene is not the scene being built.
    std::optional<StageWorld> Build(engine::Scene& scene, std::string& error) const;

private:
    void MakeGround(StageWorld& world) const;
    void MakeBox(StageWorld& world, const StageLayout::Box& box) const;
    void MakeBarrel(StageWorld& world, const StageLayout::Barrel& barrel) const;
    void MakePoints(StageWorld& world) const;
    void MakePostObjects(StageWorld& world) const;

    const StageLayout& layout;
};

// For scene factories: loads "112_StageFile/<layoutName>.json" and builds it. A layout that cannot
// be read builds nothing and writes one error line naming the file and the element.
std::optional<StageWorld> BuildStageWorld(engine::Scene& scene, std::string_view layoutName);

}  // namespace content
