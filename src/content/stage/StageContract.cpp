// What every game scene's layout must hold for the stage rules: named points, barrels, distances.
#include "content/stage/StageContract.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "common/GameTags.h"
#include "common/SceneNames.h"
#include "engine/math/Quaternion.h"

namespace content {
namespace {

using engine::Vector3;
using Kind = StageLayout::Kind;

// Degrees in one radian: dividing by it turns layout angles into radians for sin and cos,
// multiplying turns atan2 results back into degrees.
constexpr float kDegrees = 57.29578f;
// Points and bases count as standing on the ground within this height.
constexpr float kGroundTolerance = 0.05f;
// Agents keep this far from the mesh border and from blocking boxes, so a point any closer would
// lie off the navigation mesh.
constexpr float kEdgeMargin = 0.5f;

// A zombie from a near point walks about 20 units, from a far point or a flank 28-35, so a walker
// arrives in 20-35 s.
constexpr float kNearMin = 17.0f, kNearMax = 23.0f;
// Besides the far points and the flanks, kFarMax also caps the distance of sky points 100-102, so
// changing it moves both rules.
constexpr float kFarMin = 28.0f, kFarMax = 35.0f;
// Heights above the layout's ground level, not absolute y.
constexpr float kSkyMin = 8.0f, kSkyMax = 12.0f;
// Point 0 is where every stage zombie walks; it must be within a blow of the player.
constexpr float kEndZeroMax = 3.0f;
// The looser limit for end points 1-7, which spread around the post while point 0 stays close.
constexpr float kEndSpreadMax = 8.0f;
constexpr float kBossStartMin = 28.0f, kBossStartMax = 45.0f;
constexpr float kBossEndMin = 10.0f, kBossEndMax = 22.0f;
constexpr float kBossMeleeMin = 1.5f, kBossMeleeMax = 4.0f;
constexpr float kBarrelMin = 5.0f, kBarrelMax = 25.0f;
// The camera's height is measured from ground level, so a stage built on raised ground keeps the
// same range.
constexpr float kEyeMin = 1.2f, kEyeMax = 2.2f;
// The view turns this far either side of the post's facing and no further, so the aim reaches a
// point only within it; a few degrees are kept back for the zombie's body round its point.
constexpr float kViewTurn = 45.0f;
// Taken off kViewTurn on both sides: 45 - 5 leaves bearings from -40 to 40 for end points 1-7 and
// the boss points.
constexpr float kViewMargin = 5.0f;
// A point faces the post when it looks no further off than this.
constexpr float kFacingSlack = 60.0f;

// Rounds to one decimal, so a value just past a limit can read like the limit itself: 23.04 is
// reported as "23.0, expected 17.0-23.0".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Brings any angle into -180 up to but not including 180, so differences across north compare
// properly. 350 - 10 = 340 becomes 520, then 160, then -20. fmod keeps the sign of its input, so
// -190 gives -10, which needs the extra 360 to end at 170.
float WrapDegrees(float angle) {
    angle = std::fmod(angle + 180.0f, 360.0f);
    return (angle < 0 ? angle + 360.0f : angle) - 180.0f;
}

// Where a point lies seen from the post: distance on the ground, bearing off the post's facing.
struct Bearing {
    float distance;
    // Runs from -180 to 180: 0 is straight ahead of the post, negative is to its left, positive to
    // its right.
    float degrees;
};

// Measures one layout against the stage rules and gathers a readable message for each breach
// instead of stopping at the first. Positions are turned into a distance and bearing from the post
// by From, then compared with limits by Range and Side, while Walkable tests the ground under
// them. Absent points are reported by CheckRequiredPoints alone; the placement checks pass over
// them, so a gap is not reported twice. An instance serves for one Run, which hands its list away.
class Checker {
public:
    // Keeps a reference, so the layout must outlive the checker.
    explicit Checker(const StageLayout& layout) : layout(layout) {}

