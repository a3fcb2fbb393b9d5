// Which raycast target is on top under a point: sibling order, children, canvases, flags, masks.
#include "engine/ui/GraphicRaycaster.h"

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Checks which graphic a screen point hits when several overlap, and what takes a graphic out of
// the running. Tests build small scenes of named images, ask for the topmost hit through this
// helper and compare names, with an empty string standing for no hit. Most scenes then change one
// property and ask again at the same point, so the change in the answer comes from that property.
// RaycastAll is used where the whole list of hits matters.
std::string TopName(Vector2 screen) {
    Graphic* top = GraphicRaycaster::RaycastTop(screen);
    return top ? top->name() : "";
}

TEST_F(UiFixture, LaterSiblingIsHitFirstAndSiblingOrderChangesIt) {
    // Back spans x 300..500 and Front 350..550, so x 450 lies in both and x 320 in Back alone.
    Image* back = MakeImage("Back", {400, 300}, {200, 200});
    Image* front = MakeImage("Front", {450, 300}, {200, 200});
    EXPECT_EQ(TopName({450, 300}), "Front");
    EXPECT_EQ(TopName({320, 300}), "Back");  // only Back reaches there
    EXPECT_EQ(TopName({1000, 600}), "");

    front->transform().SetAsFirstSibling();
    EXPECT_EQ(TopName({450, 300}), "Back");
    front->transform().SetAsLastSibling();
    EXPECT_EQ(TopName({450, 300}), "Front");
    const auto all = GraphicRaycaster::RaycastAll({450, 300});
    ASSERT_EQ(all.size(), 2u);
    // The list runs from the topmost graphic down.
    EXPECT_EQ(all[0], front);
    EXPECT_EQ(all[1], back);
}

TEST_F(UiFixture, ChildrenAreOverTheirParentAndAboveEarlierSiblingsSubtrees) {
    Image* panel = MakeImage("Panel", {400, 300}, {300, 300});
    // A child's position counts from its parent's lower-left corner: the panel starts at (250,
    // 150), so the icon is centred at (400, 300) and covers x 375..425.
    MakeImage("Icon", {150, 150}, {50, 50}, &panel->transform());
    Image* later = MakeImage("Later", {600, 300}, {200, 200});
    (void)later;
    EXPECT_EQ(TopName({400, 300}), "Icon");
    EXPECT_EQ(TopName({350, 300}), "Panel");
    // The later sibling covers the whole earlier subtree, children included.
    RectOf(&later->gameObject()).SetAnchoredPosition({400, 300});
    EXPECT_EQ(TopName({400, 300}), "Later");
}

TEST_F(UiFixture, InactiveDisabledAndNonTargetsLetHitsThrough) {
    MakeImage("Below", {400, 300}, {200, 200});
    Image* above = MakeImage("Above", {400, 300}, {200, 200});
    above->raycastTarget = false;
    EXPECT_EQ(TopName({400, 300}), "Below");
    // Each switch is put back before the next one is tried, so every "Below" result has a single
    // cause.
    above->raycastTarget = true;
    above->SetEnabled(false);
    EXPECT_EQ(TopName({400, 300}), "Below");
    above->SetEnabled(true);
    above->gameObject().SetActive(false);
    EXPECT_EQ(TopName({400, 300}), "Below");
    above->gameObject().SetActive(true);
    EXPECT_EQ(TopName({400, 300}), "Above");
    // A transparent graphic still takes hits: invisible blockers are a common way to eat touches.
    above->color.a = 0;
    EXPECT_EQ(TopName({400, 300}), "Above");
}

TEST_F(UiFixture, InactiveParentHidesItsWholeSubtree) {
    RectTransform& group = MakeRect("Group", {400, 300}, {200, 200});
    MakeImage("Inside", {100, 100}, {50, 50}, &group);
    // Inside stays active itself; it is the inactive ancestor that must remove it from the hits.
    group.gameObject().SetActive(false);
    EXPECT_EQ(TopName({400, 300}), "");
}

