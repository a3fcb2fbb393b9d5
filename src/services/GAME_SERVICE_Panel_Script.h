// The screens of our game-services provider: the sign-in dialog, the leaderboards, the achievements.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <string_view>

// Made on demand under "Canvas" and destroyed when answered or closed. The sign-in dialog answers
// "Sign_In_Button" with true and "Sign_In_Cancel_Button" (or the back key) with false; the two
// screens close on "Close_Button" or the back key.
class GAME_SERVICE_Panel_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Sign_In_Template =
        TemplateFolders::Path<TemplateFolders::Common, "Sign_In_Dialog">;
    static constexpr std::string_view Leaderboard_Template =
        TemplateFolders::Path<TemplateFolders::Common, "Leaderboard_Screen">;
    static constexpr std::string_view Achievement_Template =
        TemplateFolders::Path<TemplateFolders::Common, "Achievement_Screen">;

    std::function<void(bool)> Answered;

    void Button_Up_Event(std::string_view Button_OJ_Name);

protected:
    void Awake() override;
    void Update() override;

private:
    void Close(bool answer);

    bool closed = false;
};
