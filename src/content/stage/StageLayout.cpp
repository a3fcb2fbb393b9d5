// The static world of one game scene as its layout file describes it: ground, boxes, barrels, points.
#include "content/stage/StageLayout.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "common/GameTags.h"
#include "engine/core/Resources.h"
#include "gameplay/GameplayNames.h"
#include "platform/json/JsonValue.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using platform::JsonValue;

// Far beyond any stage, but small enough that the navigation bake of a mistyped number cannot ask
// for gigabytes of voxels.
constexpr float kMaxCoordinate = 1000.0f;
// The upper bound for sizes, inclusive: a side of 500 passes and 500.5 is refused. Ground
// thickness and barrel diameter and height are held to it as well as the box and ground extents.
constexpr float kMaxSize = 500.0f;
// Counted for each list on its own, so a layout may hold 2000 boxes and 2000 points besides; a
// list of 2001 is refused before any of its elements is read.
constexpr std::size_t kMaxElements = 2000;

// Objects the builder makes itself; a layout element of the same name would make lookups by name
// ambiguous.
constexpr std::array<std::string_view, 6> kReservedNames = {"Stage_World",
                                                            "Stage_Ground",
                                                            "Stage_Points",
                                                            "Stage_Sun",
                                                            GameplayNames::Ground_Pos_OJ,
                                                            GameplayNames::Camera_SET};

// Read in both directions: Choice turns the text into a Kind while parsing, and KindName turns a
// Kind back into its text. A Kind without a row here cannot be written in a layout and is named
// "?". The first row doubles as the placeholder Choice returns after a failure.
constexpr std::array<std::pair<std::string_view, StageLayout::Kind>, 4> kKinds = {{
    {"stage", StageLayout::Kind::Stage},
    {"survival", StageLayout::Kind::Survival},
    {"bonus", StageLayout::Kind::Bonus},
    {"trial", StageLayout::Kind::Trial},
}};

// Serves Choice and BoxKindName the same way as the table above, so a new BoxKind needs its row
// here to be readable from a layout.
constexpr std::array<std::pair<std::string_view, StageLayout::BoxKind>, 4> kBoxKinds = {{
    {"wall", StageLayout::BoxKind::Wall},
    {"prop", StageLayout::BoxKind::Prop},
    {"cover", StageLayout::BoxKind::Cover},
    {"floor", StageLayout::BoxKind::Floor},
}};

// Keeps the first problem found; every later read is skipped once there is one, so the message
// names the element that is really wrong and not what followed from it.
class Problems {
public:
    // Only a reference to the label is kept, so the string must outlive this object; Parse passes
    // its own parameter, which does.
    explicit Problems(const std::string& label) : label(label) {}

    // An empty text stands for no problem. Add writes at least the ": " after the label, so a
    // recorded problem is never mistaken for success.
    bool failed() const { return !first.empty(); }
    const std::string& text() const { return first; }
    // The element may be empty, which is how members of the top object are reported. With label
    // "a.json", element "boxes[3]" and a missing size, the text reads: a.json: boxes[3]: "size" is
    // missing.
    void Add(const std::string& element, const std::string& message) {
        if (first.empty()) {
            first = label + ": " + (element.empty() ? "" : element + ": ") + message;
        }
    }

private:
    const std::string& label;
    std::string first;
};

// Reads the members of one JSON object, and refuses members it was never asked for, so a misspelt
// key is an error instead of a silently ignored value.
class Fields {
public:
    // A null value is accepted, because Member returns null after reporting a missing object. The
    // "must be an object" added here is then dropped, since the earlier problem is kept.
    Fields(const JsonValue* value, std::string element, Problems& problems)
        : element(std::move(element)), problems(problems) {
        object = value != nullptr ? value->AsObject() : nullptr;
        if (object == nullptr) {
            // The parameter of the same name has been moved from by now, so the member has to be
            // named through this.
            problems.Add(this->element, "must be an object");
        }
    }

