// The "Control_Panel" layout: every object CONTROL_Panel_Script refers to, placed for a phone held sideways.
#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/LANGUAGE_Script.h"
#include "common/Link_Script.h"
#include "content/common/SafeAreaLayout.h"
#include "content/hud/DesktopControlsLayout.h"
#include "content/hud/HudContent.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudPressLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SpriteAtlas.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HUD_FADE_Script.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>
#include <utility>

namespace content {
namespace {

using engine::TextAnchor;
using hud::Place;
namespace sprite = hud::sprite;

// Anchor points of the parent rectangle.
constexpr engine::Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
// In the Place values below, the parent's anchor point comes first, then the element's own pivot,
// the offset between the two and the size. {kTopRight, {1, 1}, {-20, -20}, {84, 84}} therefore
// puts the top right corner of an 84 unit square 20 units left of and 20 below the parent's top
// right corner.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// The HUD's buttons share one click.
constexpr int kClickSound = SoundIndex::UI_Click;

// Text-table entries of the HUD's fixed labels.
namespace text {
// Each of these reaches hud::MakeTextLabel as an index, directly or through Caption and Banner.
// Counters and names are made with hud::MakeLabel instead, which takes the starting text itself.
constexpr int Grenade = 81, Shield = 1060, Quick_Reload = 1070, Coins = 2010, Change = 2215, Buy_Ammo = 2305;
constexpr int Head_Shot = 3000, Kill = 3001, Boss = 3002, Clear = 3003, Time_Up = 3004, Reload = 3005;
constexpr int No_Coins = 3006, Free_Grenade = 3007, Touch_To_Resume = 3008, Choose_Gun = 3009;
constexpr int Score = 3010, Time = 3012, Zombies = 3013, Incoming = 3014, Fire = 3015, Wave = 3102;
}  // namespace text

// Markers and overlays play a short show each time the panel shows them, then hide themselves.
void Fades(engine::GameObject* object, float pop, float hold, float fade) {
    // Each caller hides the object straight after this call, so a marker is complete but invisible
    // until it is first shown.
    auto* show = object->AddComponent<HUD_FADE_Script>();
    show->Pop_Scale = pop;
    show->Hold_Time = hold;
    show->Fade_Time = fade;
}

class ControlPanelBuilder {
public:
    ControlPanelBuilder(engine::Transform* canvas, std::vector<int> weapons) : weapons(std::move(weapons)) {
        root = hud::MakeStretch(GameplayNames::Control_Panel, canvas);
        panel = root->AddComponent<CONTROL_Panel_Script>();
        area = &root->transform();
    }

    engine::GameObject* Build() {
        Overlays();
        Aim();
        Health();
        TopCentre();
        TopRight();
        Items();
        Weapon_Controls();
        Markers();
        Banners();
        Survival_Chooser();
        Touch_To_Start();
        panel->FPS_View_Text = hud::MakeLabel("FPS_View_Text", area, {kBottomLeft, {0, 0}, {8, 4}, {160, 28}},
                                              "", 18, TextAnchor::LowerLeft);
        panel->FPS_View_Text->gameObject().SetActive(false);
        Fit_Wording_To_Text_Size();
        AddDesktopControls(root);
        return root;
    }

private:
    // The HUD's wording is laid out for text at 100 %; larger text would break its words across
    // lines in the small boxes of the buttons and item boxes ("RELOA" over "D", a caption running
    // into its count). Each wording's box grows with the text size about its pivot, so the
    // lines break where they do at 100 % and the larger print spills evenly past the box instead.
    void Fit_Wording_To_Text_Size() {
        const float scale = engine::CanvasRegistry::Current().TextScale();
        if (scale <= 1) {
            return;
        }
        for (LANGUAGE_Script* wording : root->GetComponentsInChildren<LANGUAGE_Script>(true)) {
            auto& rect = hud::RectOf(wording->gameObject());
            rect.SetSizeDelta({rect.sizeDelta().x * scale, rect.sizeDelta().y});
        }
    }

    // A dark rounded box; Caption puts a small label along its top.
    engine::GameObject* Panel_Box(const std::string& name, engine::Transform* parent, const Place& place) {
        return &hud::MakePanel(name, parent, place)->gameObject();
    }