    // No check depends on the result of another; their order only sets the order of the messages.
    // The list is a member, which a plain return would copy, hence the explicit move.
    std::vector<std::string> Run() {
        CheckSceneKind();
        CheckGroundAndPost();
        CheckBoxes();
        CheckPointNames();
        CheckRequiredPoints();
        CheckStartPoints();
        CheckEndPoints();
        CheckBossPoints();
        CheckBarrels();
        return std::move(problems);
    }

private:
    void Problem(std::string text) { problems.push_back(std::move(text)); }

    // Facing 0 looks along +z and 90 along +x. The offset is projected on the post's forward and
    // right directions, and atan2 of the two gives the bearing. With facing 90, a point 10 units
    // along +x has ahead 10 and right 0, so bearing 0; one 10 units along +z has right -10, so
    // bearing -90. Height plays no part, and a point exactly on the post gets bearing 0.
    Bearing From(Vector3 point) const {
        const float facing = layout.postFacing / kDegrees;
        const float dx = point.x - layout.post.x, dz = point.z - layout.post.z;
        const float ahead = dx * std::sin(facing) + dz * std::cos(facing);
        const float right = dx * std::cos(facing) - dz * std::sin(facing);
        return {std::sqrt(dx * dx + dz * dz), std::atan2(right, ahead) * kDegrees};
    }

    bool OnGroundLevel(float y) const { return std::fabs(y - layout.groundHeight()) <= kGroundTolerance; }

    static bool InsideFootprint(const StageLayout::Box& box, Vector3 point, float margin) {
        // The box turns about its base; test in its own frame, where its footprint is a rectangle.
        const Vector3 local =
            engine::Quaternion::Inverse(engine::Quaternion::Euler(box.rotation)) * (point - box.base);
        // A positive margin widens the rectangle and a negative one shrinks it: a box 2 wide
        // reaches 1.5 from its centre with margin 0.5, but only 0.5 with margin -0.5.
        return std::fabs(local.x) <= box.size.x * 0.5f + margin &&
               std::fabs(local.z) <= box.size.z * 0.5f + margin;
    }

    // True when an agent can stand at the ground-level spot below point: on the ground or a floor
    // at ground level, clear of the border and of every box that stands in the way there.
    bool Walkable(Vector3 point) const {
        const auto& ground = layout.ground;
        // The ground's size is flat, so its y is the depth along z. A ground 40 by 60 leaves 19.5
        // and 29.5 either side of its centre.
        bool on = std::fabs(point.x - ground.centre.x) <= ground.size.x * 0.5f - kEdgeMargin &&
                  std::fabs(point.z - ground.centre.z) <= ground.size.y * 0.5f - kEdgeMargin;
        // A floor whose top is level with the ground can carry a point the ground itself does not.
        // Each surface is shrunk by the margin separately, so the point must lie half a unit
        // inside at least one of them.
        for (const auto& box : layout.boxes) {
            if (box.kind == StageLayout::BoxKind::Floor &&
                std::fabs(box.base.y + box.size.y - layout.groundHeight()) <= kGroundTolerance &&
                InsideFootprint(box, point, -kEdgeMargin)) {
                on = true;
            }
        }
        if (!on) {
            return false;
        }
        const float level = layout.groundHeight();
        for (const auto& box : layout.boxes) {
            // With the ground at 0, a box blocks when its base is below 2 and its top above 0.05.
            // One hanging at 2 or higher can be walked under, and a nearly flat one can be stepped
            // over. Floors do not block, whatever their height.
            const bool blocksAtLevel = box.kind != StageLayout::BoxKind::Floor && box.base.y < level + 2.0f &&
                                       box.base.y + box.size.y > level + kGroundTolerance;
            // The box's own base height replaces the point's, because in a tilted box's frame a
            // height difference would shift local x and z. It matters for sky points, which are
            // tested from well above the ground.
            if (blocksAtLevel && InsideFootprint(box, {point.x, box.base.y, point.z}, kEdgeMargin)) {
                return false;
            }
        }
        return true;
    }

