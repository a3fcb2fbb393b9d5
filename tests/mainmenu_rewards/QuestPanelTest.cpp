// The quest panel played by touch over the shipped quest table: progress, claims by kind, the
// collective claim's rows, the daily ad bonus, the notice rule, tabs and the back key.
#include "RewardsFixture.h"

#include "common/ALLDATA.h"
#include "common/ItemSlot.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/QUEST_UI_Script.h"
#include "services/AD_FAIL_Panel_Script.h"

#include <vector>

namespace {

// Plays the quest panel by touch and follows a quest from counted events to a claimed reward.
// Tests change the quest records through Game(), let the panel redraw a page with Quest_UI_Init,
// then press the buttons of single cards and compare the counters, the records and the committed
// values. The order matters: a card shows a changed record only after its page is initialised
// again, and a claim button can be touched only while its own page is shown. Get_Check carries the
// claim state: 0 is unclaimed, 1 is claimed, and 2 on a daily quest means its ad bonus is taken as
// well.
class QuestPanelTest : public RewardsFixture {
protected:
    // Null until OpenPanel has run. Card and the claim helpers go through it, so they may be used
    // only after that.
    QUEST_UI_Script* panel = nullptr;

    void OpenPanel() {
        panel = Open<QUEST_UI_Script>(QUEST_UI_Script::Template_Path, QUEST_UI_Script::Template_Name);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(panel, nullptr);
        panel->Quest_UI_Init(QUEST_TYPE::DAILY);
        driver->WaitFrames(1);
    }

    static void Complete(int quest) {
        // Passes the whole target as one event. Since progress stops at the target, a quest that
        // has already begun also ends exactly on it.
        Game().Quest_Count_Check(quest, ALLDATA::MAKE_QUEST_DATA.at(quest).Count, true);
    }

    // Looks through the daily, repeat and achievement records in turn, so a test needs only the
    // quest number. The result is a reference into the live map: writing to it sets up a state
    // without playing towards it. An unknown number throws, which fails the test instead of
    // checking an invented record.
    static Link_Script::QUEST_SAVE_DATA_CLASS& Record(int quest) {
        for (auto* map :
             {&Game().Quest_Daily_Class, &Game().Quest_Repeat_Class, &Game().Quest_Achievement_Class}) {
            if (auto* record = map->find(quest)) {
                return *record;
            }
        }
        throw std::runtime_error("no record of quest " + std::to_string(quest));
    }

    QUEST_LIST_ITEM_Script& Card(int quest) {
        for (auto* cards :
             {&panel->Daily_List_Item, &panel->Repeat_List_Item, &panel->Achievement_List_Item}) {
            // Cards are keyed by the quest number as text. An entry can exist while its card does
            // not, so the reference is tested as well as the lookup.
            if (auto* card = cards->find(std::to_string(quest)); card != nullptr && card->Get() != nullptr) {
                return *card->Get();
            }
        }
        throw std::runtime_error("no card of quest " + std::to_string(quest));
    }

    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // An object counts as shown only if its parents are active too, so a button on a page that
        // is not selected reads as hidden. An empty reference also counts as hidden.
        return object && object->activeInHierarchy();
    }

    // True only while the quest's own page is open, so select that page first.
    bool ClaimShown(int quest) { return Card(quest).Reward_Button_Img->gameObject().activeInHierarchy(); }

    void TapClaim(int quest) { TapObject(Card(quest).Reward_Button_Img->gameObject()); }
};