    // Giving a fallback is what makes a member optional. Without one, an absent member is a
    // problem and the returned 0 is only a placeholder that Parse throws away with the layout.
    float Number(std::string_view key, std::optional<float> fallback = std::nullopt) {
        const JsonValue* value = Take(key, fallback.has_value());
        if (value == nullptr) {
            return fallback.value_or(0.0f);
        }
        float number = 0.0f;
        // Also refuses a number that is not finite once it is a float, so the range checks built
        // on this see finite values.
        if (!ToFloat(*value, number)) {
            Fail(key, "must be a number");
        }
        return number;
    }

    // Takes no fallback, so the member is required. The limit is inclusive on both sides: -1000
    // and 1000 pass.
    float Coordinate(std::string_view key) {
        const float number = Number(key);
        if (!problems.failed() && std::fabs(number) > kMaxCoordinate) {
            Fail(key, "lies beyond " + Format(kMaxCoordinate) + " units");
        }
        return number;
    }

    float Positive(std::string_view key, std::optional<float> fallback = std::nullopt) {
        const float number = Number(key, fallback);
        // The fallback goes through the same range check as a value from the file, so a default
        // has to lie above 0 and within the limit too.
        if (!problems.failed() && !(number > 0.0f && number <= kMaxSize)) {
            Fail(key, "must be above 0 and at most " + Format(kMaxSize));
        }
        return number;
    }

    // Returns three numbers in x, y, z order, each within the coordinate limit. A fallback is
    // checked against that limit as well.
    Vector3 Position(std::string_view key, std::optional<Vector3> fallback = std::nullopt) {
        std::optional<std::array<float, 3>> defaults;
        if (fallback) {
            defaults = std::array<float, 3>{fallback->x, fallback->y, fallback->z};
        }
        const auto values = Coordinates(key, 3, defaults);
        return {values[0], values[1], values[2]};
    }

    // An x and z position.
    Vector2 Pair(std::string_view key, std::optional<Vector2> fallback = std::nullopt) {
        // Coordinates works on three slots whatever the count, so the third is filled with 0 and
        // never read. The y of the Vector2 carries the world z here.
        std::optional<std::array<float, 3>> defaults;
        if (fallback) {
            defaults = std::array<float, 3>{fallback->x, fallback->y, 0};
        }
        const auto values = Coordinates(key, 2, defaults);
        return {values[0], values[1]};
    }

    Vector3 Size3(std::string_view key) {
        // The loop below may look at every slot because all three are in use; zero is refused, so
        // a flat box needs a small positive height.
        const auto values = Numbers(key, 3, std::nullopt);
        for (float v : values) {
            if (!problems.failed() && !(v > 0.0f && v <= kMaxSize)) {
                Fail(key, "must be three numbers above 0 and at most " + Format(kMaxSize));
            }
        }
        return {values[0], values[1], values[2]};
    }

    Vector2 Size2(std::string_view key) {
        const auto values = Numbers(key, 2, std::nullopt);
        // Stops at two rather than running over the whole array: Numbers leaves the unused third
        // slot at 0, which would fail the test for being above 0.
        for (std::size_t i = 0; i < 2 && !problems.failed(); ++i) {
            if (!(values[i] > 0.0f && values[i] <= kMaxSize)) {
                Fail(key, "must be two numbers above 0 and at most " + Format(kMaxSize));
            }
        }
        return {values[0], values[1]};
    }

    // An empty text counts as a valid value here; where emptiness matters, as for element names,
    // NameBook refuses it afterwards.
    std::string Text(std::string_view key, std::optional<std::string> fallback = std::nullopt) {
        const JsonValue* value = Take(key, fallback.has_value());
        if (value == nullptr) {
            return fallback.value_or("");
        }
        const std::string* text = value->AsString();
        if (text == nullptr) {
            Fail(key, "must be a text");
            return {};
        }
        return *text;
    }

    Color Colour(std::string_view key, std::optional<Color> fallback = std::nullopt) {
        const JsonValue* value = Take(key, fallback.has_value());
        if (value == nullptr) {
            return fallback.value_or(Color::white());
        }
        const std::string* text = value->AsString();
        // A member that is not a text and a text that is no colour both end as an empty optional,
        // so one message covers the two cases.
        std::optional<Color> colour = text != nullptr ? Color::FromHex(*text) : std::nullopt;
        if (!colour) {
            Fail(key, "must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\"");
            return Color::white();
        }
        return *colour;
    }

