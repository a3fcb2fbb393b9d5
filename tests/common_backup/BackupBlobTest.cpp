// The backup blob: section sizes, a full restore on another device, the older seven-member form,
// and damaged blobs that must leave every record as it was.
#include "BackupFixture.h"

#include "common/SAVE_Script.h"
#include "common/TimeStamp.h"

#include <functional>

namespace {

using platform::JsonValue;

// Progress in every record the blob carries, saved the way the game saves it.
void MakeProgress(Link_Script& game) {
    // The values differ from field to field, so a restore that swaps two of them or skips one
    // shows up in the comparison.
    game.User_Coin = 12345;
    game.User_Gold = 678;
    game.User_Level = 7;
    // 123.5 has an exact binary form, so the restored float can be compared with plain equality.
    game.User_EXP = 123.5f;
    game.User_Gear_Level = {1, 2, 3, 4, 5};
    game.User_Item_Count = {6, 7, 80, 9};
    game.User_Weapon_Slot_1_Index = 11000;
    game.Weapon_Trial_State = 2;
    game.Weapon_Trial_Wait_Time = TimeStamp::FromUtcTicks(639000000000000000);
    game.Survival_Score_MAX = 4321;
    game.Last_Open_Stage = 231;
    game.Tutorial_Check[3] = 1;
    game.Achievement_Count[6] = 99;
    game.Player_Data_Save();

    // A fresh profile has area 1 alone. Going up to 12 fills the ten areas of section 2 and puts
    // two more into section 20, so both sections are exercised.
    for (int area = 2; area <= 12; ++area) {
        game.Area_Data_Make(area);
    }
    for (int area = 1; area <= 12; ++area) {
        for (int stage = 1; stage <= 20; ++stage) {
            // The results run through 0 to 5 and shift by one from area to area, so areas stored
            // in the wrong place are noticed. Area 12, stage 20 gives (84 + 20) % 6 = 2.
            game.Area_Data_Save(area, stage, (area * 7 + stage) % 6);
        }
    }

    int i = 0;
    // Lock states cycle through 0 to 2 and levels through 1 to 9, and the bullet count is
    // different for each card. Just the fifth card gets a date, so both a set and an unset date
    // pass through the blob.
    for (auto& [key, card] : INVENTORY_Script::W) {
        card.Lock_State = i % 3;
        card.Level = 1 + i % 9;
        card.Totoal_Bullet = 100 + i;
        card.DC_Date = i == 4 ? TimeStamp::FromUtcTicks(639100000000000000) : 0;
        ++i;
    }
    game.Weapon_Data_Save();

    for (auto* quests : {&game.Quest_Daily_Class, &game.Quest_Repeat_Class, &game.Quest_Achievement_Class}) {
        int n = 0;
        for (auto& [key, quest] : *quests) {
            // Counts go 1, 4, 7 and so on in the order of the map, and the check flag alternates
            // from 0. The restore test relies on the first entry having the count 1.
            quest.Count = 3 * n + 1;
            quest.Get_Check = n % 2;
            ++n;
        }
    }
    game.Mission_Daily_Data_Save();
    game.Mission_Repeat_Data_Save();
    game.Mission_Achievement_Data_Save();

    game.Attend_Date_Count = 9;
    game.Attend_Data_Save();

    game.LevelUp_Package_2_Buy_Check = 1;
    int step = 0;
    for (auto& [key, entry] : game.LevelUp_Package_2_Class) {
        // The first three rewards are marked as taken and the rest stay open, so the package
        // section carries both values.
        entry.Get_Check = step++ < 3 ? 1 : 0;
    }
    game.LevelUp_Package_Buy_Data_Save();
    game.LevelUp_Package_Data_Save();
    game.First_InApp_Check_Save();
}

TEST_F(BackupFixture, AFreshProfileGivesTheDocumentedSectionSizes) {
    // Has to be read before the export, which puts a new backup time into the game object.
    const std::int64_t before = Game().Last_Backup_Date;
    const JsonValue blob = ParseBlob(ExportBlob());

    EXPECT_EQ(SectionSize(blob, 0), 208u);
    ASSERT_EQ(INVENTORY_Script::W.size(), 18u);
    // A weapon card takes 28 bytes: five 4-byte numbers and one 8-byte date. Eighteen cards make
    // 504 bytes, and a new card makes the section longer, which is why the card count is asserted
    // first.
    EXPECT_EQ(SectionSize(blob, 1), 28u * INVENTORY_Script::W.size());
    // One area takes 84 bytes, and a fresh profile has one area.
    EXPECT_EQ(SectionSize(blob, 2), 84u);
    EXPECT_EQ(SectionSize(blob, 3), 8u * Game().Quest_Daily_Class.size());
    EXPECT_EQ(SectionSize(blob, 6), 8u);
    // A fixed part of 16 bytes is followed by 4 bytes for each entry of the three packages, in
    // contrast to the 8 bytes a quest entry takes in section 3.
    EXPECT_EQ(SectionSize(blob, 7),
              16u + 4u * (Game().LevelUp_Package_1_Class.size() + Game().LevelUp_Package_2_Class.size() +
                          Game().LevelUp_Package_3_Class.size()));
    for (int section = 20; section <= 28; ++section) {
        EXPECT_EQ(SectionSize(blob, section), 0u) << section;
    }

    // Members in the writer's order, nothing else, no white space.
    std::vector<std::string> names;
    // The parsed object keeps its members in the order of the text, so this list shows the order
    // in which the writer put them out.
    for (const auto& [name, value] : *blob.AsObject()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "20", "21", "22", "23",
                                               "24", "25", "26", "27", "28"}));
    EXPECT_EQ(Game().Send_GameCenter_Data.find(' '), std::string::npos);
    EXPECT_NE(Game().Send_GameCenter_Data.find("\"28\":[]}"), std::string::npos);

    // Section 0 stamps the backup time in memory only; the player record keeps the old value.
    EXPECT_NE(Game().Last_Backup_Date, before);
    EXPECT_EQ(TimeStamp::UtcTicks(Game().Last_Backup_Date, 0), clock.UtcTicksNow());
    // The export by itself does not save the new time. Code that needs the backup date after a
    // restart has to save the player record too.
    EXPECT_EQ(SAVE_Script::i().Load_LONG_Data("Last_Backup_Date"), before);
}