TEST_F(QuestPanelTest, ProgressStopsAtTheTargetAndTheCardShowsIt) {
    struct Case {
        int quest;
        QUEST_TYPE page;
    };
    // Targets 2, 10 and 1 in the shipped table.
    for (const Case& c : {Case{100001, QUEST_TYPE::DAILY}, Case{110019, QUEST_TYPE::REPEAT},
                          Case{120000, QUEST_TYPE::ACHIEVEMENT}}) {
        SCOPED_TRACE(c.quest);
        const int target = ALLDATA::MAKE_QUEST_DATA.at(c.quest).Count;
        // Runs one event more than the target: a target of 2 gets three events, and the count must
        // still be 2 at the end.
        for (int event = 0; event <= target; ++event) {
            Game().Quest_Count_Check(c.quest, 1, true);
        }
        EXPECT_EQ(Record(c.quest).Count, target);
        // The key is the prefix of the kind plus the quest number, as in Mission_Daily_100001.
        EXPECT_EQ(CommittedInt(std::string(c.page == QUEST_TYPE::DAILY    ? "Mission_Daily_"
                                           : c.page == QUEST_TYPE::REPEAT ? "Mission_Repeat_"
                                                                          : "Mission_Achievement_") +
                               std::to_string(c.quest)),
                  target);
        // The first quest is completed before the panel exists, the other two while it is open.
        // This covers both a card made from a full record and a card redrawn by Quest_UI_Init.
        if (panel == nullptr) {
            OpenPanel();
        }
        panel->Quest_UI_Init(c.page);
        EXPECT_EQ(Card(c.quest).Progress_Count_Text->text,
                  std::to_string(target) + "/" + std::to_string(target));
        EXPECT_FLOAT_EQ(Card(c.quest).Progress_Gauge_Now_Img->fillAmount(), 1.0f);
        EXPECT_TRUE(ClaimShown(c.quest));
    }
}

// One claim of each kind by touch: what it pays, what the card shows, what is stored, and that a
// second press pays nothing.
TEST_F(QuestPanelTest, ClaimsPayOnceAndLeaveEachKindInItsOwnState) {
    // Besides the quest and its page, a case holds what a claim leaves behind: the record's count
    // and claim state, whether the ad button is offered, and whether the claimed mark shows.
    struct Case {
        int quest;
        QUEST_TYPE page;
        int count_after, get_check_after;
        bool ad_button, claimed_mark;
    };
    const Case cases[] = {
        // 300 coins; the daily card offers its ad bonus next.
        {100000, QUEST_TYPE::DAILY, 1, 1, true, false},
        // 10 gold; a repeat quest starts again at 0.
        {110000, QUEST_TYPE::REPEAT, 0, 0, false, false},
        // 50 gold; an achievement is claimed for good.
        {120000, QUEST_TYPE::ACHIEVEMENT, 1, 1, false, true},
    };
    OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        Complete(c.quest);
        // The record changed after the panel was opened, so the page is initialised again to bring
        // up the claim button.
        panel->Quest_UI_Init(c.page);
        driver->WaitFrames(1);
        const int coins = Game().User_Coin, gold = Game().User_Gold;
        ASSERT_TRUE(ClaimShown(c.quest));
        TapClaim(c.quest);

        const ALLDATA::MAKE_QUEST_DATA_CLASS& quest = ALLDATA::MAKE_QUEST_DATA.at(c.quest);
        // Type 1 pays coins and type 2 gold. Both differences are checked, so a reward paid into
        // the wrong purse fails as well: 100000 must add 300 coins and no gold.
        EXPECT_EQ(Game().User_Coin - coins, quest.Reward_Type == 1 ? quest.Reward_Value : 0);
        EXPECT_EQ(Game().User_Gold - gold, quest.Reward_Type == 2 ? quest.Reward_Value : 0);
        EXPECT_EQ(Record(c.quest).Count, c.count_after);
        EXPECT_EQ(Record(c.quest).Get_Check, c.get_check_after);
        EXPECT_FALSE(ClaimShown(c.quest));
        EXPECT_EQ(Shown(Card(c.quest).Ad_Reward_Button_OJ), c.ad_button);
        EXPECT_EQ(Shown(Card(c.quest).Reward_Get_Img_OJ), c.claimed_mark);
        EXPECT_EQ(CommittedInt("User_Coin"), Game().User_Coin);
        EXPECT_EQ(CommittedInt("User_Gold"), Game().User_Gold);

        // Even a direct second claim (a double press in one frame) pays nothing more.
        panel->Reward_Button_Init(c.page, std::to_string(c.quest));
        // The direct call goes past the hidden button, so the record itself has to refuse. The
        // daily quest and the achievement are marked as claimed, and the repeat quest is back at 0
        // and below its target. Coins and gold together may have grown by one reward only, 300 and
        // not 600 for the daily quest.
        EXPECT_EQ(Game().User_Coin + Game().User_Gold, coins + gold + quest.Reward_Value);
    }
    // The repeat quest has to reach its target again before it can be claimed again.
    panel->Quest_UI_Init(QUEST_TYPE::REPEAT);
    EXPECT_EQ(Card(110000).Progress_Count_Text->text, "0/5");
}