    // Works for any table of name and value pairs that has at least one row. The member is always
    // required, and the match is exact, so "Stage" does not match "stage".
    template <class Table>
    auto Choice(std::string_view key, const Table& table) {
        const std::string text = Text(key);
        for (const auto& [name, value] : table) {
            if (name == text) {
                return value;
            }
        }
        // A missing or non-text member has already been reported by Text and arrives here as an
        // empty string; listing the expected names would only hide that behind a second message.
        if (!problems.failed()) {
            std::string names;
            for (const auto& [name, value] : table) {
                // Builds a quoted list with commas between the names, such as "wall", "prop",
                // "cover", "floor".
                names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
            }
            Fail(key, "is \"" + text + "\", expected one of " + names);
        }
        // Only a value to return after a failure; Parse gives no layout back in that case.
        return table.front().second;
    }

    // The member's elements; an absent optional list is empty.
    const JsonValue::Array* List(std::string_view key, bool required) {
        // A null result means either an absent optional list or a recorded problem. Callers skip
        // their loop in both cases, and Parse tells them apart at the end through failed().
        const JsonValue* value = Take(key, !required);
        if (value == nullptr) {
            return nullptr;
        }
        const JsonValue::Array* list = value->AsArray();
        if (list == nullptr) {
            Fail(key, "must be a list");
        } else if (list->size() > kMaxElements) {
            Fail(key, "has more than " + std::to_string(kMaxElements) + " elements");
            // Returning null keeps the caller from walking the oversized list.
            return nullptr;
        }
        return list;
    }

    // Hands out the raw value for a nested object, which the caller wraps in its own Fields. Going
    // through Take marks the key as known, so Finish on the outer object does not report it.
    const JsonValue* Member(std::string_view key, bool required) { return Take(key, !required); }

    // Reports the first member that no read asked for.
    void Finish() {
        // Once something has failed, the later reads were skipped and left their keys unmarked, so
        // the comparison below would say nothing about real misspellings.
        if (object == nullptr || problems.failed()) {
            return;
        }
        for (const auto& [name, value] : *object) {
            if (!used.contains(name)) {
                problems.Add(element, "unknown member \"" + name + "\"");
                return;
            }
        }
    }

private:
    // The gate every read goes through: it returns null without looking when the object is
    // unusable or a problem exists, which is what makes the first problem stop all later reads.
    // Otherwise null means the key is absent, reported only if it was required. The pointer leads
    // into the parsed document and is good only as long as that lives.
    const JsonValue* Take(std::string_view key, bool optional) {
        if (object == nullptr || problems.failed()) {
            return nullptr;
        }
        // Marked before the search, so that a key counts as known from the request itself and not
        // from what its value turns out to be.
        used.insert(std::string(key));
        for (const auto& [name, value] : *object) {
            if (name == key) {
                return &value;
            }
        }
        if (!optional) {
            Fail(key, "is missing");
        }
        return nullptr;
    }

    std::array<float, 3> Coordinates(std::string_view key, std::size_t count,
                                     std::optional<std::array<float, 3>> fallback) {
        const auto values = Numbers(key, count, fallback);
        // Checks only the slots in use, and ends at the first one out of range.
        for (std::size_t i = 0; i < count && !problems.failed(); ++i) {
            if (std::fabs(values[i]) > kMaxCoordinate) {
                Fail(key, "lies beyond " + Format(kMaxCoordinate) + " units");
            }
        }
        return values;
    }