TEST_F(BackupFixture, AreasAfterTheTenthGoToTheNextSection) {
    for (int area = 2; area <= 12; ++area) {
        Game().Area_Data_Make(area);
    }
    const JsonValue blob = ParseBlob(ExportBlob());
    // Ten areas of 84 bytes fill section 2 with 840. The other two go to section 20 with 168, and
    // section 21 stays empty.
    EXPECT_EQ(SectionSize(blob, 2), 840u);
    EXPECT_EQ(SectionSize(blob, 20), 168u);
    EXPECT_EQ(SectionSize(blob, 21), 0u);
    // Numbers outside 0 to 7 and 20 to 28 have no section. Asking for one gives an empty result,
    // with the gap in the middle treated like either end.
    EXPECT_TRUE(Backup().Server_Data_Save(8).empty());
    EXPECT_TRUE(Backup().Server_Data_Save(29).empty());
    EXPECT_TRUE(Backup().Server_Data_Save(-1).empty());
}

TEST_F(BackupFixture, ABlobRestoresEverythingExactlyOnAFreshDevice) {
    MakeProgress(Game());
    const std::string blob = ExportBlob();
    // Read after the export, since this is the time the blob carries and the other device must end
    // up with.
    const std::int64_t backupDate = Game().Last_Backup_Date;
    // Collects the card fields in map order, so two states of the static weapon table can be
    // compared in one step. A field added to the blob's card should be added here as well.
    const auto cards = [] {
        std::vector<std::tuple<int, int, int, int, int, std::int64_t>> values;
        for (const auto& [key, card] : INVENTORY_Script::W) {
            values.emplace_back(card.Index, card.Lock_State, card.Level, card.Totoal_Bullet, card.List_Order,
                                card.DC_Date);
        }
        return values;
    };
    const auto weaponsBefore = cards();

    StartOnFreshStore();
    // Makes sure the progress is gone before the restore, otherwise the checks below could pass on
    // leftovers.
    ASSERT_EQ(Game().Area_Data_MAX_Check(), 1);
    const BackupApplyResult result = Backup().GameCenter_Data_Receive_Make(blob);
    ASSERT_TRUE(result) << result.reason;

    EXPECT_EQ(Game().User_Coin, 12345);
    EXPECT_EQ(Game().User_EXP, 123.5f);
    EXPECT_EQ(Game().Last_Backup_Date, backupDate);
    EXPECT_EQ(cards(), weaponsBefore);
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 12);
    EXPECT_EQ(Game().Area_Data_Load(12, 20), (12 * 7 + 20) % 6);
    // Area 13 was never made, and -100 is the answer for an area that is not there.
    EXPECT_EQ(Game().Area_Data_Load(13, 1), -100);
    EXPECT_EQ(Game().Quest_Repeat_Class.begin()->second.Count, 1);
    EXPECT_EQ(Game().LevelUp_Package_2_Buy_Check, 1);

    // Everything is in the store, not only in memory: a restart exports the same blob again.
    EXPECT_EQ(ExportBlob(), blob);
    StartGame();
    EXPECT_EQ(ExportBlob(), blob);
    EXPECT_EQ(cards(), weaponsBefore);
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("First_InApp_Check_Load"), 100);
}