TEST_F(QuestPanelTest, AQuestThatRewardsNothingCanBeClaimedAndPaysNothing) {
    // Changed before the panel opens, so the card is made from the entry without a reward.
    ALLDATA::MAKE_QUEST_DATA.at(120000).Reward_Type = 0;
    Complete(120000);
    OpenPanel();
    panel->Quest_UI_Init(QUEST_TYPE::ACHIEVEMENT);
    driver->WaitFrames(1);
    const int coins = Game().User_Coin, gold = Game().User_Gold;
    // A copy of all item counts, since auto drops a reference. The comparison after the tap would
    // prove nothing against the live counts.
    const auto items = Game().User_Item_Count;
    EXPECT_FALSE(Card(120000).Reward_Type_Img->enabled()) << "no picture for a reward of nothing";
    TapClaim(120000);
    // The claim is recorded although nothing is paid; otherwise the quest would go on offering its
    // button.
    EXPECT_EQ(Record(120000).Get_Check, 1);
    EXPECT_TRUE(Shown(Card(120000).Reward_Get_Img_OJ));
    EXPECT_EQ(Game().User_Coin, coins);
    EXPECT_EQ(Game().User_Gold, gold);
    EXPECT_EQ(Game().User_Item_Count, items);
}

TEST_F(QuestPanelTest, EachRewardTypePaysIntoItsOwnCounter) {
    OpenPanel();
    ALLDATA::MAKE_QUEST_DATA.at(120000).Reward_Value = 7;
    // Types 1 to 6 have a counter each. 0 and 7 lie just outside that range and must change none
    // of them.
    for (int type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        ALLDATA::MAKE_QUEST_DATA.at(120000).Reward_Type = type;
        // Listed in the order of the reward types, so type t belongs at index t - 1: type 3 adds 7
        // to index 2, the grenades. Read again for each type, because earlier payments stay in the
        // counters.
        const std::vector<int> before{Game().User_Coin,
                                      Game().User_Gold,
                                      Game().User_Item_Count[ItemSlot::Grenade],
                                      Game().User_Item_Count[ItemSlot::Shield],
                                      Game().User_Item_Count[ItemSlot::Quick_Reload],
                                      Game().User_Item_Count[ItemSlot::EXP_Up]};
        // Pays without looking at the claim state, which is why one quest can be paid out eight
        // times in a row.
        panel->Get_Reward_Init(120000);
        std::vector<int> expected = before;
        if (type >= 1 && type <= 6) {
            expected[type - 1] += 7;
        }
        EXPECT_EQ(
            (std::vector<int>{Game().User_Coin, Game().User_Gold, Game().User_Item_Count[ItemSlot::Grenade],
                              Game().User_Item_Count[ItemSlot::Shield],
                              Game().User_Item_Count[ItemSlot::Quick_Reload],
                              Game().User_Item_Count[ItemSlot::EXP_Up]}),
            expected);
    }
    EXPECT_EQ(CommittedInt("User_Coin"), Game().User_Coin);
}

