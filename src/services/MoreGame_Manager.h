// The maker's cross-promotion ("more games") manager: the other titles, read from the shipped list.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Held by the engine context, so it lives for the run across scene loads. Initialising reads the
// list of titles; as an SDK would, it reports ready from the next frame on, and only when the list
// held another title than this game's own. Its view is the template View_Template under "Canvas".
class MoreGame_Manager : public engine::FrameSystem {
public:
    struct Title {
        std::string name;
        std::string note;
        std::string id;
    };

    static constexpr std::string_view Titles_Resource = "112_MoreGame/MoreGames";
    static constexpr std::string_view View_Path = TemplateFolders::Common;
    static constexpr std::string_view View_Name = "MoreGame_View_Panel";

    static MoreGame_Manager& i();

    // Starts the manager for the application id (which the list leaves out); once per run.
    void Initialize(const std::string& applicationId);
    bool IsInitializing() const { return initializing; }
    bool IsViewReady() const { return ready; }
    // Shows the view over the scene; onClose runs when its close button is pressed. False (and
    // nothing shown) while the view is not ready.
    bool ShowView(std::function<void()> onClose);
    // Removes the view if it is shown, without running its close action.
    void HideView();
    const std::vector<Title>& Titles() const { return titles; }

    // The titles of a list in its text form; entries without a name, or with the id left out, are
    // skipped. Empty for text that is not such a list.
    static std::vector<Title> Parse_Titles(std::string_view text, std::string_view leaveOut);

    void Simulate(float deltaTime) override;

private:
    bool initialized = false;
    bool initializing = false;
    bool ready = false;
    std::vector<Title> titles;
    engine::Ref<engine::GameObject> view;
};