TEST_F(BackupFixture, AreasTheBlobDoesNotHoldAreClosed) {
    // Taken while area 1 is the only one, so the areas made afterwards are unknown to the blob.
    const std::string blob = ExportBlob();
    for (int area = 2; area <= 15; ++area) {
        Game().Area_Data_Make(area);
        Game().Area_Data_Save(area, 1, 5);
    }
    ASSERT_TRUE(Backup().GameCenter_Data_Receive_Make(blob));
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 1);
    EXPECT_EQ(Game().Area_Data_Load(2, 1), -100);
    // The restore has to reach the store too, and past the first ten areas: without that, area 15
    // could come back at the next start.
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("Stage_15_1"), -1);
}

TEST_F(BackupFixture, ASevenMemberBlobLeavesThePackagesAtTheirFirstRunValues) {
    MakeProgress(Game());
    JsonValue full = ParseBlob(ExportBlob());
    JsonValue::Object seven;
    for (const auto& member : *full.AsObject()) {
        // The length test is needed because names are compared as text: "20" sorts before "7" and
        // would otherwise be kept. What passes is "0" to "6".
        if (member.first.size() == 1 && member.first < "7") {
            seven.push_back(member);
        }
    }
    ASSERT_EQ(seven.size(), 7u);

    // The device applying it has bought packages of its own; the blob has no say about them.
    StartOnFreshStore();
    Game().LevelUp_Package_1_Buy_Check = 1;
    Game().LevelUp_Package_1_Class.begin()->second.Get_Check = 1;
    Game().LevelUp_Package_Buy_Data_Save();
    Game().LevelUp_Package_Data_Save();
    Game().First_InApp_Check_Save();

    ASSERT_TRUE(Backup().GameCenter_Data_Receive_Make(JsonValue(seven).Write()));
    EXPECT_EQ(Game().User_Coin, 12345);
    // The source had twelve areas, but section 2 holds ten of them and the last two were in
    // section 20.
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 10) << "section 20 was not in the blob";
    // Package 1 was bought on this device and package 2 on the source. Neither survives, because
    // the old form replaces the package records with first-run values and does not merge them.
    EXPECT_EQ(Game().LevelUp_Package_1_Buy_Check, 0);
    EXPECT_EQ(Game().LevelUp_Package_2_Buy_Check, 0);
    EXPECT_EQ(Game().LevelUp_Package_1_Class.begin()->second.Get_Check, 0);
    EXPECT_EQ(SAVE_Script::i().Load_INT_Data("First_InApp_Check_Load"), 0);
    // Starting again on the same store shows that the reset was saved and not just made in memory.
    StartGame();
    EXPECT_EQ(Game().LevelUp_Package_1_Buy_Check, 0);
    EXPECT_EQ(Game().User_Coin, 12345);
}