    std::array<float, 3> Numbers(std::string_view key, std::size_t count,
                                 std::optional<std::array<float, 3>> fallback) {
        // Starts at zero, so slots beyond count, and all slots after a failed required read, hold
        // 0.
        std::array<float, 3> values{};
        const JsonValue* value = Take(key, fallback.has_value());
        if (value == nullptr) {
            return fallback.value_or(values);
        }
        const JsonValue::Array* list = value->AsArray();
        // The length must match exactly: for a count of 3, [1, 2, 3] is read while [1, 2] and [1,
        // 2, 3, 4] are refused.
        bool ok = list != nullptr && list->size() == count;
        // Testing ok first keeps a null or short list from being indexed, and ends the loop at the
        // first element that is not a number.
        for (std::size_t i = 0; ok && i < count; ++i) {
            ok = ToFloat((*list)[i], values[i]);
        }
        if (!ok) {
            Fail(key, "must be a list of " + std::to_string(count) + " numbers");
        }
        return values;
    }

    // The JSON value keeps integers and reals apart, so both are tried; this lets a layout write 5
    // as well as 5.0. A large integer may be rounded to the nearest float.
    static bool ToFloat(const JsonValue& value, float& out) {
        if (const auto* integer = value.AsInteger()) {
            out = static_cast<float>(*integer);
        } else if (const auto* real = value.AsDouble()) {
            out = static_cast<float>(*real);
        } else {
            return false;
        }
        return std::isfinite(out);
    }

    // Drops the fraction, so it suits only whole limits: 1000.0f prints as 1000, where to_string
    // on the float would give 1000.000000.
    static std::string Format(float value) { return std::to_string(static_cast<int>(value)); }

    void Fail(std::string_view key, const std::string& message) {
        problems.Add(element, "\"" + std::string(key) + "\" " + message);
    }

    // Borrowed from the parsed document, not owned; null turns every read into a placeholder and
    // Finish into nothing.
    const JsonValue::Object* object = nullptr;
    std::string element;
    Problems& problems;
    // Keys that were asked for, whether or not the object had them; Finish compares the object's
    // members against this set.
    std::set<std::string, std::less<>> used;
};

// Peeks at the name before any checked read, so even a problem with the name itself can be placed.
// The third barrel called Left gives: barrels[2] "Left". Without a text name only the index is
// shown.
std::string ElementName(std::string_view list, std::size_t index, const JsonValue& value) {
    std::string element = std::string(list) + "[" + std::to_string(index) + "]";
    if (const JsonValue* name = value.Find("name"); name != nullptr && name->AsString() != nullptr) {
        element += " \"" + *name->AsString() + "\"";
    }
    return element;
}

void ReadGround(Fields& fields, StageLayout::Ground& ground) {
    const Vector2 centre = fields.Pair("centre", Vector2{0, 0});
    // The file splits the top face's centre into a ground plane pair and a height. A centre of [3,
    // 7] with height 2 becomes (3, 2, 7). The height has no fallback, so it must be written out.
    ground.centre = {centre.x, fields.Coordinate("height"), centre.y};
    ground.size = fields.Size2("size");
    ground.thickness = fields.Positive("thickness", 1.0f);
    ground.colour = fields.Colour("colour");
    ground.tag = fields.Text("tag", GameTags::WALL);
}

void ReadLook(Fields& fields, StageLook& look, Problems& problems) {
    // A default StageLook supplies every fallback, so a layout may set just the members it wants
    // to change and the defaults stay in one place.
    const StageLook defaults;
    look.sky = fields.Colour("sky", defaults.sky);
    look.fog = fields.Colour("fog", defaults.fog);
    look.fogStart = fields.Number("fogStart", defaults.fogStart);
    look.fogEnd = fields.Number("fogEnd", defaults.fogEnd);
    look.sun = fields.Colour("sun", defaults.sun);
    look.sunPitch = fields.Number("sunPitch", defaults.sunPitch);
    look.sunYaw = fields.Number("sunYaw", defaults.sunYaw);
    look.ambient = fields.Colour("ambient", defaults.ambient);
    // Runs after the fallbacks are filled in, so it judges the pair actually used: a layout giving
    // only fogStart as 80 fails, because the default fogEnd is 70. Equal distances are refused
    // too, which leaves the linear fog a range to fade over.
    if (!problems.failed() && !(look.fogStart >= 0.0f && look.fogEnd > look.fogStart)) {
        problems.Add("look", "\"fogEnd\" must lie beyond \"fogStart\", and both at 0 or more");
    }
}

