// The stage select panel's template and the review pop-up it opens.
#include "content/mainmenu/StageSelectTemplates.h"

#include "common/NOTE_POPUP_Panel_Script.h"
#include "content/common/SafeAreaLayout.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/STAGE_LIST_ITEM_Script.h"
#include "mainmenu/STAGE_SELECT_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds the stage select panel and the review pop-up, and registers both as templates. The panel
// has a full-screen back with one inner area on it, and that area holds the back button, the
// header with the map's name and arrows, and a row of stage cards that scrolls sideways. The
// helpers store their parts in the panel's script, which gets one item script for each card, in
// stage order. The pop-up is a small yes or no question that reports to its own root.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kTopLeft{0, 1};

namespace text {
constexpr int OK = 2000, Back = 2005, Locked = 2013;
constexpr int Title = 2600, First_Clear = 2601, Review_Question = 2610, Rate_Now = 2611, Later = 2612;
}  // namespace text

// The first card and the back button sit where the tutorial's page on this panel points at them.
constexpr Vector2 kCardSize{240, 300};
// With the card's width this gives a step of 260 from one card to the next.
constexpr float kCardGap = 20;
constexpr float kListLeft = 80;
constexpr Place kBackButton{kTopLeft, {0, 1}, {20, -20}, {120, 90}};

// Dark lettering for the accent-coloured buttons.
constexpr engine::Color kOnAccent{0.07f, 0.08f, 0.10f, 1};
// The alpha of 0.72 leaves the card faintly visible under the lock.
constexpr engine::Color kLockShade{0.02f, 0.02f, 0.03f, 0.72f};

// Takes the label's size from the button's own rectangle, which works because these buttons hang
// from a single anchor point, where sizeDelta is the real size. On a stretched button it would be
// the difference from the parent's size instead. The label's name follows the button's:
// "Back_Button" gives "Back_Button_Text".
engine::Text* ButtonLabel(engine::GameObject& button, int textIndex, int fontSize) {
    const Vector2 size = hud::RectOf(button).sizeDelta();
    return hud::MakeTextLabel(button.name() + "_Text", &button.transform(), {kCentre, kCentre, {0, 0}, size},
                              textIndex, fontSize);
}

// The arrow is a plain character and not a numbered text, so it is the same in every language.
engine::GameObject* ArrowButton(const std::string& name, engine::Transform* parent, const Place& place,
                                engine::GameObject* panel, const char* arrow) {
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, panel, hud::kPanelLight, SoundIndex::UI_Click);
    hud::MakeLabel(name + "_Text", &button->transform(), {kCentre, kCentre, {0, 0}, place.size}, arrow, 56);
    return button;
}