    // A wrong kind is only reported here; the later checks still choose their required points by
    // the kind the layout states, not the one expected for the scene.
    void CheckSceneKind() {
        const auto expected = StageContract::KindOf(layout.scene);
        if (!expected) {
            Problem("\"" + layout.scene + "\" is not a game scene");
        } else if (*expected != layout.kind) {
            Problem("kind is \"" + std::string(StageLayout::KindName(layout.kind)) + "\", the scene \"" +
                    layout.scene + "\" is a \"" + std::string(StageLayout::KindName(*expected)) + "\" scene");
        }
    }

    void CheckGroundAndPost() {
        CheckSceneryTag("ground", layout.ground.tag);
        if (!OnGroundLevel(layout.post.y)) {
            Problem("post: stands at height " + Number(layout.post.y) + ", not on the ground at " +
                    Number(layout.groundHeight()));
        }
        if (!Walkable(layout.post)) {
            Problem("post: is not on open ground");
        }
        const Vector3 eye = layout.camera.position;
        // Both heights are set to 0 to get the sideways offset alone; eye height has its own
        // limits.
        const float aside = Vector3::Distance({eye.x, 0, eye.z}, {layout.post.x, 0, layout.post.z});
        const float height = eye.y - layout.groundHeight();
        if (aside > 0.5f || height < kEyeMin || height > kEyeMax) {
            Problem("camera: must sit at the post " + Number(kEyeMin) + "-" + Number(kEyeMax) +
                    " units above the ground; it is " + Number(aside) + " away at height " + Number(height));
        }
        // Wrapping first lets headings either side of north agree: 355 against 2 differs by 353,
        // which becomes -7 and passes.
        if (std::fabs(WrapDegrees(layout.camera.facing - layout.postFacing)) > 10.0f) {
            Problem("camera: faces " + Number(layout.camera.facing) + ", not the post's way " +
                    Number(layout.postFacing));
        }
    }

    void CheckSceneryTag(const std::string& element, const std::string& tag) {
        // Any other tag would make a shot treat the scenery as part of a zombie.
        if (tag != GameTags::WALL && tag != GameTags::Unbreakable) {
            Problem(element + ": tag \"" + tag + "\" is not a scenery tag (\"WALL\" or \"Unbreakable\")");
        }
    }

    void CheckBoxes() {
        for (const auto& box : layout.boxes) {
            CheckSceneryTag("box \"" + box.name + "\"", box.tag);
        }
    }

    // Every number a point name may carry.
    static bool KnownPoint(std::string_view name) {
        // Accepts the prefix followed by one to three digits and leaves their value in number. The
        // length limit also keeps the sum from overflowing.
        auto numbered = [&](std::string_view prefix, int& number) {
            if (!name.starts_with(prefix) || name.size() == prefix.size() ||
                name.size() > prefix.size() + 3) {
                return false;
            }
            number = 0;
            for (char c : name.substr(prefix.size())) {
                if (c < '0' || c > '9') {
                    return false;
                }
                number = number * 10 + (c - '0');
            }
            // Writing the number back out rejects leading zeros: "07" parses as 7 but does not
            // match "7", so each point has a single spelling.
            return std::to_string(number) == name.substr(prefix.size());
        };
        int number = 0;
        if (numbered(StageContract::StartPrefix, number)) {
            // Numbers from 8 up to the first sky point are refused, as is anything past 103.
            // CheckStartPoints and CheckSkyPoint rely on this in their last else branches.
            return number <= 7 || (number >= StageContract::FirstSkyPoint && number <= 103);
        }
        if (numbered(StageContract::EndPrefix, number)) {
            return number <= 7;
        }
        return name == StageContract::BossStart || name == StageContract::BossEnd ||
               name == StageContract::BossMelee;
    }