TEST_F(BackupFixture, ABlobWithFewerWeaponCardsRestoresThoseAndKeepsTheRestAtDefaults) {
    // Level 5 sets the restored cards apart from the default level 1 on the fresh device.
    for (auto& [key, card] : INVENTORY_Script::W) {
        card.Level = 5;
    }
    Game().Weapon_Data_Save();
    JsonValue blob = ParseBlob(ExportBlob());
    // 56 bytes are exactly two cards of 28. A length that is not a whole number of cards is
    // refused, as the damaged blob test shows with 40.
    JsonValue::Array twoCards(blob.Find("1")->AsArray()->begin(), blob.Find("1")->AsArray()->begin() + 56);
    blob.Set("1", JsonValue(twoCards));

    StartOnFreshStore();
    ASSERT_TRUE(Backup().GameCenter_Data_Receive_Make(blob.Write()));
    std::vector<int> levels;
    for (const auto& [key, card] : INVENTORY_Script::W) {
        levels.push_back(card.Level);
    }
    std::vector<int> expected(INVENTORY_Script::W.size(), 1);
    expected[0] = expected[1] = 5;
    EXPECT_EQ(levels, expected);
}

// Each damaged blob is applied to a device with progress of its own, which must survive untouched:
// the store (committed and pending), the profile in memory and the weapon cards.
TEST_F(BackupFixture, ADamagedBlobChangesNothingAndSaysWhy) {
    MakeProgress(Game());
    const std::string good = ExportBlob();
    // Changed in memory after the export and not saved, while store and blob both hold 12345. If a
    // refused blob wrote the profile or reloaded it from the store, the 777 would be lost.
    Game().User_Coin = 777;

    // Parses the good text anew for each edit, so the damage of one case does not reach the next.
    const auto edited = [&](const std::function<void(JsonValue&)>& edit) {
        JsonValue blob = ParseBlob(good);
        edit(blob);
        return blob.Write();
    };
    const auto section = [](JsonValue& blob, int number) -> JsonValue::Array& {
        // Looks a section up by its place in the writer's order: 0 to 7 sit at their own index,
        // and 20 to 28 follow at 8 to 16, hence the minus 12. It must be used before any member is
        // removed.
        return *blob.AsObject()
                    ->at(static_cast<std::size_t>(number < 20 ? number : number - 12))
                    .second.AsArray();
    };
    const auto without = [&](std::initializer_list<std::string> names) {
        return edited([&](JsonValue& blob) {
            auto& members = *blob.AsObject();
            std::erase_if(members, [&](const auto& m) {
                return std::find(names.begin(), names.end(), m.first) != names.end();
            });
        });
    };
    // Four little-endian bytes at a byte offset of a section.
    const auto putInt = [](JsonValue::Array& bytes, std::size_t at, std::int64_t value) {
        // The parameter is 64 bits wide so that both negative numbers and raw float patterns such
        // as 0xbf800000 fit. The cast keeps the low 32 bits: -5 becomes the bytes 251, 255, 255,
        // 255.
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = JsonValue(static_cast<int>((bits >> (8 * i)) & 0xff));
        }
    };
    struct Case {
        const char* kind;
        std::string text;
        std::string reasonHas;
    };
    // Each blob has one kind of damage, and the reason must name the spot. Offsets follow the
    // record layout: in section 0 coins are at 0, gold at 4, experience at 12 and item counts from
    // 36. Card 1 starts at byte 28 with its reserve 12 further on. The pattern 0xbf800000 is the
    // float -1 and 0x7fc00000 is a NaN.
    const Case cases[] = {
        {"not JSON", good.substr(0, good.size() / 2), "not JSON"},
        {"empty text", "", "not JSON"},
        {"not an object", "[[1,2,3]]", "not a JSON object"},
        {"element 256", edited([&](JsonValue& b) { section(b, 3)[0] = JsonValue(256); }),
         "section 3 element 0"},
        {"negative element", edited([&](JsonValue& b) { section(b, 5).back() = JsonValue(-1); }),
         "section 5"},
        {"fractional element", edited([&](JsonValue& b) { section(b, 0)[4] = JsonValue(1.5); }),
         "section 0 element 4"},
        {"text element", edited([&](JsonValue& b) { section(b, 1)[0] = JsonValue("1"); }),
         "section 1 element 0"},
        {"section not an array", edited([&](JsonValue& b) { b.Set("6", JsonValue(8)); }), "section 6"},
        {"short section 0", edited([&](JsonValue& b) { section(b, 0).pop_back(); }),
         "section 0 has 207 bytes"},
        {"missing section 3", without({"3"}), "section 3 is missing"},
        {"missing section 1", without({"1"}), "section 1 is missing"},
        {"short quest section", edited([&](JsonValue& b) { section(b, 4).resize(section(b, 4).size() - 4); }),
         "section 4"},
        {"weapon card cut short", edited([&](JsonValue& b) { section(b, 1).resize(40); }), "section 1"},
        {"empty weapon section", edited([&](JsonValue& b) { section(b, 1).clear(); }), "section 1"},
        {"area cut short", edited([&](JsonValue& b) { section(b, 20).pop_back(); }), "section 20"},
        {"eight members but no section 7", without({"7"}), "section 7 is missing"},
        {"short section 7", edited([&](JsonValue& b) { section(b, 7).resize(15); }), "section 7"},
        {"section twice", "{\"3\":[]," + good.substr(1), "section 3 appears twice"},
        {"over 64 KiB", good.substr(0, good.size() - 1) + ",\"pad\":\"" + std::string(65536, ' ') + "\"}",
         "more than the 65536"},
        {"negative coins", edited([&](JsonValue& b) { putInt(section(b, 0), 0, INT32_MIN); }),
         "User_Coin is -2147483648"},
        {"negative gold", edited([&](JsonValue& b) { putInt(section(b, 0), 4, -1); }), "User_Gold is -1"},
        {"negative experience", edited([&](JsonValue& b) { putInt(section(b, 0), 12, 0xbf800000); }),
         "User_EXP"},
        {"experience not a number", edited([&](JsonValue& b) { putInt(section(b, 0), 12, 0x7fc00000); }),
         "User_EXP"},
        {"negative grenades", edited([&](JsonValue& b) { putInt(section(b, 0), 36, -5); }),
         "User_Item_Count[0] is -5"},
        {"negative achievement", edited([&](JsonValue& b) { putInt(section(b, 0), 196, -1); }),
         "Achievement_Count[9]"},
        {"negative reserve", edited([&](JsonValue& b) { putInt(section(b, 1), 28 + 12, -30); }),
         "Totoal_Bullet of weapon card 1"},
        {"negative quest count", edited([&](JsonValue& b) { putInt(section(b, 4), 8, -2); }),
         "section 4: Count of quest entry 1"},
        {"negative attendance", edited([&](JsonValue& b) { putInt(section(b, 6), 4, -1); }),
         "Attend_Date_Count"},
    };

    // The state is taken once, before the loop, so a small change left by one case would also fail
    // the cases after it.
    const std::vector<std::string> storeBefore = StoreLines();
    const auto committedBefore = store.CommittedEntries().size();
    const int savesBefore = store.SaveCount();
    const std::string blobBefore = good;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const BackupApplyResult result = Backup().GameCenter_Data_Receive_Make(c.text);
        EXPECT_FALSE(result);
        EXPECT_NE(result.reason.find(c.reasonHas), std::string::npos) << result.reason;
        EXPECT_EQ(StoreLines(), storeBefore);
        EXPECT_EQ(store.CommittedEntries().size(), committedBefore);
        EXPECT_EQ(store.SaveCount(), savesBefore);
        EXPECT_EQ(Game().User_Coin, 777);
        EXPECT_EQ(Game().Area_Data_MAX_Check(), 12);
    }
    // The cards in memory are untouched too: exporting now gives the blob of before the attempts.
    Game().User_Coin = 12345;
    // With the coins set back to the exported figure, the whole blob can be compared. That covers
    // the records the loop does not look at, such as cards, quests and packages.
    EXPECT_EQ(ExportBlob(), blobBefore);
}