// One card: the map's picture, "STAGE n", and over it the lock, the first-clear coins or the rank.
STAGE_LIST_ITEM_Script* BuildCard(int k, engine::Transform* row, engine::GameObject* panel) {
    // Ends the names of the card's parts, so that they differ between cards: card 0 has
    // "Stage_Title_Text (0)".
    const std::string number = " (" + std::to_string(k) + ")";
    // Cards are placed by calculation, with no layout component: card 0 starts at x = 0, card 1 at
    // 260 and card 2 at 520, each centred on the row's height.
    const Place place{kLeft, {0, 0.5f}, {static_cast<float>(k) * (kCardSize.x + kCardGap), 0}, kCardSize};
    // The name comes from the panel script's own function, so both sides agree on it, and the
    // click goes to the panel.
    engine::GameObject* card = hud::MakeButton(STAGE_SELECT_UI_Script::Card_Name(k), row, place, panel,
                                               hud::kPanelLight, SoundIndex::UI_Click);
    auto* item = card->AddComponent<STAGE_LIST_ITEM_Script>();
    engine::Transform* at = &card->transform();
    item->Area_BG_Img = hud::MakeImage("Stage_BG_Img" + number, at, {kTop, {0.5f, 1}, {0, -12}, {216, 126}},
                                       engine::Color::white());
    item->Title_Text =
        hud::MakeLabel("Stage_Title_Text" + number, at, {kTop, {0.5f, 1}, {0, -146}, {224, 44}}, "", 32);
    // Shares the bottom of the card with the coin: the rank covers x from -48 to 48 and the coin
    // from -84 to -40. Both are left active here, so the script has to choose which one shows.
    item->Result_Class_Img = hud::MakeImage("Stage_Rank_Img" + number, at,
                                            {kBottom, {0.5f, 0}, {0, 10}, {96, 96}}, engine::Color::white());
    // Stands 62 units left of the card's middle. Its heading is a child of it and is moved 62 to
    // the right, which brings the heading back to the middle of the card.
    engine::Image* coin = hud::MakeImage("Stage_Coin_Img" + number, at,
                                         {kBottom, {0.5f, 0}, {-62, 30}, {44, 44}}, engine::Color::white());
    coin->SetSprite("icon_coin");
    // The heading goes with the coin, so it shows exactly while a first clear still pays.
    hud::MakeTextLabel("Stage_First_Clear_Text" + number, &coin->transform(),
                       {kCentre, kCentre, {62, 46}, {224, 30}}, text::First_Clear, 20)
        ->color = hud::kAccent;
    item->Coin_Img = coin;
    // A child of the card and not of the coin, so hiding the coin does not hide the amount. It
    // starts at x = -32, which is 8 units past the coin's right edge.
    item->Coin_Num_Text =
        hud::MakeLabel("Stage_Coin_Text" + number, at, {kBottom, {0, 0}, {-32, 30}, {140, 44}}, "", 30,
                       engine::TextAnchor::MiddleLeft);
    // Over the whole card but not taking the touch: the card still hears it, and a locked card
    // answers by doing nothing.
    engine::Image* lock =
        hud::MakeImage("Stage_Lock_Img" + number, at, {kCentre, kCentre, {0, 0}, kCardSize}, kLockShade);
    // Hangs under the lock, so the shade and its text appear and vanish together.
    hud::MakeTextLabel("Stage_Lock_Text" + number, &lock->transform(),
                       {kCentre, kCentre, {0, -40}, {224, 40}}, text::Locked, 28);
    item->Lock_Img = lock;
    return item;
}

// Builds a view that clips and catches drags, and inside it a wide row that moves. The cards
// belong to the row, so scrolling moves that one object.
void BuildStageList(engine::Transform* area, engine::GameObject* panel, STAGE_SELECT_UI_Script& script) {
    engine::GameObject* view = hud::MakeStretch("Stage_List_View", area);
    engine::RectTransform& viewRect = hud::RectOf(*view);
    // The view stretches with the screen's width but keeps a fixed height around the middle. The
    // offsets start it 80 from the left, end it at the right edge and make it 300 high, from -150
    // to 150.
    viewRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    viewRect.SetOffsetMin({kListLeft, -kCardSize.y / 2});
    viewRect.SetOffsetMax({0, kCardSize.y / 2});
    // Drawn clear but taking the touch, so a drag anywhere along the row scrolls it.
    auto* catcher = view->AddComponent<engine::Image>();
    catcher->color = engine::Color{0, 0, 0, 0};
    // Clips the cards to the view's rectangle, since the row is usually far wider than the view.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The row moves sideways only, and Clamped stops it at its ends without any overshoot.
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;

    // Each card counts with its gap, and kListLeft is added as spare room at the end. With 10
    // stages the row would be 2680 wide and the last card would end at 2580, leaving 100 units
    // free after it.
    const float width = STAGE_SELECT_UI_Script::Stage_Count * (kCardSize.x + kCardGap) + kListLeft;
    engine::GameObject* row = hud::MakeRect("Stage_List_Content", &view->transform(),
                                            {{0, 0.5f}, {0, 0.5f}, {0, 0}, {width, kCardSize.y}});
    // The scroll view moves whatever this points to, so it must be the row and not the view
    // itself.
    scroll->content = &hud::RectOf(*row);
    // Cards are added in stage order, so a card's index in the script's list is the k used in its
    // name and position.
    for (int k = 0; k < STAGE_SELECT_UI_Script::Stage_Count; ++k) {
        script.State_List_Item.emplace_back(BuildCard(k, &row->transform(), panel));
    }
}