// Keeps element names unique. Parse uses one book for boxes, barrels and points together, so a
// barrel and a point cannot share a name either.
class NameBook {
public:
    explicit NameBook(Problems& problems) : problems(problems) {}

    // Must be called once for each element, since claiming a name a second time is what counts as
    // a duplicate. After an earlier problem it does nothing, as the name may be just a
    // placeholder.
    void Claim(const std::string& element, const std::string& name) {
        if (problems.failed()) {
            return;
        }
        if (name.empty() || name.find('/') != std::string::npos) {
            problems.Add(element, "\"name\" must be a non-empty name without '/'");
            return;
        }
        for (std::string_view reserved : kReservedNames) {
            if (name == reserved) {
                problems.Add(element, "\"name\" \"" + name + "\" is made by the stage builder itself");
                return;
            }
        }
        // The insert both records the name and tells whether it was there before, so no separate
        // lookup is needed.
        if (!names.insert(name).second) {
            problems.Add(element, "\"name\" \"" + name + "\" is used twice");
        }
    }

private:
    Problems& problems;
    std::set<std::string> names;
};

}  // namespace

// A linear search with an exact match, null when there is none. The pointer leads into the points
// vector, so it ends with the layout or with any change that moves the vector's elements.
const StageLayout::Point* StageLayout::FindPoint(std::string_view name) const {
    for (const Point& point : points) {
        if (point.name == name) {
            return &point;
        }
    }
    return nullptr;
}

// Reads the members one after another through Fields and looks at the outcome only at the end,
// since reads after a problem are harmless. The error text is written on failure and left
// untouched on success.
std::optional<StageLayout> StageLayout::Parse(std::string_view text, const std::string& label,
                                              std::string& error) {
    Problems problems(label);
    const std::optional<JsonValue> document = JsonValue::Parse(text);
    if (!document) {
        error = label + ": not valid JSON";
        return std::nullopt;
    }
    StageLayout layout;
    NameBook names(problems);
    // The empty element name makes problems with top-level members show just the label and the
    // key.
    Fields top(&*document, "", problems);
    layout.scene = top.Text("scene");
    layout.kind = top.Choice("kind", kKinds);
    layout.title = top.Text("title", "");
    {
        // Each nested object gets its own Fields and its own Finish, so a misspelt key is reported
        // against the object it stands in.
        Fields fields(top.Member("ground", true), "ground", problems);
        ReadGround(fields, layout.ground);
        fields.Finish();
    }
    {
        Fields fields(top.Member("post", true), "post", problems);
        layout.post = fields.Position("position");
        layout.postFacing = fields.Number("facing", 0.0f);
        fields.Finish();
    }
    {
        Fields fields(top.Member("camera", true), "camera", problems);
        layout.camera.position = fields.Position("position");
        layout.camera.facing = fields.Number("facing", 0.0f);
        layout.camera.pitch = fields.Number("pitch", 0.0f);
        fields.Finish();
    }
    // Without this member the layout keeps the StageLook defaults.
    if (const JsonValue* look = top.Member("look", false)) {
        Fields fields(look, "look", problems);
        ReadLook(fields, layout.look, problems);
        fields.Finish();
    }
    if (const JsonValue::Array* list = top.List("boxes", false)) {
        // The failure test ends the loop at the first bad element, so the rest of a long list is
        // not walked for nothing.
        for (std::size_t i = 0; i < list->size() && !problems.failed(); ++i) {
            const std::string element = ElementName("boxes", i, (*list)[i]);
            Fields fields(&(*list)[i], element, problems);
            Box box;
            box.name = fields.Text("name");
            names.Claim(element, box.name);
            box.kind = fields.Choice("kind", kBoxKinds);
            box.base = fields.Position("base");
            box.size = fields.Size3("size");
            // Read as a position because it has the same shape, three numbers in x, y, z order;
            // the angles are therefore held to 1000 degrees either way.
            box.rotation = fields.Position("rotation", Vector3{0, 0, 0});
            box.tag = fields.Text("tag", GameTags::WALL);
            box.colour = fields.Colour("colour");
            fields.Finish();
            // A box that failed part way is pushed as well; this does no harm, because the whole
            // layout is dropped below once a problem is recorded.
            layout.boxes.push_back(std::move(box));
        }
    }
    if (const JsonValue::Array* list = top.List("barrels", false)) {
        for (std::size_t i = 0; i < list->size() && !problems.failed(); ++i) {
            const std::string element = ElementName("barrels", i, (*list)[i]);
            Fields fields(&(*list)[i], element, problems);
            Barrel barrel;
            // An unnamed barrel is named by its place in the list, counted from 0, so the third
            // becomes Barrel_2. The made-up name is claimed like a written one and clashes if
            // another element already uses it.
            barrel.name = fields.Text("name", "Barrel_" + std::to_string(i));
            names.Claim(element, barrel.name);
            barrel.base = fields.Position("base");
            // The fallback comes from the freshly made barrel itself, so the defaults are those in
            // the struct declaration; height and colour work the same way.
            barrel.diameter = fields.Positive("diameter", barrel.diameter);
            barrel.height = fields.Positive("height", barrel.height);
            barrel.facing = fields.Number("facing", 0.0f);
            barrel.tag = fields.Text("tag", GameTags::Barrel);
            barrel.colour = fields.Colour("colour", barrel.colour);
            fields.Finish();
            layout.barrels.push_back(std::move(barrel));
        }
    }
    // The list must be present but may be empty; whether the right points are in it is for
    // StageContract to judge.
    if (const JsonValue::Array* list = top.List("points", true)) {
        for (std::size_t i = 0; i < list->size() && !problems.failed(); ++i) {
            const std::string element = ElementName("points", i, (*list)[i]);
            Fields fields(&(*list)[i], element, problems);
            Point point;
            point.name = fields.Text("name");
            names.Claim(element, point.name);
            point.position = fields.Position("position");
            point.facing = fields.Number("facing", 0.0f);
            fields.Finish();
            layout.points.push_back(std::move(point));
        }
    }
    // Has to follow the last read of a top-level member, or keys not yet asked for would be
    // reported as unknown.
    top.Finish();
    if (problems.failed()) {
        error = problems.text();
        return std::nullopt;
    }
    return layout;
}