    // An icon in a box or on a button, centred at x, y of its parent's middle.
    static void Icon(engine::GameObject* parent, const char* sprite, engine::Vector2 at, float size,
                     engine::Color tint = engine::Color::white()) {
        // The icon is named after its parent, so the one in Score_Box would be Score_Box_Icon. A
        // second icon on the same parent would get the same name.
        hud::MakeIcon(parent->name() + "_Icon", &parent->transform(), {kCentre, kCentre, at, {size, size}},
                      sprite, tint);
    }

    // A bar's darker back and its frame round the fill, drawn over it.
    static void Skin_Bar(engine::Image* back, engine::Image* fill, const char* fillSprite,
                         const std::string& frameName) {
        // Without a skin for the back, the bar stays a pair of plain coloured rectangles: the fill
        // keeps the colour its caller gave it and no frame is made.
        if (!hud::ApplySkin(*back, sprite::BarBack)) {
            return;
        }
        fill->SetSprite(fillSprite);
        fill->color = engine::Color::white();
        // Two units larger all round than the fill, whatever the bar's pivot.
        constexpr float kGrow = 2;
        engine::RectTransform& bar = hud::RectOf(fill->gameObject());
        // A bar grows away from its pivot, so the frame must move to stay even on both sides. The
        // health bar has pivot {0, 0.5}, which gives a shift of {-2, 0}: the bar spans 12 to 368,
        // and the frame, 360 wide, spans 10 to 370. With the boss bar's centred pivot the shift is
        // zero.
        const engine::Vector2 shift = (bar.pivot() * 2.0f - engine::Vector2{1, 1}) * kGrow;
        // The frame is a sibling created after the fill, which puts it on top. Taking anchorMin
        // alone is enough because both bars are anchored to a single point; a stretched bar would
        // need its two anchors copied.
        engine::Image* frame = hud::MakeImage(frameName, bar.parent(),
                                              {bar.anchorMin(), bar.pivot(), bar.anchoredPosition() + shift,
                                               bar.sizeDelta() + engine::Vector2{2 * kGrow, 2 * kGrow}},
                                              engine::Color::white());
        hud::ApplySkin(*frame, sprite::BarFrame);
    }

    engine::Text* Caption(engine::GameObject* box, int textIndex) {
        // The width follows the box, less 4 units on each side: the 180 wide Wave_Set gets a 172
        // wide caption. The caption takes up the top 26 units, which is why the figures in
        // captioned boxes sit a little below the middle.
        return hud::MakeTextLabel(box->name() + "_Caption", &box->transform(),
                                  {kTop, {0.5f, 1}, {0, -4}, {RectSize(box).x - 8, 22}}, textIndex, 18);
    }

    // sizeDelta is the real size only while both anchors are the same point, as they are for boxes
    // made from a Place. For a stretched rectangle, such as the hit overlays, it is {0, 0}, and a
    // caption sized from that would have a negative width.
    static engine::Vector2 RectSize(engine::GameObject* object) { return hud::RectOf(*object).sizeDelta(); }

    engine::GameObject* Button(const std::string& name, const Place& place, engine::Color colour) {
        // Buttons made here are children of the panel's area and are handed root, the object that
        // carries CONTROL_Panel_Script. The chooser's entries and the touch-to-resume screen need
        // another parent or place, so they call hud::MakeButton themselves with the same root.
        return hud::MakeButton(name, area, place, root, colour, kClickSound);
    }

    void Overlays() {
        // First, so every other element draws over the flash of a hit.
        panel->Damage_Img_OJ =
            &hud::MakeImage("Damage_Img_OJ", area, {}, {0.75f, 0.05f, 0.02f, 0.35f})->gameObject();
        panel->Shield_Damage_Img_OJ =
            &hud::MakeImage("Shield_Damage_Img_OJ", area, {}, {0.20f, 0.55f, 1.0f, 0.35f})->gameObject();
        for (const auto& overlay : {panel->Damage_Img_OJ, panel->Shield_Damage_Img_OJ}) {
            engine::RectTransform& rect = hud::RectOf(*overlay.Get());
            // Anchors in opposite corners with a zero sizeDelta make the overlay exactly as large
            // as the panel at any screen shape, so the empty Place it was created with does not
            // matter.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            Fades(overlay.Get(), 1, 0.1f, 0.4f);
            overlay->SetActive(false);
        }
    }

