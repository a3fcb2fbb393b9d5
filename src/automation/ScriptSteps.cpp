// The step kinds of an automation script: their fields and what each does through the driver.
#include "automation/ScriptSteps.h"

#include <ostream>
#include <string>

#include "automation/Driver.h"
#include "platform/prefs/PreferenceEntry.h"
#include "platform/prefs/PreferenceStore.h"

namespace automation {
namespace {

// A wait without its own limit gives up after a minute of frames at 60 per second.
constexpr int kDefaultTimeoutFrames = 3600;

// Puts the text between quotes without escaping it, so an empty text or a space at either end
// still shows in a failure message.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Dereferences both the lookup and the conversion unchecked. The name must therefore be a required
// String field of the step's entry in Kinds(), and the step must have been checked against that
// entry before it runs.
std::string String(const platform::JsonValue& step, std::string_view name) {
    return *step.Find(name)->AsString();
}

// The fallback stands in only for an absent field; one that is present must hold a number, since
// the last conversion is dereferenced unchecked.
double Number(const platform::JsonValue& step, std::string_view name, double fallback = 0) {
    const platform::JsonValue* value = step.Find(name);
    if (value == nullptr) {
        return fallback;
    }
    // A JSON number may be held as an integer or as a double, so both forms are tried: 2 and 2.5
    // are equally good for a Number field.
    if (const auto* integer = value->AsInteger()) {
        return static_cast<double>(*integer);
    }
    return *value->AsDouble();
}

// Goes through double, which holds every 32-bit int exactly, so 3600 comes back as 3600. The cast
// would drop a fraction and is undefined beyond the range of int, so this is for Count fields,
// whose type rules out both.
int Integer(const platform::JsonValue& step, std::string_view name, int fallback) {
    return static_cast<int>(Number(step, name, fallback));
}

engine::Vector2 Point(const platform::JsonValue& step) {
    return {static_cast<float>(Number(step, "x")), static_cast<float>(Number(step, "y"))};
}

// Looks once, at the moment the step runs, and does not wait for the object to change. With wanted
// true, a hidden object named Shop fails with: expected "Shop" shown, found it hidden.
void ExpectShown(Driver& driver, const platform::JsonValue& step, bool wanted) {
    const std::string name = String(step, "object");
    const bool shown = driver.IsShown(name);
    if (shown != wanted) {
        throw DriverError("expected " + Quoted(name) + " " + (wanted ? "shown" : "hidden") + ", found it " +
                          (shown ? "shown" : "hidden"));
    }
}

// The match is exact, so case, spaces and line breaks all count. Like ExpectShown it reads the
// label once, and a text that takes a while to appear needs a wait_text step first.
void ExpectText(Driver& driver, const platform::JsonValue& step) {
    const std::string name = String(step, "object");
    const std::string wanted = String(step, "text");
    const std::string found = driver.TextOf(name);
    if (found != wanted) {
        throw DriverError("expected text " + Quoted(wanted) + " in " + Quoted(name) + ", found " +
                          Quoted(found));
    }
}

// Kind and value are compared as one text, the kind's name, a space and the formatted value, so a
// right value stored under the wrong kind fails too. The script must spell the value just as
// FormatValue writes it, escapes included.
void ExpectPref(Driver& driver, const platform::JsonValue& step) {
    platform::PreferenceStore* store = driver.store();
    // A driver can run without a store; the step then fails with a message instead of following a
    // null pointer.
    if (store == nullptr) {
        throw DriverError("this run has no preference store");
    }
    const std::string key = String(step, "key");
    const std::string wanted = String(step, "value");
    for (const auto& entry : store->Entries()) {
        if (entry.key == key) {
            const std::string found = std::string(platform::PreferenceEntry::KindName(entry.Kind())) + " " +
                                      platform::PreferenceEntry::FormatValue(entry.value);
            const std::string expected = String(step, "kind") + " " + wanted;
            if (found != expected) {
                throw DriverError("expected " + Quoted(key) + " = " + expected + ", found " + found);
            }
            // The first entry with the key settles the step. Without this return a match would
            // fall through to the "no such key" error below.
            return;
        }
    }
    throw DriverError("expected " + Quoted(key) + " = " + String(step, "kind") + " " + wanted +
                      ", found no such key");
}

// The one table behind FindStepKind and StepKindNames, so a new step needs only an entry here. A
// field marked false may be missing from the script, so its lambda must read it with a fallback;
// String() has none and suits required fields only.
const std::vector<StepKind>& Kinds() {
    using F = FieldType;
    // Built on the first call and never changed afterwards, which keeps pointers to its entries
    // valid. The names are views of string literals, so they need no owner.
    static const std::vector<StepKind> kinds = {
        {"press",
         {{"object", F::String}},
         [](Driver& d, const auto& s, auto&) { d.Press(String(s, "object")); }},
        {"release",
         {{"object", F::String}},
         [](Driver& d, const auto& s, auto&) { d.Release(String(s, "object")); }},
        {"tap", {{"object", F::String}}, [](Driver& d, const auto& s, auto&) { d.Tap(String(s, "object")); }},
        {"touch",
         {{"x", F::Number}, {"y", F::Number}, {"finger", F::Count, false}},
         [](Driver& d, const auto& s, auto&) { d.Touch(Point(s), Integer(s, "finger", 0)); }},
        {"drag",
         {{"x", F::Number}, {"y", F::Number}, {"frames", F::Count, false}, {"finger", F::Count, false}},
         [](Driver& d, const auto& s, auto&) {
             // Without its own figures a drag takes one frame and uses finger 0, the same default
             // finger as touch and release_touch.
             d.Drag(Point(s), Integer(s, "frames", 1), Integer(s, "finger", 0));
         }},
        {"release_touch",
         {{"finger", F::Count, false}},
         [](Driver& d, const auto& s, auto&) { d.ReleaseTouch(Integer(s, "finger", 0)); }},
        {"back", {}, [](Driver& d, const auto&, auto&) { d.Back(); }},
        {"wait_frames",
         {{"frames", F::Count}},
         [](Driver& d, const auto& s, auto&) { d.WaitFrames(Integer(s, "frames", 0)); }},
        {"wait_seconds",
         {{"seconds", F::Number}},
         [](Driver& d, const auto& s, auto&) { d.WaitSeconds(static_cast<float>(Number(s, "seconds"))); }},
        {"wait_shown",
         {{"object", F::String}, {"timeout_frames", F::Count, false}},
         [](Driver& d, const auto& s, auto&) {
             d.WaitShown(String(s, "object"), Integer(s, "timeout_frames", kDefaultTimeoutFrames));
         }},
        {"wait_hidden",
         {{"object", F::String}, {"timeout_frames", F::Count, false}},
         [](Driver& d, const auto& s, auto&) {
             d.WaitHidden(String(s, "object"), Integer(s, "timeout_frames", kDefaultTimeoutFrames));
         }},
        {"wait_text",
         {{"object", F::String}, {"text", F::String}, {"timeout_frames", F::Count, false}},
         [](Driver& d, const auto& s, auto&) {
             d.WaitText(String(s, "object"), String(s, "text"),
                        Integer(s, "timeout_frames", kDefaultTimeoutFrames));
         }},
        {"wait_state",
         {{"probe", F::String}, {"state", F::String}, {"timeout_frames", F::Count, false}},
         [](Driver& d, const auto& s, auto&) {
             d.WaitState(String(s, "probe"), String(s, "state"),
                         Integer(s, "timeout_frames", kDefaultTimeoutFrames));
         }},
        {"expect_shown",
         {{"object", F::String}},
         [](Driver& d, const auto& s, auto&) { ExpectShown(d, s, true); }},
        {"expect_hidden",
         {{"object", F::String}},
         [](Driver& d, const auto& s, auto&) { ExpectShown(d, s, false); }},
        {"expect_text",
         {{"object", F::String}, {"text", F::String}},
         [](Driver& d, const auto& s, auto&) { ExpectText(d, s); }},
        {"expect_pref",
         {{"key", F::String}, {"kind", F::String}, {"value", F::String}},
         [](Driver& d, const auto& s, auto&) { ExpectPref(d, s); }},
        {"dump_prefs", {}, [](Driver& d, const auto&, std::ostream& out) { out << d.DumpPrefs(); }},
        {"dump_objects", {}, [](Driver&, const auto&, std::ostream& out) { out << Driver::DumpObjects(); }},
        {"dump_text",
         {{"object", F::String}},
         [](Driver& d, const auto& s, std::ostream& out) {
             const std::string name = String(s, "object");
             // Escaped as prefs dump escapes strings, so a label of several lines stays one line.
             out << name << '\t' << platform::PreferenceEntry::FormatValue(d.TextOf(name)) << '\n';
         }},
        {"dump_rect",
         {{"object", F::String}},
         [](Driver& d, const auto& s, std::ostream& out) {
             const std::string name = String(s, "object");
             // Read before anything is written, so an exception here leaves no half line in the
             // output.
             const engine::Rect r = d.ScreenRectOf(name);
             out << name << '\t' << r.x << '\t' << r.y << '\t' << r.width << '\t' << r.height << '\n';
         }},
        {"screenshot",
         {{"file", F::String}},
         [](Driver& d, const auto& s, auto&) { d.Screenshot(String(s, "file")); }},
    };
    return kinds;
}

}  // namespace

// The name must match exactly, case included. The pointer leads into the static table, so callers
// may keep it but must not delete it.
const StepKind* FindStepKind(std::string_view name) {
    for (const auto& kind : Kinds()) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

// Joined once, in table order, into a static string, so the returned view stays valid after the
// call.
std::string_view StepKindNames() {
    static const std::string names = [] {
        std::string joined;
        for (const auto& kind : Kinds()) {
            // The separator goes before each name but the first: "press", then "press, release".
            joined += (joined.empty() ? "" : ", ") + std::string(kind.name);
        }
        return joined;
    }();
    return names;
}

}  // namespace automation
