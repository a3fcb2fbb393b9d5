// Invariants over the HUD's templates: every object the scripts look up exists, buttons relay, touch sizes.
#include "HudFixture.h"
#include "common/Button_Script.h"
#include "common/LANGUAGE_Script.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BULLET_BUY_NUM_Script.h"
#include "gameplay/DAMAGE_NUM_Script.h"
#include "gameplay/GAME_OPTION_Script.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the built HUD, the options panel, the floating labels and the camera rig against rules
// the scripts rely on. Walk visits a whole tree, Named uses it to find an object, and ExpectRelay
// uses Named to check that a button reports to the right panel. The first three tests look at
// references and parts; the last two run another frame and then measure rectangles, one of them
// checking the wording as well.
class HudTemplatesTest : public HudFixture {
protected:
    // Every object under root, hidden ones too.
    static void Walk(engine::Transform& root, const std::function<void(engine::GameObject&)>& visit) {
        // The parent is visited before its children, so the walk is depth first in child order.
        visit(root.gameObject());
        for (engine::Transform* child : root.GetChildren()) {
            Walk(*child, visit);
        }
    }
    // Gives the first match in the order of Walk, or null. Later objects of the same name are
    // ignored, though the walk still runs to its end.
    static engine::GameObject* Named(engine::Transform& root, const std::string& name) {
        engine::GameObject* found = nullptr;
        Walk(root, [&](engine::GameObject& object) {
            if (!found && object.name() == name) {
                found = &object;
            }
        });
        return found;
    }
    // A button the panel dispatches on: a relay that reports its name to the panel object.
    static void ExpectRelay(engine::Transform& root, const std::string& name, engine::GameObject& target) {
        engine::GameObject* button = Named(root, name);
        // ASSERT_NE returns from this helper alone, so a missing button is reported by name and
        // the caller's loop goes on to the next one.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr) << name;
        auto* relay = button->GetComponent<Button_Script>();
        ASSERT_NE(relay, nullptr) << name;
        EXPECT_EQ(relay->Target_Panel.Get(), &target) << name;
    }
};

TEST_F(HudTemplatesTest, ControlPanelLayoutSetsEveryReferenceAndEveryDispatchedButtonRelays) {
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // entries that were returned.
    EXPECT_EQ(panel->Missing_References(), std::vector<std::string>{});
    engine::Transform& root = panel->transform();
    for (const char* name :
         {"Shot_Button", "Reload_Button", "Grenade_Button", "Grenade_Ad_Button", "Grenade_Ad_TouchToStart",
          "Weapon_Change_Button", "Bullet_Buy_Button", "Zoom_Button", "Exit_Button"}) {
        ExpectRelay(root, name, panel->gameObject());
    }
    // The references point at the objects of their own names where the names are fixed.
    EXPECT_EQ(panel->Reload_Button_OJ->name(), "Reload_Button");
    EXPECT_EQ(panel->ZoomIn_Button_OJ->name(), "Zoom_Button");
    EXPECT_EQ(panel->Grenade_Ad_TouchToStart_OJ->name(), "Grenade_Ad_TouchToStart");
    EXPECT_EQ(panel->Canvas_Transform->gameObject().name(), "Canvas");
    // The chooser's buttons come from the panel's own list, so an entry added to the layout is
    // checked without a change here.
    for (const auto& entry : panel->Survival_Weapon_UI_Script) {
        ExpectRelay(root, entry->gameObject().name(), panel->gameObject());
        EXPECT_TRUE(ALLDATA::WEAPON_DATA.count(entry->Index)) << entry->Index;
    }
    // The chooser offers the guns, not the grenade or the special weapons.
    for (const auto& entry : panel->Survival_Weapon_UI_Script) {
        EXPECT_NE(entry->Index, Link_Script::Grenade_Index);
        EXPECT_NE(entry->Index, Link_Script::RPG_Index);
        EXPECT_NE(entry->Index, Link_Script::Bonus_Weapon_Index);
    }
}

TEST_F(HudTemplatesTest, GameOptionPanelHasItsFieldsAndButtons) {
    // No parent is given, which is enough for checking references; button sizes are measured in a
    // later test, with the panel under the canvas.
    engine::GameObject* made = engine::Resources::Instantiate(content::kGameOptionPanelTemplate);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "GameOption_Panel");
    auto* options = made->GetComponent<GAME_OPTION_Script>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->Sound_Slider && options->Control_Slider && options->Zoom_Control_Slider);
    EXPECT_TRUE(options->Vibration_OJ && options->Vibration_ON_Select_Img &&
                options->Vibration_OFF_Select_Img);
    EXPECT_TRUE(options->Exit_Button_Text);
    EXPECT_EQ(options->GamePlay_Script.Get(), controller);
    for (const char* name : {"Vibration_On_Button", "Vibration_Off_Button", "btn_return", "btn_exit"}) {
        // These buttons report to the options panel itself, not to the control panel.
        ExpectRelay(made->transform(), name, *made);
    }
}

