// The common panel templates carry what their scripts and the game manager look up.
#include "content/common/CommonPanels.h"

#include <gtest/gtest.h>

#include "common/Button_Script.h"
#include "common/Loading_Panel_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// Instantiates the shared panels by path and checks the components and references that code relies
// on when it uses them. Registration runs in SetUp, after the engine context member has been
// built, so each Instantiate finds its template. The loading panel and the popup are checked for
// their wiring, while the spinner must also move when a frame runs.
class CommonPanelTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { content::RegisterCommonPanels(); }

    engine::Context context;
};

TEST_F(CommonPanelTemplatesTest, EachPanelHasItsScriptAndItsParts) {
    engine::GameObject* loading = engine::Resources::Instantiate("100_Common_Prefab/Loading_Panel");
    ASSERT_NE(loading, nullptr);
    auto* progress = loading->GetComponent<Loading_Panel_Script>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->Progress_Text);

    engine::GameObject* spinner =
        engine::Resources::Instantiate("100_Common_Prefab/Loading_Rotation_UI_Panel");
    ASSERT_NE(spinner, nullptr);
    auto* turning = spinner->GetComponent<Loading_Rotation_Panel_Script>();
    ASSERT_NE(turning, nullptr);
    ASSERT_TRUE(turning->Icon_Loading);
    // The angle is read before the frame and compared after 0.1 seconds of game time. Any change
    // passes, so neither the speed nor the direction of the turn is fixed here.
    const float before = turning->Icon_Loading->localEulerAngles().z;
    context.RunFrame(0.1f);
    EXPECT_NE(turning->Icon_Loading->localEulerAngles().z, before);

    engine::GameObject* popup = engine::Resources::Instantiate("0_MainMenu_Prefab/Networkerror_Popup_Panel");
    ASSERT_NE(popup, nullptr);
    auto* note = popup->GetComponent<NOTE_POPUP_Panel_Script>();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->Note_Text);
    // Find searches by name and not below the popup, so the Target_Panel check further down is
    // what ties this button to this very popup instance.
    engine::GameObject* ok = engine::GameObject::Find("OK_Button");
    ASSERT_NE(ok, nullptr);
    auto* relay = ok->GetComponent<Button_Script>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->Target_Panel.Get(), popup);
}

}  // namespace
