// Control panel: what each mode shows, eased numbers, rank letter, bonus timer, counts and markers.
#include "gameplay/CONTROL_Panel_Script.h"

#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "gameplay/BULLET_BUY_NUM_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HUD_FADE_Script.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "gameplay/WEAPON_Script.h"

#include <map>
#include <vector>

namespace {

using Row = std::map<std::string, bool>;

// Drives the control panel through its public calls and reads the result back from the HUD as
// text, fill amounts, colours, font sizes and visibility. StartGame puts the panel into one mode,
// so anything the set-up depends on, such as the stage index, tutorial flags or weapon table, is
// written before it. After that a test calls the panel or controller and checks either at once or
// after some frames, because scores, coins, the bonus clock and the rank letter's size move with
// the frames. The fixture's panel, controller and clock are shared within a test, which is why
// several tests start the game again between their parts.
class ControlPanelTest : public HudFixture {};

TEST_F(ControlPanelTest, EachModeShowsItsOwnElements) {
    struct Case {
        GAMEPLAY_MODE mode;
        // Runs parallel to names, so index i must mean the same element in both, and a new name
        // needs a new value in all four rows. In the TRIAL row, for instance, the ones at indexes
        // 7 and 8 stand for Wave_Zombie_Set_OJ and Reload_Button.
        std::vector<bool> shown;  // in the order of the names below
    };
    const std::vector<std::string> names = {
        "Rank_Score_Set_OJ",  "Rank_Set",           "Wave_Set",
        "Bonus_Coin_Set_OJ",  "Bonus_Time_Set_OJ",  "Weapon_Change_Button",
        "Grenade_Button",     "Wave_Zombie_Set_OJ", "Reload_Button",
        "Quick_Reload_UI_OJ", "Shield_UI_OJ",       "Boss_HP_Img_OJ",
        "Zoom_Button"};
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
        {GAMEPLAY_MODE::SURVIVAL, {1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
        {GAMEPLAY_MODE::BONUS, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {GAMEPLAY_MODE::TRIAL, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Start from the opposite of what the mode wants, so every row is really written.
        for (size_t i = 0; i < names.size(); ++i) {
            automation::Driver::Find(names[i])->SetActive(!c.shown[i]);
        }
        StartGame(c.mode);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(Shown(names[i]), c.shown[i]) << names[i] << " in mode " << static_cast<int>(c.mode);
        }
    }
}

TEST_F(ControlPanelTest, InitResetsMarkersTextsAndStageTitle) {
    // Set before StartGame because the title is built during set-up: index 7 becomes "STAGE 7".
    Game().Select_Stage_Index = 7;
    for (const char* name :
         {"Kill_UI_OJ", "Head_Shot_Text_OJ", "Alret_UI_OJ", "Damage_Img_OJ", "Clear_UI_OJ", "Timeup_UI_OJ",
          "Bullet_Buy_Button", "No_Money_Img_OJ", "Shield_Damage_Img_OJ"}) {
        // Each marker is switched on first, since finding it hidden afterwards would prove nothing
        // if it had been hidden all along. The stale "99" in the score text serves the same
        // purpose.
        automation::Driver::Find(name)->SetActive(true);
    }
    panel->Score_Num_Text->text = "99";
    StartGame(GAMEPLAY_MODE::STAGE);
    for (const char* name :
         {"Kill_UI_OJ", "Head_Shot_Text_OJ", "Alret_UI_OJ", "Damage_Img_OJ", "Clear_UI_OJ", "Timeup_UI_OJ",
          "Bullet_Buy_Button", "No_Money_Img_OJ", "Shield_Damage_Img_OJ", "FPS_View_Text"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_EQ(TextOf("Score_Num_Text"), "0");
    EXPECT_EQ(TextOf("Rank_Class_Text"), "D");
    EXPECT_EQ(TextOf("Rank_Exp_Text"), "0%");
    EXPECT_EQ(TextOf(GameplayNames::Player_Magazine_Info_Text), "0/0");
    EXPECT_EQ(TextOf("Head_Shot_Count_Text"), "0");
    EXPECT_EQ(TextOf("Now_Stage_Text"), "STAGE 7");
    // A fresh panel shows a full health bar although no health value has been passed in yet.
    EXPECT_FLOAT_EQ(panel->Player_HP_Img->fillAmount(), 1);
    // Set-up remembers the letter's normal size here. The shrink after a rank change ends at this
    // value.
    EXPECT_EQ(panel->Rank_Original_FontSize, panel->Rank_Class_Text->fontSize);

    // A second start in another mode has to clear the title, otherwise "STAGE 7" from the first
    // start would stay on screen in survival.
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    EXPECT_EQ(TextOf("Now_Stage_Text"), "");
}

TEST_F(ControlPanelTest, BeforeTheInGameTutorialTheStageHidesWeaponControls) {
    // Must be written before StartGame, which decides from this flag whether the weapon controls
    // appear in the stage.
    Game().Tutorial_Check[2] = 0;
    StartGame(GAMEPLAY_MODE::STAGE);
    // The two weapon texts are hidden by disabling the text component, while the buttons below are
    // deactivated as whole objects. That is why the checks ask enabled() here and Shown() there.
    EXPECT_FALSE(panel->Player_Weapon_Name_Text->enabled());
    EXPECT_FALSE(panel->Player_Magazine_Info_Text->enabled());
    for (const char* name :
         {GameplayNames::Weapon_Change_Button, GameplayNames::Grenade_Button, GameplayNames::Reload_Button}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    // The buy button waits for the tutorial too.
    panel->Bullet_Buy_Button_Init(true);
    EXPECT_FALSE(Shown(GameplayNames::Bullet_Buy_Button));

    // Changing the flag is followed by a new start, so the controls come back through the same
    // set-up path that hid them.
    Game().Tutorial_Check[2] = 1;
    StartGame(GAMEPLAY_MODE::STAGE);
    EXPECT_TRUE(panel->Player_Weapon_Name_Text->enabled());
    EXPECT_TRUE(Shown(GameplayNames::Reload_Button));
}

TEST_F(ControlPanelTest, ScoreAndRankProgressEaseToTheirTargetsWithoutOvershoot) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // Arguments are score, rank index and progress towards the next rank as a fraction. The call
    // sets targets, and the frames that follow move the displayed values towards them.
    panel->Game_Rank_View_Update(12345, 0, 0.5f);
    Frame();
    // One frame closes 5/60 of the gap.
    EXPECT_EQ(TextOf("Score_Num_Text"), "1,029");
    float before = 0;
    for (int i = 0; i < 300; ++i) {
        Frame();
        // Equality is allowed because the value stops changing once it has arrived. Together with
        // the next check this rules out both a step backwards and a swing past the target.
        ASSERT_GE(panel->Game_UI_Score_1, before);
        ASSERT_LE(panel->Game_UI_Score_1, 12345.0f);
        before = panel->Game_UI_Score_1;
    }
    // Each frame leaves 55/60 of the gap, so after some 300 frames the remainder is far below one
    // point and the text reads the exact target.
    EXPECT_EQ(TextOf("Score_Num_Text"), "12,345");
    // Progress passed as 0.5 ends as a percentage with one decimal, unlike the plain "0%" written
    // at set-up.
    EXPECT_EQ(TextOf("Rank_Exp_Text"), "50.0%");
}

TEST_F(ControlPanelTest, NumbersStandStillOutsidePlayAndInModesWithoutAScore) {
    // The paused state is passed to StartGame, so the target of 500 arrives while easing is held
    // and the text stays at its initial "0".
    StartGame(GAMEPLAY_MODE::STAGE, State::GAME_PAUSE);
    panel->Game_Rank_View_Update(500, 0, 0);
    Frames(30);
    EXPECT_EQ(TextOf("Score_Num_Text"), "0");
    // The state is changed directly instead of through StartGame, which keeps the waiting target.
    // Easing also runs in this state, so the final score can finish counting up on the way to the
    // result.
    controller->GamePlay_State = State::GAME_RESULT_INIT;
    Frames(200);
    EXPECT_EQ(TextOf("Score_Num_Text"), "500");

    // In trial mode the same update leaves the score text at "0", however many frames pass.
    StartGame(GAMEPLAY_MODE::TRIAL);
    panel->Game_Rank_View_Update(500, 0, 0);
    Frames(30);
    EXPECT_EQ(TextOf("Score_Num_Text"), "0");
}

TEST_F(ControlPanelTest, ARankChangeMakesTheLetterJumpAndShrinkBack) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // Taken after set-up and before the first rank change, while the letter still has its normal
    // size.
    const int normal = panel->Rank_Original_FontSize;
    // Rank indexes count up from D: 0 is D, 1 is C, 2 is B. The new letter and the size of 200 are
    // in place before any frame runs.
    panel->Game_Rank_View_Update(0, 1, 0);
    EXPECT_EQ(TextOf("Rank_Class_Text"), "C");
    EXPECT_EQ(panel->Rank_Class_Text->fontSize, 200);
    Frames(120);
    EXPECT_EQ(panel->Rank_Class_Text->fontSize, normal);

    panel->Game_Rank_View_Update(0, 2, 0);
    EXPECT_EQ(TextOf("Rank_Class_Text"), "B");
    EXPECT_EQ(panel->Rank_Class_Text->fontSize, 200);
    Frame();
    // After one frame the size must lie strictly between both ends, which shows a gradual shrink
    // and not a snap back.
    const int shrinking = panel->Rank_Class_Text->fontSize;
    EXPECT_LT(shrinking, 200);
    EXPECT_GT(shrinking, normal);
    // The same rank again does not jump.
    panel->Game_Rank_View_Update(0, 2, 0);
    // Repeating rank 2 while the letter is still shrinking must leave the size alone. The panel
    // gets updates without a rank change too, and a restart on each of them would keep the letter
    // large.
    EXPECT_EQ(panel->Rank_Class_Text->fontSize, shrinking);
    // A rank past S shows S rather than reading past the letters.
    panel->Game_Rank_View_Update(0, 9, 0);
    EXPECT_EQ(TextOf("Rank_Class_Text"), "S");
    // A second set-up while the letter is large keeps its normal size.
    panel->Panel_Init();
    // If set-up took the current enlarged size as the normal one, the letter would never shrink to
    // its proper size again.
    EXPECT_EQ(panel->Rank_Original_FontSize, normal);
    EXPECT_EQ(panel->Rank_Class_Text->fontSize, normal);
}

TEST_F(ControlPanelTest, BonusTimerTurnsRedAtThirtySeconds) {
    struct Case {
        float seconds;
        const char* shown;
        bool red;
    };
    // The colour follows the whole seconds on display: 30.9 is cut to 30 and is red, while 31 is
    // white. Negative time is shown as zero, so -0.5 gives "00:00" and no minus sign. White rows
    // come after a red one, so the colour has to be set back as well.
    const Case cases[] = {{30.9f, "00:30", true}, {31, "00:31", false},  {61, "01:01", false},
                          {60, "01:00", false},   {0.4f, "00:00", true}, {-0.5f, "00:00", true}};
    StartGame(GAMEPLAY_MODE::BONUS);
    for (const Case& c : cases) {
        // The first argument is the coin total and the second the seconds left. The frame after it
        // lets the panel write the text and colour.
        panel->Bonus_Coin_Update(0, c.seconds);
        Frame();
        EXPECT_EQ(TextOf("Bonus_Time_Text"), c.shown) << c.seconds;
        EXPECT_EQ(panel->Bonus_Time_Text->color, c.red ? engine::Color::red() : engine::Color::white())
            << c.seconds;
    }
}

TEST_F(ControlPanelTest, BonusCoinsEaseOnlyInBonusMode) {
    StartGame(GAMEPLAY_MODE::BONUS);
    panel->Bonus_Coin_Update(1200, 50);
    // Enough frames for the eased coin total to reach 1200, since the text would still show a
    // smaller number right after the call.
    Frames(240);
    EXPECT_EQ(TextOf("Bonus_Coin_Text"), "1,200");

    StartGame(GAMEPLAY_MODE::STAGE);
    // A marker text written after StartGame, so that set-up cannot overwrite it. If stage mode
    // touched the coin text in any of the ten frames, the marker would be gone.
    panel->Bonus_Coin_Text->text = "untouched";
    panel->Bonus_Coin_Update(1200, 50);
    Frames(10);
    EXPECT_EQ(TextOf("Bonus_Coin_Text"), "untouched");
}

TEST_F(ControlPanelTest, FrameCounterShowsOnceASecondInDevelopmentBuildsOnly) {
    Game().Serive_ON = true;
    StartGame(GAMEPLAY_MODE::STAGE);
    // At 60 frames a second this is more than two seconds, long enough for a once-a-second counter
    // to have appeared if it were enabled.
    Frames(130);
    EXPECT_FALSE(Shown("FPS_View_Text"));

    // Steps of 1/64 s add up to exactly one second.
    context->time.fixedFrameTime = 1.0f / 64;
    Game().Serive_ON = false;
    StartGame(GAMEPLAY_MODE::STAGE);
    // 63/64 of a second is still short of the interval, so the text stays hidden. The next frame
    // completes it and the counter appears.
    Frames(63);
    EXPECT_FALSE(Shown("FPS_View_Text"));
    Frames(1);
    EXPECT_TRUE(Shown("FPS_View_Text"));
    EXPECT_EQ(TextOf("FPS_View_Text"), "fps : 64");
    // The second interval again reports 64 and not 128, which shows that the frame count is reset
    // each time it is displayed.
    Frames(64);
    EXPECT_EQ(TextOf("FPS_View_Text"), "fps : 64");
}

TEST_F(ControlPanelTest, HealthWaveAndItemTexts) {
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    // Arguments are current and maximum health: 75 of 150 fills half the bar, while the text shows
    // just the current value.
    panel->Player_HP_Init(75, 150);
    EXPECT_FLOAT_EQ(panel->Player_HP_Img->fillAmount(), 0.5f);
    EXPECT_EQ(TextOf("Player_HP_Text"), "HP 75");
    panel->Player_HP_Init(1234, 2000);
    EXPECT_EQ(TextOf("Player_HP_Text"), "HP 1,234");
    // A maximum of zero must give an empty bar and not the result of a division by zero.
    panel->Player_HP_Init(10, 0);
    EXPECT_FLOAT_EQ(panel->Player_HP_Img->fillAmount(), 0);

    // With one argument the wave is shown alone, with two as "current/total". In survival the call
    // also writes the number into the permanent wave display.
    panel->Wave_Count_View(3);
    EXPECT_TRUE(Shown("Alret_UI_OJ"));
    EXPECT_EQ(TextOf("Wave_Text"), "WAVE 3");
    EXPECT_EQ(TextOf("Wave_Set_Text"), "3");
    panel->Wave_Count_View(2, 4);
    EXPECT_EQ(TextOf("Wave_Text"), "WAVE 2/4");
    panel->Wave_Zombie_Count_Init(7, 12);
    EXPECT_EQ(TextOf("Wave_Zombie_Count_Text"), "7/12");
    panel->Quick_Reload_Count_View(100);
    panel->Shield_Count_View(2);
    panel->Item_Count_View(3);
    EXPECT_EQ(TextOf("Quick_Reload_UI_Text"), "x100");
    EXPECT_EQ(TextOf("Shield_UI_Text"), "x2");
    EXPECT_EQ(TextOf(GameplayNames::Item_Grenade_Text), "x3");

    StartGame(GAMEPLAY_MODE::STAGE);
    // Set after StartGame as a marker. The call with 5 must leave it alone, because the permanent
    // wave display is not used in stage mode.
    panel->Wave_Set_Text->text = "1";
    panel->Wave_Count_View(5);
    EXPECT_EQ(TextOf("Wave_Set_Text"), "1");
}

TEST_F(ControlPanelTest, BossPanelReplacesTheZombieCount) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // Sets the bar to 10/40 first, so that the full bar found after Boss_Panel_Init can come from
    // nothing but that call.
    panel->Boss_HP_Init(10, 40);
    panel->Boss_Panel_Init();
    EXPECT_FALSE(Shown("Wave_Zombie_Set_OJ"));
    EXPECT_TRUE(Shown("Boss_HP_Img_OJ"));
    EXPECT_FLOAT_EQ(panel->Boss_HP_Img->fillAmount(), 1);
    // Health passed after the panel is up takes effect normally: 10/40 = 0.25. A caller that sets
    // health before Boss_Panel_Init loses it to the refill.
    panel->Boss_HP_Init(10, 40);
    EXPECT_FLOAT_EQ(panel->Boss_HP_Img->fillAmount(), 0.25f);
}

TEST_F(ControlPanelTest, AdvertisementGrenadeOnlyWithoutGrenadesAndWhileAdsAreLeft) {
    StartGame(GAMEPLAY_MODE::STAGE);
    panel->Item_Count_View(1);
    EXPECT_FALSE(Shown(GameplayNames::Grenade_Ad_Button));
    panel->Item_Count_View(0);
    EXPECT_TRUE(Shown(GameplayNames::Grenade_Ad_Button));
    // Puts the controller's counter at its limit directly. The button is not expected to react by
    // itself, so Item_Count_View is called again to decide its visibility anew.
    controller->_grenadeAdCount = GAMEPLAY_Script::GRENADE_AD_MAX_COUNT;
    panel->Item_Count_View(0);
    EXPECT_FALSE(Shown(GameplayNames::Grenade_Ad_Button));
}

TEST_F(ControlPanelTest, BulletPurchaseButtonOnlyInStageMode) {
    struct Case {
        GAMEPLAY_MODE mode;
        bool buyOk;
        // Both expected values can be false at once. Outside stage mode neither the button nor the
        // missing-money image appears, whatever buyOk says.
        bool button;
        bool noMoney;
    };
    const Case cases[] = {{GAMEPLAY_MODE::STAGE, true, true, false},
                          {GAMEPLAY_MODE::STAGE, false, false, true},
                          {GAMEPLAY_MODE::TRIAL, true, false, false},
                          {GAMEPLAY_MODE::BONUS, true, false, false},
                          {GAMEPLAY_MODE::SURVIVAL, false, false, false}};
    for (const Case& c : cases) {
        // Starting again for each row also hides what the row before it switched on, so the button
        // from the first row cannot leak into the second.
        StartGame(c.mode);
        panel->Bullet_Buy_Button_Init(c.buyOk);
        EXPECT_EQ(Shown(GameplayNames::Bullet_Buy_Button), c.button) << static_cast<int>(c.mode) << c.buyOk;
        EXPECT_EQ(Shown("No_Money_Img_OJ"), c.noMoney) << static_cast<int>(c.mode) << c.buyOk;
    }
}

TEST_F(ControlPanelTest, BulletLabelsAppearInFrontAtTheBuyButtonAndGoAway) {
    for (const char* sprite : {"icon_coin", "icon_bullet_small"}) {
        // The labels refer to their icons by name, so both names are put into the current atlas
        // before a label is made.
        engine::SpriteAtlas::Current().Add(engine::Sprite{sprite, 1, {0, 0, 32, 32}, {64, 64}});
    }
    StartGame(GAMEPLAY_MODE::STAGE);
    panel->Bullet_Buy_Button_Init(true);
    Frame();
    panel->Bullet_Buy_Num_View(150);
    panel->Bullet_Plus_Num_View(30);
    engine::Transform& canvas = *panel->Canvas_Transform;
    // New labels are appended to the canvas, and later siblings are drawn over earlier ones. The
    // plus label was made second and is therefore last, with the minus label just before it. Both
    // objects share one name, so their order is what tells them apart.
    engine::GameObject& plus = canvas.GetChild(canvas.childCount() - 1)->gameObject();
    engine::GameObject& minus = canvas.GetChild(canvas.childCount() - 2)->gameObject();
    ASSERT_EQ(plus.name(), "Bullet_Buy_Num");
    ASSERT_EQ(minus.name(), "Bullet_Buy_Num");
    auto* minusScript = minus.GetComponent<BULLET_BUY_NUM_Script>();
    auto* plusScript = plus.GetComponent<BULLET_BUY_NUM_Script>();
    EXPECT_EQ(minusScript->Num_Text->text, "-150");
    EXPECT_EQ(plusScript->Num_Text->text, "+30");
    EXPECT_EQ(minusScript->Icon_Image->spriteName(), "icon_coin");
    EXPECT_EQ(plusScript->Icon_Image->spriteName(), "icon_bullet_small");
    const engine::Vector3 at = panel->Bullet_Buy_Button_OJ->transform().position();
    // Compared as a distance with a small tolerance, since the position passes through float
    // transforms.
    EXPECT_NEAR((minus.transform().position() - at).magnitude(), 0, 0.01f);

    // A Ref turns false once its object is destroyed, so it can still be asked after the label has
    // gone. The plain reference above must not be used by then.
    engine::Ref<engine::GameObject> label = &minus;
    // The two waits bracket a life of five seconds: still there at 4.9, gone by 5.1.
    driver->WaitSeconds(4.9f);
    EXPECT_TRUE(label);
    driver->WaitSeconds(0.2f);
    EXPECT_FALSE(label);
}

// In survival a head shot pays the weapon in hand one bullet, shown as "+1" in front of the HUD;
// the starting pistol (endless reserve), body shots and other modes pay nothing.
TEST_F(ControlPanelTest, ASurvivalHeadShotPaysOneBulletWithItsLabel) {
    struct Case {
        GAMEPLAY_MODE mode;
        int weapon;
        bool headShot;
        // Serves as both the bullets added and the number of labels expected, so a bullet without
        // a label, or a label without a bullet, fails the row.
        int paid;
    };
    const Case cases[] = {
        {GAMEPLAY_MODE::SURVIVAL, 13000, true, 1},
        {GAMEPLAY_MODE::SURVIVAL, 13000, false, 0},
        {GAMEPLAY_MODE::SURVIVAL, Link_Script::First_Get_Weapon_Index_2, true, 0},
        {GAMEPLAY_MODE::STAGE, 13000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.weapon) +
                     (c.headShot ? " head" : " body"));
        engine::GameObject* model = engine::GameObject::Create("Model_" + std::to_string(c.weapon));
        auto* weapon = model->AddComponent<WEAPON_Script>();
        weapon->Totoal_Bullet = 40;
        // The weapon is entered under its index and made the one in hand before the game starts,
        // so the kill below finds it.
        controller->Weapon_Script[c.weapon] = weapon;
        controller->Player_Gun_Index = c.weapon;
        // Ten zombies remain, so the single kill reported below is not the last of the wave.
        controller->Wave_Zombie_Remain_Kill = controller->Wave_Zombie_MAX = 10;
        StartGame(c.mode);
        Frame();
        engine::Transform& canvas = *panel->Canvas_Transform;
        // The canvas already has other children, so the test compares the growth in their number
        // and not the total.
        const int labelsBefore = canvas.childCount();
        controller->Zombie_Kill_Count(c.headShot, 0);
        EXPECT_EQ(weapon->Totoal_Bullet, 40 + c.paid);
        // An assertion that ends the test, because the code below takes the last child to be the
        // new label.
        ASSERT_EQ(canvas.childCount(), labelsBefore + c.paid);
        if (c.paid > 0) {
            engine::GameObject& label = canvas.GetChild(canvas.childCount() - 1)->gameObject();
            ASSERT_EQ(label.name(), "Bullet_Buy_Num");
            EXPECT_EQ(label.GetComponent<BULLET_BUY_NUM_Script>()->Num_Text->text, "+1");
        }
        // The table entry goes before the model it points to is destroyed, so the controller is
        // not left with a dead weapon. Three rows also reuse index 13000.
        controller->Weapon_Script.erase(c.weapon);
        engine::Destroy(model);
        Frame();
    }
}

// The shipped marks of a blow: claws for a melee blow, a splash for a thrown item, each made behind
// the HUD, shown at once and gone within a second.
TEST_F(ControlPanelTest, EachBlowLeavesItsShippedMarkBehindTheHudForAMoment) {
    const std::pair<DAMAGE_EFFECT_STATE, const char*> blows[] = {
        {DAMAGE_EFFECT_STATE::APPROACH, "Effect_UI_Claw"}, {DAMAGE_EFFECT_STATE::THROW, "Effect_UI_Splash"}};
    for (const auto& [blow, name] : blows) {
        SCOPED_TRACE(name);
        StartGame(GAMEPLAY_MODE::STAGE);
        // Created after StartGame, so the errors counted are those logged while the mark is being
        // made.
        engine::LogCapture log;
        panel->Damage_Effect(blow, false);
        EXPECT_EQ(log.Errors(), 0) << log.Text();
        // The first child is drawn before its siblings and so lies behind the rest of the HUD.
        engine::GameObject& made = panel->Canvas_Transform->GetChild(0)->gameObject();
        ASSERT_EQ(made.name(), name);
        engine::Ref<engine::GameObject> mark = &made;
        Frame();
        EXPECT_TRUE(Shown(std::string(name) + "_Mark"));
        EXPECT_GT(made.GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
        driver->WaitSeconds(1.0f);
        EXPECT_FALSE(mark);
    }
}

TEST_F(ControlPanelTest, DamageEffectRestartsTheRightOverlayAndPutsTheEffectBehind) {
    std::vector<std::string> made;
    // Replaces the shipped claw with a plain object and records each creation, so the test can
    // count how many were made and for which blow.
    engine::Resources::RegisterTemplate("10_Effect_Prefab/Effect_UI_Claw", [&](engine::Transform* parent) {
        made.push_back("claw");
        return engine::GameObject::Create("Effect_UI_Claw", parent);
    });
    StartGame(GAMEPLAY_MODE::STAGE);
    // The second argument picks the overlay: false plays the ordinary damage image, true the
    // shield one.
    panel->Damage_Effect(DAMAGE_EFFECT_STATE::APPROACH, false);
    EXPECT_TRUE(Shown("Damage_Img_OJ"));
    EXPECT_FALSE(Shown("Shield_Damage_Img_OJ"));
    EXPECT_EQ(made, (std::vector<std::string>{"claw"}));
    EXPECT_EQ(panel->Canvas_Transform->GetChild(0)->gameObject().name(), "Effect_UI_Claw");

    // Starting again hides the overlay left by the first blow. Without this the later check that
    // Damage_Img_OJ is hidden would fail.
    StartGame(GAMEPLAY_MODE::STAGE);
    // No splash template is registered: the overlay still plays and nothing fails.
    panel->Damage_Effect(DAMAGE_EFFECT_STATE::THROW, true);
    EXPECT_TRUE(Shown("Shield_Damage_Img_OJ"));
    EXPECT_FALSE(Shown("Damage_Img_OJ"));
    // Still one entry, so the thrown item did not create a claw.
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(ControlPanelTest, KillMarkersAndAimMarks) {
    StartGame(GAMEPLAY_MODE::STAGE);
    // The first argument says whether it was a head shot and the second is the head shot count,
    // which appears with the head shot text.
    panel->Kill_UI_View(false, 0);
    EXPECT_TRUE(Shown("Kill_UI_OJ"));
    EXPECT_FALSE(Shown("Head_Shot_Text_OJ"));
    panel->Kill_UI_View(true, 4);
    EXPECT_TRUE(Shown("Head_Shot_Text_OJ"));
    EXPECT_EQ(TextOf("Head_Shot_Count_Text"), "4");

    // The argument is the distance from the centre. Each of the four marks moves along its own
    // axis, and the centre spot is not part of this call.
    panel->Aim_Move_Init(25);
    EXPECT_EQ(panel->Aim_UP->transform().localPosition(), (engine::Vector3{0, 25, 0}));
    EXPECT_EQ(panel->Aim_DOWN->transform().localPosition(), (engine::Vector3{0, -25, 0}));
    EXPECT_EQ(panel->Aim_LEFT->transform().localPosition(), (engine::Vector3{-25, 0, 0}));
    EXPECT_EQ(panel->Aim_RIGHT->transform().localPosition(), (engine::Vector3{25, 0, 0}));

    const std::vector<engine::Image*> marks = {panel->Aim_Spot_Color.Get(), panel->Aim_UP_Color.Get(),
                                               panel->Aim_DOWN_Color.Get(), panel->Aim_LEFT_Color.Get(),
                                               panel->Aim_RIGHT_Color.Get()};
    panel->Aim_Color_Change(AIM_COLOR_STATE::RED);
    for (engine::Image* mark : marks) {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->color, (engine::Color{1, 0, 0, 1}));
    }
    // Going back to white after red shows that the colour is set on all five marks each time and
    // not merely tinted once.
    panel->Aim_Color_Change(AIM_COLOR_STATE::WHITE);
    for (engine::Image* mark : marks) {
        EXPECT_EQ(mark->color, engine::Color::white());
    }
    panel->Aim_OJ_Active(false);
    for (const char* name : {"Aim_Spot", "Aim_UP", "Aim_DOWN", "Aim_LEFT", "Aim_RIGHT"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
}

TEST_F(ControlPanelTest, MarkersPlayTheirShowAgainOnEveryKillAndThenHide) {
    StartGame(GAMEPLAY_MODE::STAGE);
    panel->Kill_UI_View(false, 0);
    auto* show = panel->Kill_UI_OJ->GetComponent<HUD_FADE_Script>();
    ASSERT_NE(show, nullptr);
    auto* group = panel->Kill_UI_OJ->GetComponent<engine::CanvasGroup>();
    // The marker starts enlarged as soon as the call returns, before any frame has run.
    EXPECT_GT(panel->Kill_UI_OJ->transform().localScale().x, 1);
    // At this point the two parts of the show have separated: the scale has settled at exactly 1
    // while the fade is still under way.
    driver->WaitSeconds(0.6f);
    EXPECT_EQ(panel->Kill_UI_OJ->transform().localScale().x, 1);
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(group->alpha, 0);
    // A kill in the middle of the fade starts the show again.
    panel->Kill_UI_View(false, 0);
    EXPECT_EQ(group->alpha, 1);
    // Without a restart the show would have ended by now, 1.3 seconds after the first kill. Being
    // visible at 0.7 and hidden at 0.9 seconds after the second kill shows that the time was
    // counted anew.
    driver->WaitSeconds(0.7f);
    EXPECT_TRUE(Shown("Kill_UI_OJ"));
    driver->WaitSeconds(0.2f);
    EXPECT_FALSE(Shown("Kill_UI_OJ"));
    // The hit overlay never stays over the view.
    panel->Damage_Effect(DAMAGE_EFFECT_STATE::APPROACH, false);
    driver->WaitSeconds(0.6f);
    EXPECT_FALSE(Shown("Damage_Img_OJ"));
}

TEST_F(ControlPanelTest, SurvivalChooserDimsWeaponsThatCannotBeTaken) {
    // Stops the test before the loops below index the first four entries.
    ASSERT_GE(panel->Survival_Weapon_UI_Script.size(), 4u);
    std::vector<SERVIVAL_WEAPON_UI_Script*> entries;
    for (int i = 0; i < 4; ++i) {
        entries.push_back(panel->Survival_Weapon_UI_Script[i].Get());
        EXPECT_EQ(std::to_string(entries[i]->Index), entries[i]->gameObject().name());
    }
    struct Case {
        int lockState;
        int magazine;
        int reserve;
        bool usable;
    };
    // A weapon can be taken with lock state 2 and at least one bullet, in the magazine or in
    // reserve. The last row has plenty of bullets but lock state 1, so it stays dimmed.
    const Case cases[] = {{2, 0, 30, true}, {2, 5, 0, true}, {2, 0, 0, false}, {1, 10, 90, false}};
    for (int i = 0; i < 4; ++i) {
        // Adding returns a reference to the stored inventory entry, so the lock state is written
        // straight into the dictionary.
        INVENTORY_Script::Weapon_Dictionary_Add(entries[i]->Index).Lock_State = cases[i].lockState;
        engine::GameObject* model = engine::GameObject::Create(std::to_string(entries[i]->Index));
        auto* weapon = model->AddComponent<WEAPON_Script>();
        weapon->Magazine_NOW = cases[i].magazine;
        weapon->Totoal_Bullet = cases[i].reserve;
        controller->Weapon_Script[entries[i]->Index] = weapon;
    }
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    panel->Survival_Weapon_UI_View(true);
    EXPECT_TRUE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
    for (int i = 0; i < 4; ++i) {
        // Dimming is done through the image's alpha: 1 for a weapon that can be taken, 0.2 for one
        // that cannot.
        EXPECT_FLOAT_EQ(entries[i]->Weapon_Img->color.a, cases[i].usable ? 1.0f : 0.2f) << i;
    }
    // An owned weapon without an actor in this scene cannot be taken either.
    controller->Weapon_Script.erase(entries[0]->Index);
    panel->Survival_Weapon_UI_View(true);
    EXPECT_FLOAT_EQ(entries[0]->Weapon_Img->color.a, 0.2f);
    panel->Survival_Weapon_UI_View(false);
    EXPECT_FALSE(Shown(GameplayNames::Survival_Weapon_UI_OJ));
}

}  // namespace