TEST_F(HudTemplatesTest, FloatingLabelsAndCameraRigHaveTheirParts) {
    engine::GameObject* damage = engine::Resources::Instantiate(content::kDamageNumTemplate);
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(damage->GetComponent<DAMAGE_NUM_Script>()->Damage_Num);

    engine::GameObject* bullet = engine::Resources::Instantiate(content::kBulletBuyNumTemplate);
    ASSERT_NE(bullet, nullptr);
    auto* label = bullet->GetComponent<BULLET_BUY_NUM_Script>();
    EXPECT_TRUE(label->Num_Text && label->Icon_Image);
    EXPECT_EQ(label->Auto_Destroy_Time, 5);

    EXPECT_EQ(rig->gameObject().name(), "Camera_SET");
    EXPECT_TRUE(rig->Play_Camera_Rotation_OJ && rig->Play_Camera_OJ && rig->Play_Camera &&
                rig->Weapon_Camera && rig->Grenade_Explosion_Pos && rig->Zombie_LookAt_OJ);
    EXPECT_EQ(rig->Play_Camera->gameObject().name(), "Play_Camera");
    EXPECT_EQ(rig->Weapon_Camera->gameObject().name(), "Weapon_Camera");
    // The camera object is not under the aimed object, so it can lag behind it.
    EXPECT_FALSE(rig->Play_Camera_OJ->transform().IsChildOf(rig->Play_Camera_Rotation_OJ->transform()));
    // Thrown objects hurt the player by meeting a trigger tagged "Player" at the post; a shot that
    // starts inside it must not hit it.
    engine::GameObject* body = engine::GameObject::Find("Player_Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tag(), "Player");
    auto* collider = body->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    // The ray runs 3 units forward from the camera's position, and a hit on anything within that
    // length fails the test, not just one on the body.
    const engine::Vector3 eye = rig->Play_Camera->transform().position();
    EXPECT_FALSE(engine::Physics::Raycast(eye, rig->Play_Camera->transform().forward(), 3.0f).has_value());
}

TEST_F(HudTemplatesTest, EveryButtonIsALargeTouchTargetAndEveryLabelHasItsWording) {
    engine::GameObject* options =
        engine::Resources::Instantiate(content::kGameOptionPanelTemplate, panel->Canvas_Transform.Get());
    // The sizes and the wording of visible labels are read only after this frame, so that the new
    // panel has been through one update under the canvas.
    Frame();
    for (engine::Transform* root : {&panel->transform(), &options->transform()}) {
        Walk(*root, [&](engine::GameObject& object) {
            if (object.GetComponent<engine::Button>()) {
                // The cast is unchecked, so it relies on every object with a Button having a
                // RectTransform.
                const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
                // Walk also reaches hidden buttons, so they must meet the limit too. Both sides
                // count: a button of 200 by 47 fails on its height.
                EXPECT_GE(rect.rect().width, 48) << object.name();
                EXPECT_GE(rect.rect().height, 48) << object.name();
            }
            if (auto* wording = object.GetComponent<LANGUAGE_Script>()) {
                // Hidden labels are worded when first shown; the entry must exist in the table.
                const std::string text = Game().Text_Data(wording->Text_Index);
                EXPECT_FALSE(text.empty()) << object.name();
                // A "#" followed by the index counts as a missing entry: for index 12, the text
                // "#12" fails although it is not empty.
                EXPECT_NE(text, "#" + std::to_string(wording->Text_Index)) << object.name();
                if (object.activeInHierarchy()) {
                    EXPECT_EQ(object.GetComponent<engine::Text>()->text, text) << object.name();
                }
            }
        });
    }
}

TEST_F(HudTemplatesTest, HudFitsOnAWidePhoneWithoutOverlappingButtons) {
    // A 19.5:9 phone: the canvas is 720 high and wider than the reference.
    engine::Screen::SetResolution(2340, 1080);
    // StartGame is not used here, so the controller's state stays as SetUp left it.
    Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
    panel->Panel_Init();
    panel->Bullet_Buy_Button_Init(true);
    Frame();
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    Walk(panel->transform(), [&](engine::GameObject& object) {
        // Hidden buttons are left out, since two that are not shown together may share a place.
        if (object.activeInHierarchy() && object.GetComponent<engine::Button>()) {
            buttons.emplace_back(object.name(),
                                 static_cast<engine::RectTransform&>(object.transform()).canvasRect());
        }
    });
    // With 1080 pixels for 720 units, one unit is 1.5 pixels, so the width should come to 2340 /
    // 1.5 = 1560 units, against 1280 at the reference size.
    const engine::Vector2 canvas =
        panel->Canvas_Transform->gameObject().GetComponent<engine::Canvas>()->size();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect& a = buttons[i].second;
        EXPECT_GE(a.x, 0) << buttons[i].first;
        EXPECT_GE(a.y, 0) << buttons[i].first;
        EXPECT_LE(a.x + a.width, canvas.x) << buttons[i].first;
        EXPECT_LE(a.y + a.height, canvas.y) << buttons[i].first;
        // Starting at i + 1 compares each pair once and keeps a button from being tested against
        // itself; four buttons give six pairs.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Rect& b = buttons[j].second;
            // One clear side is enough, and touching edges count as apart. With a from 0 to 100
            // across, b at x = 100 passes, while b at x = 99 passes only if the two are clear of
            // each other vertically.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << buttons[i].first << " overlaps " << buttons[j].first;
        }
    }
}

}  // namespace