TEST_F(UiFixture, CanvasGroupThatDoesNotBlockLetsItsSubtreeThrough) {
    MakeImage("Below", {400, 300}, {200, 200});
    RectTransform& popup = MakeRect("Popup", {400, 300}, {200, 200});
    MakeImage("PopupBg", {100, 100}, {200, 200}, &popup);
    auto* group = popup.gameObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(TopName({400, 300}), "PopupBg");
    group->blocksRaycasts = false;
    EXPECT_EQ(TopName({400, 300}), "Below");
    // A group below that ignores its parents blocks again.
    RectTransform& inner = MakeRect("Inner", {100, 100}, {60, 60}, &popup);
    MakeImage("InnerImage", {30, 30}, {60, 60}, &inner);
    auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    // Without this flag the popup's setting would still apply here and the hit would go to Below.
    // Inner was added after PopupBg, so once it blocks it is also on top.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(TopName({400, 300}), "InnerImage");
}

TEST_F(UiFixture, ChildOutsideItsParentIsHitUnlessAMaskClipsIt) {
    RectTransform& viewport = MakeRect("Viewport", {400, 300}, {200, 200});
    // The viewport covers y 200..400 and the row 425..475, so the two do not overlap at all.
    MakeImage("Row", {100, 250}, {200, 50}, &viewport);  // above the viewport's top edge
    EXPECT_EQ(TopName({400, 450}), "Row");
    viewport.gameObject().AddComponent<RectMask2D>();
    EXPECT_EQ(TopName({400, 450}), "");
    // Inside the mask but away from the row: the viewport carries no graphic, and the mask alone
    // takes no hit.
    EXPECT_EQ(TopName({400, 350}), "");
    MakeImage("Visible", {100, 100}, {50, 50}, &viewport);
    EXPECT_EQ(TopName({400, 300}), "Visible");
}

TEST_F(UiFixture, HigherSortingOrderCanvasIsHitFirst) {
    MakeImage("Hud", {400, 300}, {200, 200});
    GameObject* popupCanvasObject = GameObject::CreateWith<RectTransform>("PopupCanvas");
    auto* popupCanvas = popupCanvasObject->AddComponent<Canvas>();
    MakeImage("Popup", {400, 300}, {100, 100}, &popupCanvasObject->transform());
    // The order is set after the popup's image exists and changed again below, so the raycast has
    // to use the current value each time.
    popupCanvas->sortingOrder = 5;
    EXPECT_EQ(TopName({400, 300}), "Popup");
    popupCanvas->sortingOrder = -5;
    EXPECT_EQ(TopName({400, 300}), "Hud");
    popupCanvas->SetEnabled(false);
    // At order -5 the popup was already behind Hud, so the top name would prove nothing. A count
    // of one shows that the disabled canvas adds no hit at all.
    EXPECT_EQ(GraphicRaycaster::RaycastAll({400, 300}).size(), 1u);
}

TEST_F(UiFixture, DestroyedCanvasLeavesTheRegistry) {
    GameObject* other = GameObject::CreateWith<RectTransform>("Other");
    other->AddComponent<Canvas>()->sortingOrder = 1;
    MakeImage("OnOther", {400, 300}, {100, 100}, &other->transform());
    EXPECT_EQ(TopName({400, 300}), "OnOther");
    Destroy(other);
    // The check waits for a frame after Destroy. The fixture's own canvas is empty, so any name
    // returned would come from the destroyed one.
    Frame();
    EXPECT_EQ(TopName({400, 300}), "");
}

TEST_F(UiFixture, TextsTakeHitsLikeImagesUnlessTurnedOff) {
    MakeImage("Below", {400, 300}, {200, 200});
    // The label is given no string, so the hit comes from its 200 x 50 rectangle and not from
    // drawn letters.
    auto* label = MakeRect("Label", {400, 300}, {200, 50}).gameObject().AddComponent<Text>();
    EXPECT_EQ(TopName({400, 300}), "Label");
    label->raycastTarget = false;
    EXPECT_EQ(TopName({400, 300}), "Below");
}

}  // namespace
}  // namespace engine::testing
