// The cross-promotion manager: the shipped list of the maker's other titles and the view showing them.
#include "services/MoreGame_Manager.h"

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "platform/json/JsonValue.h"
#include "services/MoreGame_View_Script.h"

namespace {

// A missing member and one that is not a string both come back as empty text, which lets
// Parse_Titles drop nameless entries with a single test.
std::string Member_Text(const platform::JsonValue& entry, std::string_view name) {
    const platform::JsonValue* member = entry.Find(name);
    const std::string* text = member != nullptr ? member->AsString() : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

MoreGame_Manager& MoreGame_Manager::i() {
    return engine::Context::Current().System<MoreGame_Manager>();
}

std::vector<MoreGame_Manager::Title> MoreGame_Manager::Parse_Titles(std::string_view text,
                                                                    std::string_view leaveOut) {
    std::vector<Title> found;
    const std::optional<platform::JsonValue> document = platform::JsonValue::Parse(text);
    // Each step passes null on, so text that does not parse, a missing "titles" member and a
    // member that is not an array all end in the same empty result.
    const platform::JsonValue* list = document ? document->Find("titles") : nullptr;
    const platform::JsonValue::Array* entries = list != nullptr ? list->AsArray() : nullptr;
    if (entries == nullptr) {
        return found;
    }
    for (const platform::JsonValue& entry : *entries) {
        Title title{Member_Text(entry, "name"), Member_Text(entry, "note"), Member_Text(entry, "id")};
        // With entries "a" and "b" and leaveOut "b", only "a" is kept. The order of the list is
        // preserved, and duplicates are not removed.
        if (!title.name.empty() && title.id != leaveOut) {
            found.push_back(std::move(title));
        }
    }
    return found;
}

void MoreGame_Manager::Initialize(const std::string& applicationId) {
    if (initialized) {
        return;
    }
    // Set before the list is loaded, so a missing list is not tried again in this run. The early
    // return below still leaves initializing set, and the next Simulate clears it with ready
    // staying false.
    initialized = true;
    initializing = true;
    const std::optional<std::string> text = engine::Resources::LoadText(Titles_Resource);
    if (!text) {
        engine::Log::Warning("more games: no list of titles at " + std::string(Titles_Resource) +
                             "; the view stays closed");
        return;
    }
    titles = Parse_Titles(*text, applicationId);
    engine::Log::Info("more games: started for " + applicationId + " with " + std::to_string(titles.size()) +
                      " other titles");
}

// Decides readiness once, on the first frame after Initialize; later frames do nothing.
void MoreGame_Manager::Simulate(float) {
    if (initializing) {
        initializing = false;
        ready = !titles.empty();
    }
}

bool MoreGame_Manager::ShowView(std::function<void()> onClose) {
    if (!ready) {
        return false;
    }
    // A view still open is removed first, without its close action, so at most one is up.
    HideView();
    engine::Transform* made = Link_Script::i().Prefab_Load(View_Path, View_Name);
    MoreGame_View_Script* script =
        made != nullptr ? made->gameObject().GetComponent<MoreGame_View_Script>() : nullptr;
    if (script == nullptr) {
        engine::Log::Error("more games: no view to show");
        // A template without the script is destroyed again, so a false result leaves nothing on
        // screen; onClose is not run then.
        if (made != nullptr) {
            engine::Destroy(&made->gameObject());
        }
        return false;
    }
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Title& title : titles) {
        lines.emplace_back(title.name, title.note);
    }
    script->View_Init(lines);
    script->Close_Action = std::move(onClose);
    made->SetAsLastSibling();
    view = &made->gameObject();
    engine::Log::Info("more games: view shown");
    return true;
}

void MoreGame_Manager::HideView() {
    // The handle may already be empty, because the view destroys itself when its close button is
    // pressed.
    if (engine::GameObject* shown = view.Get()) {
        engine::Destroy(shown);
    }
    view.Reset();
}
