// The static world of one game scene as its layout file describes it: ground, boxes, barrels, points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTags.h"
#include "content/stage/StageLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace content {

// Positions are world coordinates in scene units; angles are degrees, a facing of 0 looks along +z
// and 90 along +x. Boxes and barrels are placed by the centre of their bottom face ("base"), so a
// prop standing on the ground has the ground height as its y.
struct StageLayout {
    // Which game mode the scene serves; it decides which named points the scene must hold.
    enum class Kind { Stage, Survival, Bonus, Trial };

    // What a box is for. Floors are walked on (a bridge deck); the others stand in the way.
    enum class BoxKind { Wall, Prop, Cover, Floor };

    struct Ground {
        // Centre of the top face; its y is the ground level ("Ground_Pos_OJ").
        engine::Vector3 centre;
        // Extent along x and z.
        engine::Vector2 size;
        float thickness = 1.0f;
        engine::Color colour;
        std::string tag = GameTags::WALL;
    };

    struct Box {
        std::string name;
        BoxKind kind = BoxKind::Prop;
        engine::Vector3 base;
        engine::Vector3 size;
        // Euler angles about x, y and z.
        engine::Vector3 rotation;
        std::string tag = GameTags::WALL;
        engine::Color colour;
    };

    struct Barrel {
        std::string name;
        engine::Vector3 base;
        // Diameter and height.
        float diameter = 0.8f;
        float height = 1.1f;
        float facing = 0.0f;
        std::string tag = GameTags::Barrel;
        engine::Color colour{0.72f, 0.16f, 0.10f, 1};
    };

    // A named point objects are placed at: spawn points, goals, boss points.
    struct Point {
        std::string name;
        engine::Vector3 position;
        float facing = 0.0f;
    };

    // "Camera_SET": the player's head at the post; pitch is positive looking down.
    struct CameraRig {
        engine::Vector3 position;
        float facing = 0.0f;
        float pitch = 0.0f;
    };

    std::string scene;
    Kind kind = Kind::Stage;
    // One line for designers and the report; not shown in the game.
    std::string title;
    Ground ground;
    // Where the player stands; it faces the lanes.
    engine::Vector3 post;
    float postFacing = 0.0f;
    CameraRig camera;
    std::vector<Box> boxes;
    std::vector<Barrel> barrels;
    std::vector<Point> points;
    StageLook look;

    float groundHeight() const { return ground.centre.y; }
    const Point* FindPoint(std::string_view name) const;

    // Reads a layout; label names the file in errors. On failure error says which element is
    // wrong and why, and nothing is returned.
    static std::optional<StageLayout> Parse(std::string_view text, const std::string& label,
                                            std::string& error);
    // Reads "112_StageFile/<name>.json" from the asset root; its "scene" must be that name.
    static std::optional<StageLayout> Load(std::string_view name, std::string& error);
    static std::string ResourcePath(std::string_view name);

    static std::string_view KindName(Kind kind);
    static std::string_view BoxKindName(BoxKind kind);
};

}  // namespace content