    // The layout's kind is not consulted: a known point that the kind does not require is accepted
    // here, and still has to meet the placement rules.
    void CheckPointNames() {
        for (const auto& point : layout.points) {
            if (!KnownPoint(point.name)) {
                Problem("point \"" + point.name + "\": not a point the stage rules use");
            }
        }
    }

    void Require(const std::string& name) {
        if (layout.FindPoint(name) == nullptr) {
            Problem("point \"" + name + "\" is missing");
        }
    }

    // Tests presence only, by the sets the kind calls for; where the points lie is left to the
    // checks that follow.
    void CheckRequiredPoints() {
        for (int n : StageContract::GroundStartPoints(layout.kind)) {
            Require(StageContract::StartPoint(n));
        }
        for (int n : StageContract::SkyStartPoints(layout.kind)) {
            Require(StageContract::StartPoint(n));
        }
        for (int n : StageContract::EndPoints(layout.kind)) {
            Require(StageContract::EndPoint(n));
        }
        if (StageContract::HasBoss(layout.kind)) {
            for (std::string_view name :
                 {StageContract::BossStart, StageContract::BossEnd, StageContract::BossMelee}) {
                Require(std::string(name));
            }
        }
    }

    // Both limits are allowed values. The text in what must read on into the number, as in "enters
    // at 50.0, expected 28.0-45.0".
    void Range(const std::string& element, float value, float low, float high, const std::string& what) {
        if (value < low || value > high) {
            Problem(element + ": " + what + " " + Number(value) + ", expected " + Number(low) + "-" +
                    Number(high));
        }
    }

    // Limits are signed bearings with low below high, so a left-hand band runs from the more
    // negative number, as in -60 to -10. A band crossing straight behind the post cannot be
    // expressed this way.
    void Side(const std::string& element, Bearing bearing, float low, float high, const std::string& where) {
        if (bearing.degrees < low || bearing.degrees > high) {
            Problem(element + ": bearing " + Number(bearing.degrees) + " degrees is not " + where);
        }
    }

    // Height and open ground are judged separately, so one position can yield two messages.
    void OnGround(const std::string& element, Vector3 position) {
        if (!OnGroundLevel(position.y)) {
            Problem(element + ": at height " + Number(position.y) + ", not on the ground at " +
                    Number(layout.groundHeight()));
        }
        if (!Walkable(position)) {
            Problem(element + ": not on open walkable ground");
        }
    }

    // The heading to the post is atan2 of x over z, matching facings that start at +z. With the
    // post at the origin, a point at z 30 has to look towards 180: facing 230 is 50 off and
    // passes, 250 is 70 off and is reported.
    void FacesPost(const std::string& element, const StageLayout::Point& point) {
        const float toPost =
            std::atan2(layout.post.x - point.position.x, layout.post.z - point.position.z) * kDegrees;
        if (std::fabs(WrapDegrees(point.facing - toPost)) > kFacingSlack) {
            Problem(element + ": faces " + Number(point.facing) + ", away from the post (" + Number(toPost) +
                    ")");
        }
    }