// Gives the path without its extension; Load appends ".json" itself.
std::string StageLayout::ResourcePath(std::string_view name) {
    return "112_StageFile/" + std::string(name);
}

std::optional<StageLayout> StageLayout::Load(std::string_view name, std::string& error) {
    // The name becomes part of a file path, so it may not climb out of the stage folder.
    const bool plain =
        !name.empty() && name.find_first_not_of(
                             "abcdefghijklmnopqrstuvwxyz"
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
    // Checked before the path is built. Dots, slashes and spaces are outside the allowed
    // characters, so "../x" is refused, and so is an empty name.
    if (!plain) {
        error = "\"" + std::string(name) + "\" is not a stage layout name";
        return std::nullopt;
    }
    // Serves both as the resource to load and as the label that begins every error message.
    const std::string label = ResourcePath(name) + ".json";
    const std::optional<std::string> text = engine::Resources::LoadText(label);
    if (!text) {
        error = label + ": missing or unreadable";
        return std::nullopt;
    }
    std::optional<StageLayout> layout = Parse(*text, label, error);
    // Catches a layout copied to a new file with its old scene name left in. When Parse fails, the
    // error is already set and the empty result is passed on.
    if (layout && layout->scene != name) {
        error = label + ": \"scene\" is \"" + layout->scene + "\", expected \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    return layout;
}

// Returns a view of a literal in the table, so it stays valid for the whole run.
std::string_view StageLayout::KindName(Kind kind) {
    for (const auto& [name, value] : kKinds) {
        if (value == kind) {
            return name;
        }
    }
    return "?";
}

std::string_view StageLayout::BoxKindName(BoxKind kind) {
    for (const auto& [name, value] : kBoxKinds) {
        if (value == kind) {
            return name;
        }
    }
    // Reached only by a value with no row in kBoxKinds.
    return "?";
}

}  // namespace content