    void Aim() {
        engine::GameObject* set = hud::MakeRect("Aim_Set", area, {kCentre, kCentre, {0, 0}, {0, 0}});
        engine::Transform* at = &set->transform();
        const engine::Color white = engine::Color::white();
        panel->Aim_Spot =
            &hud::MakeImage("Aim_Spot", at, {kCentre, kCentre, {0, 0}, {10, 10}}, white)->gameObject();
        panel->Aim_UP =
            &hud::MakeImage("Aim_UP", at, {kCentre, kCentre, {0, 30}, {6, 22}}, white)->gameObject();
        panel->Aim_DOWN =
            &hud::MakeImage("Aim_DOWN", at, {kCentre, kCentre, {0, -30}, {6, 22}}, white)->gameObject();
        panel->Aim_LEFT =
            &hud::MakeImage("Aim_LEFT", at, {kCentre, kCentre, {-30, 0}, {22, 6}}, white)->gameObject();
        panel->Aim_RIGHT =
            &hud::MakeImage("Aim_RIGHT", at, {kCentre, kCentre, {30, 0}, {22, 6}}, white)->gameObject();
        for (const auto& mark :
             {panel->Aim_Spot, panel->Aim_UP, panel->Aim_DOWN, panel->Aim_LEFT, panel->Aim_RIGHT}) {
            hud::ApplySkin(*mark->GetComponent<engine::Image>(), sprite::AimMark);
        }
        // Four ticks on the diagonals, flashed when a shot lands.
        engine::GameObject* marker = hud::MakeRect("Hit_Marker_OJ", at, {kCentre, kCentre, {0, 0}, {48, 48}});
        for (const engine::Vector2 corner : {engine::Vector2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
            engine::Image* tick = hud::MakeImage("Hit_Marker_Tick", &marker->transform(),
                                                 {kCentre, kCentre, corner * 14.0f, {8, 8}}, hud::kAccent);
            hud::ApplySkin(*tick, sprite::AimMark);
            tick->color = hud::kAccent;
        }
        Fades(marker, 1.4f, 0.06f, 0.14f);
        marker->SetActive(false);
        panel->Hit_Marker_OJ = marker;
        // Only its height above the centre matters: that is the radius shots may scatter within.
        // It rides on the upper mark, so shots scatter as wide as the marks show the spread.
        panel->Aim_Radius =
            hud::MakeRect("Aim_Radius", &panel->Aim_UP->transform(), {kCentre, kCentre, {0, 0}, {0, 0}});
    }

    void Health() {
        engine::GameObject* set = Panel_Box("Player_HP_Set", area, {kTopLeft, {0, 1}, {24, -20}, {380, 60}});
        engine::Transform* at = &set->transform();
        engine::Image* back = hud::MakeImage("Player_HP_Back", at,
                                             {{0, 0.5f}, {0, 0.5f}, {12, -6}, {356, 18}}, hud::kPanelLight);
        engine::Image* bar =
            hud::MakeImage("Player_HP_Img", at, {{0, 0.5f}, {0, 0.5f}, {12, -6}, {356, 18}}, hud::kAccent);
        // A filled image is cut off at its fill amount rather than resized. The rectangle stays
        // 356 wide whatever the health is, so the frame that Skin_Bar measures once keeps fitting.
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        panel->Player_HP_Img = bar;
        Skin_Bar(back, bar, sprite::HealthFill, "Player_HP_Frame");
        // The heart stands before the figure, so the label starts after it.
        hud::MakeIcon("Player_HP_Icon", at, {kTopLeft, {0, 1}, {10, -3}, {22, 22}}, sprite::Health);
        panel->Player_HP_Text = hud::MakeLabel("Player_HP_Text", at, {kTopLeft, {0, 1}, {36, -2}, {332, 26}},
                                               "HP 100", 20, TextAnchor::UpperLeft);

        // Survival counts waves under the health bar.
        engine::GameObject* wave = Panel_Box("Wave_Set", area, {kTopLeft, {0, 1}, {24, -92}, {180, 76}});
        Caption(wave, text::Wave);
        panel->Wave_Set = wave;
        panel->Wave_Set_Text = hud::MakeLabel("Wave_Set_Text", &wave->transform(),
                                              {kCentre, kCentre, {0, -10}, {170, 44}}, "1", 36);
    }

    void TopCentre() {
        // The stage name ends 48 units below the top (14 + 34), just above the zombie, boss and
        // bonus time boxes, which all start at 52. Those three share one spot and are
        // alternatives: the boss box is hidden here, and the other two are left active.
        panel->Now_Stage_Text =
            hud::MakeLabel("Now_Stage_Text", area, {kTop, {0.5f, 1}, {0, -14}, {400, 34}}, "", 26);

        engine::GameObject* zombies =
            Panel_Box("Wave_Zombie_Set_OJ", area, {kTop, {0.5f, 1}, {0, -52}, {220, 64}});
        Caption(zombies, text::Zombies);
        panel->Wave_Zombie_Set_OJ = zombies;
        panel->Wave_Zombie_Count_Text = hud::MakeLabel("Wave_Zombie_Count_Text", &zombies->transform(),
                                                       {kCentre, kCentre, {0, -8}, {210, 36}}, "0/0", 28);
        Icon(zombies, sprite::Skull, {-84, -8}, 32);

        // Narrow enough to stay clear of the health box on the left and the score on the right,
        // which a boss stage shows beside it.
        engine::GameObject* boss = Panel_Box("Boss_HP_Img_OJ", area, {kTop, {0.5f, 1}, {0, -52}, {400, 56}});
        Caption(boss, text::Boss);
        engine::Image* back = hud::MakeImage("Boss_HP_Back", &boss->transform(),
                                             {kCentre, kCentre, {0, -8}, {376, 20}}, hud::kPanelLight);
        engine::Image* bar = hud::MakeImage("Boss_HP_Img", &boss->transform(),
                                            {kCentre, kCentre, {0, -8}, {376, 20}}, {0.85f, 0.12f, 0.08f, 1});
        bar->type = engine::Image::Type::Filled;
        Skin_Bar(back, bar, sprite::BossFill, "Boss_HP_Frame");
        // A red skull badge over the bar's left end.
        Icon(boss, sprite::Skull, {-186, -6}, 40, {1, 0.35f, 0.3f, 1});
        // The two fields have nearly the same name but different jobs: Boss_HP_Img_OJ is the whole
        // box, which is switched on and off, and Boss_HP_Img is the fill inside it.
        panel->Boss_HP_Img_OJ = boss;
        panel->Boss_HP_Img = bar;
        boss->SetActive(false);

        engine::GameObject* time =
            Panel_Box("Bonus_Time_Set_OJ", area, {kTop, {0.5f, 1}, {0, -52}, {220, 80}});
        Caption(time, text::Time);
        panel->Bonus_Time_Set_OJ = time;
        panel->Bonus_Time_Text = hud::MakeLabel("Bonus_Time_Text", &time->transform(),
                                                {kCentre, kCentre, {0, -10}, {210, 50}}, "01:00", 44);
        Icon(time, sprite::Clock, {-86, -10}, 32);
    }

    void TopRight() {
        engine::GameObject* exit =
            Button("Exit_Button", {kTopRight, {1, 1}, {-20, -20}, {84, 84}}, hud::kPanel);
        // The atlas is asked once, while the panel is being built, so it must be loaded before
        // then for the icon to appear. If the sprite is missing, a drawn "II" takes its place and
        // the button is never blank.
        if (engine::SpriteAtlas::Current().Find(sprite::Pause) != nullptr) {
            Icon(exit, sprite::Pause, {0, 0}, 52);
        } else {
            hud::MakeLabel("Exit_Button_Icon", &exit->transform(), {kCentre, kCentre, {0, 0}, {84, 84}}, "II",
                           40);
        }

        // The exit button covers 20 to 104 units from the right edge, so starting at 120 leaves 16
        // between them. The height of 150 is the score box's 64, a gap of 6 and the rank box's 80.
        engine::GameObject* set =
            hud::MakeRect("Rank_Score_Set_OJ", area, {kTopRight, {1, 1}, {-120, -20}, {320, 150}});
        panel->Rank_Score_Set_OJ = set;
        engine::GameObject* score =
            Panel_Box("Score_Box", &set->transform(), {kTopRight, {1, 1}, {0, 0}, {320, 64}});
        Caption(score, text::Score);
        panel->Score_Num_Text = hud::MakeLabel("Score_Num_Text", &score->transform(),
                                               {kCentre, kCentre, {0, -8}, {310, 36}}, "0", 30);

        engine::GameObject* rank =
            Panel_Box("Rank_Set", &set->transform(), {kTopRight, {1, 1}, {0, -70}, {320, 80}});
        panel->Rank_Set = rank;
        engine::Text* letter = hud::MakeLabel("Rank_Class_Text", &rank->transform(),
                                              {{0, 0.5f}, {0, 0.5f}, {10, 0}, {90, 76}}, "D", 60);
        letter->color = hud::kAccent;
        panel->Rank_Class_Text = letter;
        panel->Rank_Exp_Text =
            hud::MakeLabel("Rank_Exp_Text", &rank->transform(), {{1, 0.5f}, {1, 0.5f}, {-12, 0}, {200, 40}},
                           "0%", 30, TextAnchor::MiddleRight);

        // This takes the same corner as the score and rank set but is its sibling, not its child,
        // so either can be shown while the other is hidden. Neither is hidden here.
        engine::GameObject* coins =
            Panel_Box("Bonus_Coin_Set_OJ", area, {kTopRight, {1, 1}, {-120, -20}, {260, 80}});
        Caption(coins, text::Coins);
        panel->Bonus_Coin_Set_OJ = coins;
        panel->Bonus_Coin_Text = hud::MakeLabel("Bonus_Coin_Text", &coins->transform(),
                                                {kCentre, kCentre, {0, -10}, {250, 46}}, "0", 38);
        Icon(coins, sprite::Coins, {-96, -10}, 40);
    }

    void Items() {
        struct Item {
            const char* box;
            const char* count;
            int caption;
            // Pointers to members let one loop fill different fields of the panel: on the first
            // pass, panel->*item.boxField is panel->Shield_UI_OJ. A new item needs its fields in
            // CONTROL_Panel_Script and one more row in the table, with no change to the loop.
            engine::Ref<engine::GameObject> CONTROL_Panel_Script::*boxField;
            engine::Ref<engine::Text> CONTROL_Panel_Script::*countField;
            const char* icon;
        };
        const Item items[] = {
            {"Shield_UI_OJ", "Shield_UI_Text", text::Shield, &CONTROL_Panel_Script::Shield_UI_OJ,
             &CONTROL_Panel_Script::Shield_UI_Text, sprite::Shield},
            {"Quick_Reload_UI_OJ", "Quick_Reload_UI_Text", text::Quick_Reload,
             &CONTROL_Panel_Script::Quick_Reload_UI_OJ, &CONTROL_Panel_Script::Quick_Reload_UI_Text,
             sprite::QuickReload},
        };
        float y = 24;
        for (const Item& item : items) {
            engine::GameObject* box = Panel_Box(item.box, area, {kBottomLeft, {0, 0}, {24, y}, {170, 70}});
            Caption(box, item.caption);
            panel->*item.boxField = box;
            panel->*item.countField = hud::MakeLabel(item.count, &box->transform(),
                                                     {kCentre, kCentre, {0, -10}, {160, 40}}, "x0", 30);
            Icon(box, item.icon, {-56, -10}, 34);
            // Boxes are 70 high and stack upwards from the corner with gaps of 10: the shield at
            // 24, quick reload at 104.
            y += 80;
        }
    }

    void Weapon_Controls() {
        // The shot makes its own sound, so the fire button clicks silently.
        engine::GameObject* shot = Button(GameplayNames::Shot_Button,
                                          {kBottomRight, {1, 0}, {-40, 40}, {190, 190}}, hud::kAccentDim);
        shot->GetComponent<Button_Script>()->Sound_Button_Type = SOUND_BUTTON_TYPE::NO_SOUND;
        // A round target rather than a box, lit while held.
        if (auto* look = shot->GetComponent<hud::HudPressLook>()) {
            auto* image = shot->GetComponent<engine::Image>();
            image->SetSprite(sprite::Fire);
            image->type = engine::Image::Type::Simple;
            look->normalSprite = sprite::Fire;
            look->pressedSprite = sprite::FirePressed;
        }
        hud::MakeTextLabel("Shot_Label", &shot->transform(), {kCentre, kCentre, {0, 0}, {180, 60}},
                           text::Fire, 36);

        panel->Reload_Button_OJ =
            Button(GameplayNames::Reload_Button, {kBottomRight, {1, 0}, {-250, 30}, {120, 120}}, hud::kPanel);
        // Icon above the wording; the bottom edge stays free for a key hint on desktop.
        Icon(panel->Reload_Button_OJ.Get(), sprite::Reload, {0, 26}, 44);
        hud::MakeTextLabel("Reload_Label", &panel->Reload_Button_OJ->transform(),
                           {kCentre, kCentre, {0, -10}, {116, 30}}, text::Reload, 22);

        panel->Grenade_Button_OJ = Button(GameplayNames::Grenade_Button,
                                          {kBottomRight, {1, 0}, {-250, 170}, {120, 120}}, hud::kPanel);
        engine::Transform* grenade = &panel->Grenade_Button_OJ->transform();
        hud::MakeTextLabel("Grenade_Label", grenade, {kCentre, kCentre, {0, 16}, {116, 30}}, text::Grenade,
                           20);
        Icon(panel->Grenade_Button_OJ.Get(), sprite::Grenade, {-30, -16}, 36);
        panel->Item_Grenade_Text = hud::MakeLabel(GameplayNames::Item_Grenade_Text, grenade,
                                                  {kCentre, kCentre, {14, -18}, {88, 36}}, "x0", 28);

        // Over the grenade button while no grenade is left.
        panel->Grenade_Ad_Button_OJ = Button(GameplayNames::Grenade_Ad_Button,
                                             {kBottomRight, {1, 0}, {-250, 170}, {120, 120}}, hud::kAccent);
        hud::MakeTextLabel("Grenade_Ad_Label", &panel->Grenade_Ad_Button_OJ->transform(),
                           {kCentre, kCentre, {0, 0}, {116, 60}}, text::Free_Grenade, 20);
        panel->Grenade_Ad_Button_OJ->SetActive(false);

        panel->Weapon_Change_Button_OJ = Button(GameplayNames::Weapon_Change_Button,
                                                {kBottomRight, {1, 0}, {-75, 250}, {120, 100}}, hud::kPanel);
        Icon(panel->Weapon_Change_Button_OJ.Get(), sprite::WeaponChange, {0, 24}, 38);
        hud::MakeTextLabel("Weapon_Change_Label", &panel->Weapon_Change_Button_OJ->transform(),
                           {kCentre, kCentre, {0, -8}, {116, 28}}, text::Change, 20);

        panel->ZoomIn_Button_OJ =
            Button(GameplayNames::Zoom_Button, {kBottomRight, {1, 0}, {-390, 30}, {110, 110}}, hud::kPanel);
        if (engine::SpriteAtlas::Current().Find(sprite::Zoom) != nullptr) {
            hud::MakeIcon("Zoom_Icon", &panel->ZoomIn_Button_OJ->transform(),
                          {kCentre, kCentre, {0, 0}, {70, 70}}, sprite::Zoom);
        } else {
            hud::MakeLabel("Zoom_Icon", &panel->ZoomIn_Button_OJ->transform(),
                           {kCentre, kCentre, {0, 0}, {106, 60}}, "+", 48);
        }
        panel->ZoomIn_Button_OJ->SetActive(false);

        panel->Bullet_Buy_Button_OJ = Button(GameplayNames::Bullet_Buy_Button,
                                             {kBottomRight, {1, 0}, {-390, 170}, {130, 90}}, hud::kAccentDim);
        hud::MakeTextLabel("Bullet_Buy_Label", &panel->Bullet_Buy_Button_OJ->transform(),
                           {kCentre, kCentre, {0, 0}, {126, 60}}, text::Buy_Ammo, 20);
        panel->Bullet_Buy_Button_OJ->SetActive(false);
        engine::GameObject* noMoney =
            Panel_Box("No_Money_Img_OJ", area, {kBottomRight, {1, 0}, {-390, 170}, {130, 90}});
        hud::MakeTextLabel("No_Money_Label", &noMoney->transform(), {kCentre, kCentre, {0, 0}, {126, 60}},
                           text::No_Coins, 20);
        panel->No_Money_Img_OJ = noMoney;
        noMoney->SetActive(false);

        panel->Player_Weapon_Name_Text =
            hud::MakeLabel(GameplayNames::Player_Weapon_Name_Text, area,
                           {kBottomRight, {1, 0}, {-40, 396}, {360, 34}}, "", 26, TextAnchor::MiddleRight);
        panel->Player_Magazine_Info_Text =
            hud::MakeLabel(GameplayNames::Player_Magazine_Info_Text, area,
                           {kBottomRight, {1, 0}, {-40, 356}, {360, 40}}, "0/0", 34, TextAnchor::MiddleRight);
        panel->Player_Magazine_Info_Text->color = hud::kAccent;
        // In the margin to the right of the right-aligned count, so it never meets the figures.
        hud::MakeIcon("Player_Magazine_Icon", area, {kBottomRight, {1, 0}, {-4, 358}, {34, 36}},
                      sprite::Bullet);
    }

    void Markers() {
        // The kill marker covers 98 to 142 above the centre and the head shot marker 145 to 195,
        // so both can be on screen for the same shot without touching.
        engine::GameObject* kill = hud::MakeRect("Kill_UI_OJ", area, {kCentre, kCentre, {0, 120}, {240, 44}});
        engine::Text* killLabel = hud::MakeTextLabel("Kill_Label", &kill->transform(),
                                                     {kCentre, kCentre, {0, 0}, {240, 44}}, text::Kill, 32);
        killLabel->color = engine::Color::white();
        panel->Kill_UI_OJ = kill;
        Fades(kill, 1.5f, 0.5f, 0.3f);
        kill->SetActive(false);

        engine::GameObject* head =
            hud::MakeRect("Head_Shot_Text_OJ", area, {kCentre, kCentre, {0, 170}, {360, 50}});
        engine::Text* headLabel = hud::MakeTextLabel("Head_Shot_Label", &head->transform(),
                                                     {kCentre, {1, 0.5f}, {40, 0}, {280, 50}},
                                                     text::Head_Shot, 34, TextAnchor::MiddleRight);
        headLabel->color = hud::kAccent;
        // The wording ends 40 right of the centre and the number starts at 50, growing to the
        // right. Going from 9 to 10 head shots therefore does not move the wording.
        panel->Head_Shot_Count_Text =
            hud::MakeLabel("Head_Shot_Count_Text", &head->transform(),
                           {kCentre, {0, 0.5f}, {50, 0}, {120, 50}}, "0", 40, TextAnchor::MiddleLeft);
        panel->Head_Shot_Text_OJ = head;
        Fades(head, 1.6f, 0.7f, 0.4f);
        head->SetActive(false);
    }

    // Returns the banner already hidden. Unlike the wave alert it gets no HUD_FADE_Script, so it
    // does not hide itself after being shown. The two banners share one place, so showing both at
    // once would overlap them.
    engine::GameObject* Banner(const std::string& name, int textIndex) {
        engine::GameObject* band = Panel_Box(name, area, {kCentre, kCentre, {0, 60}, {760, 120}});
        engine::Text* label = hud::MakeTextLabel(name + "_Label", &band->transform(),
                                                 {kCentre, kCentre, {0, 0}, {740, 100}}, textIndex, 64);
        label->color = hud::kAccent;
        band->SetActive(false);
        return band;
    }

    void Banners() {
        engine::GameObject* alert = Panel_Box("Alret_UI_OJ", area, {kCentre, kCentre, {0, 200}, {640, 110}});
        panel->Wave_Text = hud::MakeLabel("Wave_Text", &alert->transform(),
                                          {kCentre, kCentre, {0, 14}, {620, 56}}, "WAVE 1", 48);
        engine::Text* incoming = hud::MakeTextLabel(
            "Alret_Label", &alert->transform(), {kCentre, kCentre, {0, -32}, {620, 30}}, text::Incoming, 24);
        incoming->color = hud::kAccent;
        panel->Alret_UI_OJ = alert;
        Fades(alert, 1.2f, 1.6f, 0.5f);
        alert->SetActive(false);
        panel->Timeup_UI_OJ = Banner("Timeup_UI_OJ", text::Time_Up);
        panel->Clear_UI_OJ = Banner("Clear_UI_OJ", text::Clear);
    }

    void Survival_Chooser() {
        if (weapons.empty()) {
            for (int key : ALLDATA::Row_Order(ALLDATA::WEAPON_DATA)) {
                if (key != Link_Script::Grenade_Index && key != Link_Script::RPG_Index &&
                    key != Link_Script::Bonus_Weapon_Index) {
                    weapons.push_back(key);
                }
            }
        }
        constexpr int kColumns = 5;
        constexpr engine::Vector2 kEntry{170, 110};
        const int rows = (static_cast<int>(weapons.size()) + kColumns - 1) / kColumns;
        const float height = 90 + static_cast<float>(std::max(rows, 1)) * (kEntry.y + 12);
        engine::GameObject* chooser =
            Panel_Box(GameplayNames::Survival_Weapon_UI_OJ, area,
                      {kCentre, kCentre, {0, 0}, {kColumns * (kEntry.x + 12) + 28, height}});
        // The box takes touches so a tap between entries does not reach the buttons beneath.
        chooser->GetComponent<engine::Image>()->raycastTarget = true;
        hud::MakeTextLabel("Survival_Weapon_Title", &chooser->transform(),
                           {kTop, {0.5f, 1}, {0, -16}, {800, 44}}, text::Choose_Gun, 34);
        for (size_t i = 0; i < weapons.size(); ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            const engine::Vector2 at{20 + column * (kEntry.x + 12), -76 - row * (kEntry.y + 12)};
            engine::GameObject* entry =
                hud::MakeButton(std::to_string(weapons[i]), &chooser->transform(),
                                {kTopLeft, {0, 1}, at, kEntry}, root, hud::kPanelLight, kClickSound);
            const auto found = ALLDATA::WEAPON_DATA.find(weapons[i]);
            hud::MakeLabel(
                "Weapon_Name", &entry->transform(), {kCentre, kCentre, {0, 0}, {kEntry.x - 8, 40}},
                found != ALLDATA::WEAPON_DATA.end() ? found->second.Weapon_Name : std::to_string(weapons[i]),
                20);
            auto* script = entry->AddComponent<SERVIVAL_WEAPON_UI_Script>();
            // Set here as well as at wake-up: the chooser is built hidden and read before it is shown.
            script->Index = weapons[i];
            script->Weapon_Img = entry->GetComponent<engine::Image>();
            script->Control_Panel_Script = panel;
            panel->Survival_Weapon_UI_Script.emplace_back(script);
        }
        panel->Survival_Weapon_UI_OJ = chooser;
        chooser->SetActive(false);
    }

    void Touch_To_Start() {
        // Last, so it lies over everything while the advertisement grenade waits for a tap.
        engine::GameObject* touch = hud::MakeButton(GameplayNames::Grenade_Ad_TouchToStart, area, {}, root,
                                                    hud::kDimmer, kClickSound);
        engine::RectTransform& rect = hud::RectOf(*touch);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        hud::MakeTextLabel("Grenade_Ad_TouchToStart_Label", &touch->transform(),
                           {kCentre, kCentre, {0, 0}, {800, 80}}, text::Touch_To_Resume, 48);
        panel->Grenade_Ad_TouchToStart_OJ = touch;
        touch->SetActive(false);
    }

    // The weapon keys in the order the chooser shows them. If the caller gave none, this stays
    // empty until Survival_Chooser fills it.
    std::vector<int> weapons;
    // These three pointers are set in the constructor and valid for the whole build. They are
    // plain references into the tree and the builder frees nothing.
    engine::GameObject* root = nullptr;
    CONTROL_Panel_Script* panel = nullptr;
    engine::Transform* area = nullptr;
};

}  // namespace

engine::GameObject* BuildHudCanvas() {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = hud::kReferenceResolution;
    scaler->matchWidthOrHeight = 1;
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

engine::GameObject* BuildControlPanel(engine::Transform* canvas, std::vector<int> survivalWeapons) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    // Returns the panel's root, not the canvas it was put on. An empty weapon list is valid and
    // leaves the choice to Survival_Chooser.
    return ControlPanelBuilder(canvas, std::move(survivalWeapons)).Build();
}

engine::GameObject* BuildStageHud() {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* canvas = BuildHudCanvas();
    engine::GameObject* panel = BuildControlPanel(&canvas->transform());
    // The hit flashes cover the whole screen, notch and all, while the controls keep clear of it.
    const auto* controls = panel->GetComponent<CONTROL_Panel_Script>();
    AddSafeArea(*canvas, panel, {controls->Damage_Img_OJ.Get(), controls->Shield_Damage_Img_OJ.Get()});
    return canvas;
}

}  // namespace content