TEST_F(QuestPanelTest, CollectiveClaimSumsByTypeAndShowsOnlyRowsWithSomething) {
    // Two gold achievements of 50 and 100, and a daily quest whose ad bonus is open (left alone).
    Complete(120000);
    Complete(120001);
    Complete(100004);
    // Set by hand to the state after a normal claim: the coins are taken and only the ad bonus is
    // left.
    Record(100004).Get_Check = 1;
    OpenPanel();
    const int gold = Game().User_Gold, coins = Game().User_Coin;
    ASSERT_TRUE(driver->IsShown("Receive_All_Button"));
    driver->Tap("Receive_All_Button");

    // 50 + 100, added up under the one type the two achievements share.
    EXPECT_EQ(Game().User_Gold - gold, 150);
    EXPECT_EQ(Game().User_Coin, coins) << "the daily quest with its bonus open is not claimed again";
    EXPECT_TRUE(driver->IsShown("Receiveall_Panel"));
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        // Only the gold row has a sum. The other five types came to nothing, so their rows stay
        // hidden.
        EXPECT_EQ(driver->IsShown("Receiveall_List_" + std::to_string(type)), type == 2);
    }
    EXPECT_EQ(driver->TextOf("Receiveall_Text_2"), "X150");
    EXPECT_EQ(Record(120000).Get_Check, 1);
    EXPECT_EQ(Record(120001).Get_Check, 1);
    EXPECT_EQ(Record(100004).Get_Check, 1);
    // The ad bonus of 100004 is still open here, so an open bonus alone does not bring up the
    // button.
    EXPECT_FALSE(driver->IsShown("Receive_All_Button")) << "nothing is left to claim";

    // The back key closes the result first, then the panel.
    driver->Back();
    EXPECT_FALSE(driver->IsShown("Receiveall_Panel"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Quest_UI_Panel));
    driver->Back();
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Quest_UI_Panel));
}

TEST_F(QuestPanelTest, DailyAdBonusPaysASecondTimeOnlyForAWatchedAd) {
    Complete(100000);
    OpenPanel();
    const int coins = Game().User_Coin;
    TapClaim(100000);
    ASSERT_TRUE(Shown(Card(100000).Ad_Reward_Button_OJ));

    // No network: the press is ignored.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    TapObject(*Card(100000).Ad_Reward_Button_OJ);
    EXPECT_FALSE(panel->_isAdWatching);
    EXPECT_TRUE(ads->PresentedRewarded().empty());
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);

    // A failed ad shows the notice and keeps the bonus open.
    ads->SetOutcome(platform::ScriptedAdOutcome::FailsToDisplay);
    TapObject(*Card(100000).Ad_Reward_Button_OJ);
    driver->WaitFrames(3);
    EXPECT_FALSE(panel->_isAdWatching);
    EXPECT_NE(driver->Find(std::string(AD_FAIL_Panel_Script::Template_Name)), nullptr);
    EXPECT_EQ(Record(100000).Get_Check, 1);
    // These 300 coins are from the normal claim. The failed ad has added nothing.
    EXPECT_EQ(Game().User_Coin, coins + 300);
    driver->Tap("OK_Button");
    // Gives another ad time to load; without one the next press would have nothing to show.
    driver->WaitSeconds(ads->Settings().loadSeconds);

    ads->SetOutcome(platform::ScriptedAdOutcome::WatchedToEnd);
    TapObject(*Card(100000).Ad_Reward_Button_OJ);
    // Set by the press and cleared again when the ad's report arrives, which WatchAd waits for.
    EXPECT_TRUE(panel->_isAdWatching);
    WatchAd();
    EXPECT_FALSE(panel->_isAdWatching);
    // The claim state moves from 1 to 2, which closes the bonus: the ad button goes and the
    // claimed mark appears.
    EXPECT_EQ(Record(100000).Get_Check, 2);
    EXPECT_EQ(CommittedInt("Mission_Daily_Get_Check_100000"), 2);
    EXPECT_EQ(Game().User_Coin, coins + 600) << "the reward twice in all";
    EXPECT_FALSE(Shown(Card(100000).Ad_Reward_Button_OJ));
    EXPECT_TRUE(Shown(Card(100000).Reward_Get_Img_OJ));
}