    void CheckStartPoints() {
        // Walks the whole list instead of looking names up, so points that share a name are each
        // checked.
        for (const auto& point : layout.points) {
            if (!point.name.starts_with(StageContract::StartPrefix) || !KnownPoint(point.name)) {
                continue;
            }
            // KnownPoint has already ensured one to three digits after the prefix; without that
            // test stoi could throw on a malformed name.
            const int n = std::stoi(point.name.substr(StageContract::StartPrefix.size()));
            const std::string element = "point \"" + point.name + "\"";
            const Bearing bearing = From(point.position);
            FacesPost(element, point);
            // Sky points leave here because the ground-height test below would reject them for
            // hanging in the air.
            if (n >= StageContract::FirstSkyPoint) {
                CheckSkyPoint(element, n, point, bearing);
                continue;
            }
            OnGround(element, point.position);
            // Points 0, 2 and 4 are the near ends of the centre, left and right lanes; 1, 3 and 5
            // are the far ends. Flanks 6 and 7 share the far range.
            const bool near = n == 0 || n == 2 || n == 4;
            Range(element, bearing.distance, near ? kNearMin : kFarMin, near ? kNearMax : kFarMax,
                  near ? "lies (near point)" : "lies (far point or flank)");
            // The lanes overlap a little: a bearing of -12 suits both centre and left, so the
            // number decides which band applies.
            if (n <= 1) {
                Side(element, bearing, -15, 15, "on the centre lane");
            } else if (n <= 3) {
                Side(element, bearing, -60, -10, "on the left lane");
            } else if (n <= 5) {
                Side(element, bearing, 10, 60, "on the right lane");
            } else if (n == 6) {
                Side(element, bearing, -135, -45, "on the left flank");
            } else {
                Side(element, bearing, 45, 135, "on the right flank");
            }
        }
    }

    void CheckSkyPoint(const std::string& element, int n, const StageLayout::Point& point, Bearing bearing) {
        Range(element, point.position.y - layout.groundHeight(), kSkyMin, kSkyMax,
              "is high above the ground by");
        // Walkable is called directly, without OnGround, since only the spot beneath the point has
        // to be open.
        if (!Walkable(point.position)) {
            Problem(element + ": does not hang over open walkable ground");
        }
        // Point 103 has its own closer band, 4-12 units within 45 degrees either side, and returns
        // before the lane rules for 100-102.
        if (n == 103) {
            Range(element, bearing.distance, 4.0f, 12.0f, "drops in front of the post at");
            Side(element, bearing, -45, 45, "in front of the post");
            return;
        }
        Range(element, bearing.distance, 8.0f, kFarMax, "lies");
        if (n == 100) {
            Side(element, bearing, -15, 15, "over the centre lane");
        } else if (n == 101) {
            Side(element, bearing, -70, -5, "over the left lane");
        } else {
            Side(element, bearing, 5, 70, "over the right lane");
        }
    }

    void CheckEndPoints() {
        for (int n = 0; n <= 7; ++n) {
            const StageLayout::Point* point = layout.FindPoint(StageContract::EndPoint(n));
            // Not an error here: a required point that is absent has been reported already, and
            // one the kind does not need may be left out.
            if (point == nullptr) {
                continue;
            }
            const std::string element = "point \"" + point->name + "\"";
            OnGround(element, point->position);
            const Bearing bearing = From(point->position);
            if (n == 0) {
                // The lower limit keeps the end point from coinciding with the post.
                Range(element, bearing.distance, 0.8f, kEndZeroMax, "lies in front of the post at");
                Side(element, bearing, -20, 20, "straight in front of the post");
            } else {
                Range(element, bearing.distance, 0.8f, kEndSpreadMax, "lies around the post at");
                // The margin makes the band -40 to 40, so a bearing of 38 passes and 42 is
                // reported although the view itself turns to 45.
                Side(element, bearing, -(kViewTurn - kViewMargin), kViewTurn - kViewMargin,
                     "where the view can turn to");
            }
        }
    }

    void CheckBossPoints() {
        struct Spot {
            std::string_view name;
            float low, high;
            const char* what;
        };
        const Spot spots[] = {{StageContract::BossStart, kBossStartMin, kBossStartMax, "enters at"},
                              {StageContract::BossEnd, kBossEndMin, kBossEndMax, "throws from"},
                              {StageContract::BossMelee, kBossMeleeMin, kBossMeleeMax, "strikes from"}};
        // Goes by which points exist, not by HasBoss, so a boss point placed in another kind of
        // stage is held to the same limits.
        for (const Spot& spot : spots) {
            const StageLayout::Point* point = layout.FindPoint(spot.name);
            if (point == nullptr) {
                continue;
            }
            const std::string element = "point \"" + point->name + "\"";
            OnGround(element, point->position);
            const Bearing bearing = From(point->position);
            Range(element, bearing.distance, spot.low, spot.high, spot.what);
            Side(element, bearing, -(kViewTurn - kViewMargin), kViewTurn - kViewMargin,
                 "in front of the post, where the view can turn to");
        }
        // Of the boss points, only the start has its facing checked.
        if (const StageLayout::Point* start = layout.FindPoint(StageContract::BossStart)) {
            FacesPost("point \"" + start->name + "\"", *start);
        }
    }