TEST_F(BackupFixture, MembersWithOtherNamesAreIgnoredButCounted) {
    JsonValue blob = ParseBlob(ExportBlob());
    JsonValue::Object members;
    for (const auto& member : *blob.AsObject()) {
        if (member.first.size() == 1 && member.first < "7") {
            members.push_back(member);
        }
    }
    // The number of members decides which form a blob has. An unknown name makes it eight, so it
    // no longer counts as the old form and needs a section 7.
    members.emplace_back("note", JsonValue("from an older writer"));
    const auto result = Backup().GameCenter_Data_Receive_Make(JsonValue(members).Write());
    EXPECT_FALSE(result) << "eight members require the package section";

    members.pop_back();
    // Names are matched as exact text: "07" does not stand in for "7", though it too brings the
    // count to eight.
    members.emplace_back("07", JsonValue(JsonValue::Array{}));
    EXPECT_FALSE(Backup().GameCenter_Data_Receive_Make(JsonValue(members).Write()));
    members.pop_back();
    EXPECT_TRUE(Backup().GameCenter_Data_Receive_Make(JsonValue(members).Write()));
}

// The restore is one commit: a store whose commit fails keeps the profile from before on file,
// and the result says the restore was applied but not saved.
TEST_F(BackupFixture, ARestoreIsOneCommitAndAFailedCommitIsReported) {
    MakeProgress(Game());
    const std::string blob = ExportBlob();
    StartOnFreshStore();
    // Reads committed entries alone, leaving out writes that are still pending, which is the
    // difference this test is about.
    const auto committedLines = [this] {
        std::vector<std::string> lines;
        for (const auto& entry : store.CommittedEntries()) {
            lines.push_back(entry.DumpLine());
        }
        return lines;
    };
    const auto before = committedLines();

    const int saves = store.SaveCount();
    const BackupApplyResult applied = Backup().GameCenter_Data_Receive_Make(blob);
    ASSERT_TRUE(applied.applied && applied.saved) << applied.reason;
    // One save for the whole restore means that the store never holds half of the old profile and
    // half of the new one.
    EXPECT_EQ(store.SaveCount(), saves + 1);

    StartOnFreshStore();
    // Switched on after the fresh start, so the restore is the step that meets the failing save.
    store.SetSaveFails(true);
    const BackupApplyResult failed = Backup().GameCenter_Data_Receive_Make(blob);
    // The two flags are separate: the profile in memory is already the restored one, though the
    // store still has the old one. A caller has to look at both before reporting success.
    EXPECT_TRUE(failed.applied);
    EXPECT_FALSE(failed.saved);
    EXPECT_NE(failed.reason, "");
    // The lines to compare with come from the first fresh start, so this also relies on two fresh
    // starts committing the same entries.
    EXPECT_EQ(committedLines(), before);
    // The writes stay pending: the next save that works stores the restored profile.
    store.SetSaveFails(false);
    ASSERT_TRUE(store.Save());
    StartGame();
    EXPECT_EQ(Game().User_Coin, 12345);
}

}  // namespace