TEST_F(QuestPanelTest, NoticeWaitsForAnyRewardStillOpen) {
    struct Case {
        int quest;
        int get_check;
        bool complete;
        bool notice;
    };
    // A completed daily quest keeps the notice up at 0 and at 1, because its ad bonus is still
    // waiting, and drops it at 2. An achievement is finished at 1. Without completion there is no
    // notice.
    const Case cases[] = {
        {100000, 0, false, false}, {100000, 0, true, true},   {100000, 1, true, true},
        {100000, 2, true, false},  {110000, 0, true, true},   {120000, 0, true, true},
        {120000, 1, true, false},  {120000, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " get_check " + std::to_string(c.get_check));
        // Clears all three kinds before each case, so the one quest set below is the only possible
        // cause of a notice.
        for (auto* map :
             {&Game().Quest_Daily_Class, &Game().Quest_Repeat_Class, &Game().Quest_Achievement_Class}) {
            for (auto& [index, record] : *map) {
                record.Count = 0;
                record.Get_Check = 0;
            }
        }
        Record(c.quest).Count = c.complete ? ALLDATA::MAKE_QUEST_DATA.at(c.quest).Count : 0;
        Record(c.quest).Get_Check = c.get_check;
        // Static and worked out from the records alone, so this test needs no panel.
        EXPECT_EQ(QUEST_UI_Script::Reward_Waiting(), c.notice);
    }
}

TEST_F(QuestPanelTest, TabsShowOneKindAtATimeAndCardsHighlightOneAtATime) {
    OpenPanel();
    struct Case {
        const char* tab;
        const char* list;
        const char* mark;
        int first_card;
    };
    // The panel opens on the daily page, so Daily comes last: each tap then really changes the
    // page, and the daily cards are in view for the taps after the loop.
    for (const Case& c :
         {Case{"Repeat_Slot_Button", "Repeat_List", "Repeat_Slot_Select", 110000},
          Case{"Achievement_Slot_Button", "Achievement_List", "Achievement_Slot_Select", 120000},
          Case{"Daily_Slot_Button", "Daily_List", "Daily_Slot_Select", 100000}}) {
        SCOPED_TRACE(c.tab);
        driver->Tap(c.tab);
        for (const char* list : {"Daily_List", "Repeat_List", "Achievement_List"}) {
            // Wrapping one side in string_view compares the text. Two plain char pointers would be
            // compared by address.
            EXPECT_EQ(driver->IsShown(list), std::string_view(list) == c.list) << list;
        }
        for (const char* mark : {"Daily_Slot_Select", "Repeat_Slot_Select", "Achievement_Slot_Select"}) {
            EXPECT_EQ(driver->IsShown(mark), std::string_view(mark) == c.mark) << mark;
        }
        EXPECT_EQ(Card(c.first_card).Quest_Note_Text->text, Game().Text_Data(c.first_card));
    }
    EXPECT_EQ(panel->Daily_List_Item.size(), 7u);
    EXPECT_EQ(panel->Repeat_List_Item.size(), 22u);
    EXPECT_EQ(panel->Achievement_List_Item.size(), 25u);

    TapObject(Card(100000).gameObject());
    TapObject(Card(100001).gameObject());
    // The name is the quest number as text, the same key the card lists use. Choosing the second
    // card also has to clear the first one's highlight.
    EXPECT_EQ(panel->Now_Select_OJ_Name, "100001");
    EXPECT_FALSE(Shown(Card(100000).Card_Select_Img));
    EXPECT_TRUE(Shown(Card(100001).Card_Select_Img));
}

}  // namespace