void BuildAreaHeader(engine::Transform* area, engine::GameObject* panel, STAGE_SELECT_UI_Script& script) {
    hud::MakeTextLabel("Stage_Select_Title_Text", area, {kTop, {0.5f, 1}, {0, -22}, {600, 56}}, text::Title,
                       44)
        ->color = hud::kAccent;
    // The map's name is a child of this picture and has the same size, so the text lies centred on
    // it.
    engine::Image* picture = hud::MakeImage("Area_Name_Img", area, {kTop, {0.5f, 1}, {0, -84}, {200, 100}},
                                            engine::Color::white());
    script.Area_Name_Img = picture;
    script.Area_Name_Text = hud::MakeLabel("Area_Name_Text", &picture->transform(),
                                           {kCentre, kCentre, {0, 0}, {200, 100}}, "", 40);
    // The up button is the left arrow and the down button the right one. At 180 units either side
    // of the middle and 96 wide, they stay 32 clear of the 200 wide picture.
    script.Area_Up_Button_OJ =
        ArrowButton("Up_Move_Img", area, {kTop, {0.5f, 1}, {-180, -90}, {96, 88}}, panel, "<");
    script.Area_Down_Button_OJ =
        ArrowButton("Down_Move_Img", area, {kTop, {0.5f, 1}, {180, -90}, {96, 88}}, panel, ">");
}

// The root keeps the back and the script, and everything else goes under one child. The script is
// added early because the header and the list write into it.
engine::GameObject* BuildStageSelectPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(MainMenuNames::Stage_Select_Panel, parent);
    // Takes every touch, so nothing of the main menu under it reacts.
    panel->AddComponent<engine::Image>()->color = hud::kPanel;
    auto* script = panel->AddComponent<STAGE_SELECT_UI_Script>();
    // This separate child exists so that the area can be kept clear of a notch while the root
    // still fills the screen.
    engine::GameObject* content = hud::MakeStretch("Stage_Select_Area", &panel->transform());
    engine::Transform* area = &content->transform();

    engine::GameObject* back =
        hud::MakeButton("Back_Button", area, kBackButton, panel, hud::kPanelLight, SoundIndex::UI_Click);
    ButtonLabel(*back, text::Back, 30);
    BuildAreaHeader(area, panel, *script);
    BuildStageList(area, panel, *script);
    // The dark back stays on the whole screen; the buttons and cards keep clear of a notch.
    AddSafeArea(*panel, content);
    return panel;
}

// The dim layer, the script and the target of both buttons are all on the pop-up's root, so it
// needs nothing from the panel that opens it.
engine::GameObject* BuildReviewPopup(engine::Transform* parent) {
    engine::GameObject* popup = hud::MakeStretch(MainMenuNames::Review_Popup_Panel, parent);
    popup->AddComponent<engine::Image>()->color = hud::kDimmer;
    auto* note = popup->AddComponent<NOTE_POPUP_Panel_Script>();
    engine::Image* box =
        hud::MakePanel("Review_Popup_Box", &popup->transform(), {kCentre, kCentre, {0, 0}, {660, 340}});
    box->raycastTarget = true;
    // The question is set here, and the script also keeps the label, so the text can be changed
    // later.
    note->Note_Text = hud::MakeTextLabel("Note_Text", &box->transform(),
                                         {kCentre, kCentre, {0, 50}, {600, 150}}, text::Review_Question, 32);
    engine::GameObject* yes =
        hud::MakeButton("Yes_Button", &box->transform(), {kBottom, {0.5f, 0}, {-150, 32}, {260, 84}}, popup,
                        hud::kAccent, SoundIndex::UI_Confirm);
    // The accent background needs dark print, and ButtonLabel does not look at the button's
    // colour, so it is set here. The other button keeps the default.
    ButtonLabel(*yes, text::Rate_Now, 32)->color = kOnAccent;
    engine::GameObject* no =
        hud::MakeButton("No_Button", &box->transform(), {kBottom, {0.5f, 0}, {150, 32}, {260, 84}}, popup,
                        hud::kPanelLight, SoundIndex::UI_Click);
    ButtonLabel(*no, text::Later, 32);
    return popup;
}

}  // namespace

// Both paths must be registered before either template is asked for, and the two builders do not
// depend on each other.
void RegisterStageSelectTemplates() {
    engine::Resources::RegisterTemplate(std::string(kStageSelectPanelTemplate), BuildStageSelectPanel);
    engine::Resources::RegisterTemplate(std::string(kReviewPopupTemplate), BuildReviewPopup);
}

}  // namespace content