    void CheckBarrels() {
        if (static_cast<int>(layout.barrels.size()) < StageContract::MinBarrels) {
            Problem("has " + std::to_string(layout.barrels.size()) + " barrels, needs at least " +
                    std::to_string(StageContract::MinBarrels));
        }
        for (const auto& barrel : layout.barrels) {
            const std::string element = "barrel \"" + barrel.name + "\"";
            if (barrel.tag != StageContract::BarrelTag) {
                Problem(element + ": tag \"" + barrel.tag + "\", a shot only sets off \"Barrel\"");
            }
            // Walkable looks at boxes only, so a barrel does not block its own spot, but it must
            // stand half a unit clear of blocking boxes.
            OnGround(element, barrel.base);
            const Bearing bearing = From(barrel.base);
            Range(element, bearing.distance, kBarrelMin, kBarrelMax, "stands at");
            Side(element, bearing, -80, 80, "in the player's view");
        }
    }

    const StageLayout& layout;
    std::vector<std::string> problems;
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<std::string>& StageContract::Scenes() {
    static const std::vector<std::string> scenes = {
        SceneNames::Stage_1,  SceneNames::Stage_2, SceneNames::Stage_3, SceneNames::Stage_4,
        SceneNames::Survival, SceneNames::BONUS,   SceneNames::BONUS_2, SceneNames::Trial};
    return scenes;
}

// Matches exact scene names and gives nothing for others. A scene added to Scenes also needs a
// kind here, or its layout is reported as not a game scene.
std::optional<StageLayout::Kind> StageContract::KindOf(std::string_view scene) {
    if (scene == SceneNames::Stage_1 || scene == SceneNames::Stage_2 || scene == SceneNames::Stage_3 ||
        scene == SceneNames::Stage_4) {
        return Kind::Stage;
    }
    if (scene == SceneNames::Survival) {
        return Kind::Survival;
    }
    if (scene == SceneNames::BONUS || scene == SceneNames::BONUS_2) {
        return Kind::Bonus;
    }
    if (scene == SceneNames::Trial) {
        return Kind::Trial;
    }
    return std::nullopt;
}

// The kind is left unnamed because the ground start points are the same for each one.
std::vector<int> StageContract::GroundStartPoints(StageLayout::Kind) {
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

// The numbers returned must be ones KnownPoint accepts, or a layout would be told both to have a
// point and that its name is unknown.
std::vector<int> StageContract::SkyStartPoints(StageLayout::Kind kind) {
    switch (kind) {
        case Kind::Stage:
        case Kind::Trial:
            return {100, 101, 102, 103};
        case Kind::Survival:
            return {100, 101};
        case Kind::Bonus:
            return {};
    }
    // Reached only by a value outside the listed kinds, which then requires no sky points.
    return {};
}

// Survival needs just point 0; points 1-7 are optional there but are still checked when present.
std::vector<int> StageContract::EndPoints(StageLayout::Kind kind) {
    if (kind == Kind::Survival) {
        return {0};
    }
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

bool StageContract::HasBoss(StageLayout::Kind kind) {
    return kind == Kind::Stage;
}

// An empty result means the layout broke none of the rules. The temporary checker ends with this
// statement, well within the layout's life.
std::vector<std::string> StageContract::Check(const StageLayout& layout) {
    return Checker(layout).Run();
}

}  // namespace content
