// The local save records: a fresh store, reading back, load order, table changes and daily rules.
#include "common/SAVE_Script.h"
#include "engine/core/Log.h"
#include "library/EncryptionScript.h"

#include "ProfileFixture.h"

#include <optional>

namespace {

using SaveRecordsTest = ProfileFixture;

TEST_F(SaveRecordsTest, FreshStoreBecomesACompleteDefaultProfile) {
    Game().Start_Up_Data_Load();

    for (const char* marker :
         {"Player_Data_Check", "Weapon_Data_Load_Check", "Mission_Daily_Date", "Mission_Repeat_Load_Check",
          "Mission_Achievement_Load_Check", "LevelUp_Package_Buy_Check", "Option_Check",
          "Option_Sound_BGM_Check", "LevelUp_Package_1_Load_Check", "LevelUp_Package_2_Load_Check",
          "LevelUp_Package_3_Load_Check", "Area_1"}) {
        EXPECT_TRUE(store.HasKey(marker)) << marker;
    }
    // The fixture's clock stands at 2026-03-05, and only the day of the month is stored.
    EXPECT_EQ(store.GetInt("Mission_Daily_Date"), 5);
    EXPECT_EQ(store.GetInt("Stage_1_1"), 0);
    for (int stage = 2; stage <= 20; ++stage) {
        // The fallback of 99 makes a missing key fail, so the closed state -1 must really have
        // been written.
        EXPECT_EQ(store.GetInt("Stage_1_" + std::to_string(stage), 99), -1) << stage;
    }
    EXPECT_FALSE(store.HasKey("Area_2"));

    // Every collectable weapon has a card; only the two starting weapons are owned.
    EXPECT_FALSE(INVENTORY_Script::W.contains(Link_Script::Grenade_Index));
    EXPECT_FALSE(INVENTORY_Script::W.contains(Link_Script::RPG_Index));
    EXPECT_FALSE(INVENTORY_Script::W.contains(Link_Script::Bonus_Weapon_Index));
    // The three weapons checked above are in the table but get no card, hence the 3 taken off.
    EXPECT_EQ(INVENTORY_Script::W.size(), ALLDATA::WEAPON_DATA.size() - 3);
    for (const auto& [key, card] : INVENTORY_Script::W) {
        const bool starting = key == 13000 || key == 10000;
        EXPECT_EQ(card.Lock_State, starting ? 2 : 0) << key;
        // A locked card is stored as 0, so the fallback is -1 to tell a stored 0 from a missing
        // key.
        EXPECT_EQ(store.GetInt("Lock_Check" + std::to_string(key), -1), card.Lock_State) << key;
        EXPECT_EQ(card.Level, 1);
        EXPECT_EQ(card.Totoal_Bullet, ALLDATA::WEAPON_DATA.at(key).Totoal_Bullet);
        EXPECT_EQ(store.GetString("DC_Date" + std::to_string(key)), "0");
    }

    const Link_Script& game = Game();
    // A new player starts with 100 of the item in slot 2 and none of the others.
    EXPECT_EQ(game.User_Item_Count, (std::array<int, 4>{0, 0, 100, 0}));
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(store.GetInt("User_Item_Count" + std::to_string(slot)), game.User_Item_Count[slot]);
    }
    EXPECT_EQ(store.GetInt("User_Level"), 1);
    EXPECT_EQ(store.GetInt("Last_Open_Stage"), 1);
    EXPECT_EQ(store.GetInt("User_Weapon_Slot_1_Index"), 13000);
    EXPECT_EQ(store.GetInt("User_Weapon_Slot_2_Index"), 10000);
    EXPECT_EQ(store.GetString("Weapon_Trial_Wait_Time"), "0");

    // Options: defaults, and music follows the effect volume.
    EXPECT_FLOAT_EQ(store.GetFloat("Sound"), 0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("Option_Sound_BGM"), 0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("Control"), 0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("Zoom_Control"), 0.5f);
    // The fixture's device id is a1b2c3d4e5f6a7b8c9d0; its first twelve characters in capitals
    // become the user id.
    EXPECT_EQ(store.GetString("User_ID"), "A1B2C3D4E5F6");
    EXPECT_EQ(store.GetInt("GDPR_Check"), 1);
    EXPECT_EQ(store.GetInt("Agreement_Check"), 1);

    // One quest entry per table row of each type, all stored.
    std::size_t daily = 0, repeat = 0, achievement = 0;
    // Mission type 1 is daily and 2 is repeat, and any other type counts as an achievement. The
    // nested conditional yields the chosen counter itself, so the += below changes that one.
    for (const auto& [key, quest] : ALLDATA::MAKE_QUEST_DATA) {
        (quest.Mission_Type == 1 ? daily : quest.Mission_Type == 2 ? repeat : achievement) += 1;
    }
    EXPECT_EQ(game.Quest_Daily_Class.size(), daily);
    EXPECT_EQ(game.Quest_Repeat_Class.size(), repeat);
    EXPECT_EQ(game.Quest_Achievement_Class.size(), achievement);
    for (const auto& [key, quest] : game.Quest_Repeat_Class) {
        EXPECT_TRUE(store.HasKey("Mission_Repeat_" + std::to_string(key)));
        EXPECT_TRUE(store.HasKey("Mission_Repeat_Get_Check_" + std::to_string(key)));
    }
    EXPECT_EQ(game.LevelUp_Package_2_Class.size(), ALLDATA::LEVELUP_PACKAGE_DATA_2.size());

    // Every load flushed: a restart would find all of it.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(SaveRecordsTest, FirstRunOptionsFollowTheDevice) {
    struct Case {
        platform::SystemLanguage language;
        bool consentRegion;
        int expectedLanguage;
        int expectedAgreement;
        int expectedGdpr;
    };
    // Korean alone starts with the agreement at 0, and only a consent region starts with
    // GDPR_Check at 0. The two settings are independent, so each case changes one of them, and the
    // German row changes neither.
    const Case cases[] = {
        {platform::SystemLanguage::Korean, false, 1, 0, 1},
        {platform::SystemLanguage::English, true, 0, 1, 0},
        {platform::SystemLanguage::German, false, 9, 1, 1},
    };
    for (const Case& c : cases) {
        // Defaults are chosen only when the store has no option marker, so each case needs an
        // emptied store as well as a new manager.
        store.DeleteAll();
        device.SetLanguage(c.language);
        consentRegion = c.consentRegion;
        Restart();
        Game().Start_Up_Data_Load();
        EXPECT_EQ(store.GetInt("Language"), c.expectedLanguage);
        EXPECT_EQ(store.GetInt("Agreement_Check"), c.expectedAgreement);
        EXPECT_EQ(store.GetInt("GDPR_Check"), c.expectedGdpr);
    }
}

TEST_F(SaveRecordsTest, ProfileReadsBackAfterARestart) {
    Game().Start_Up_Data_Load();
    Link_Script& game = Game();
    // The values written here differ from those of a fresh profile, so a default cannot pass for a
    // value read back.
    game.User_Coin = 1234;
    game.User_Gold = 77;
    game.User_EXP = 12.5f;
    game.User_Gear_Level = {1, 2, 3, 4, 5};
    game.Tutorial_Check[9] = 1;
    game.Achievement_Count[6] = 42;
    // Far outside the range of a 32-bit int. Such values are kept in the store as strings and must
    // come back to the last digit.
    game.Weapon_Trial_Wait_Time = -8585000000000000000;
    game.Last_Backup_Date = -8584000000000000000;
    game.Player_Data_Save();
    // find on the card map returns a pointer to the card, so this changes the live card that
    // Weapon_Data_Save then writes.
    INVENTORY_Script::W.find(11000)->Level = 7;
    INVENTORY_Script::W.find(11000)->Lock_State = 2;
    INVENTORY_Script::W.find(11000)->DC_Date = -8585111111111111111;
    game.Weapon_Data_Save();
    game.Option_Sound = 0.25f;
    game.Option_Sound_BGM = 0.75f;
    game.Option_Language = 8;
    game.Option_Data_Save();
    game.Area_Data_Save(1, 1, 3);

    // Drops the manager and the weapon cards, so everything checked below can only have come from
    // the store.
    Restart();
    Game().Start_Up_Data_Load();
    const Link_Script& back = Game();
    EXPECT_EQ(back.User_Coin, 1234);
    EXPECT_EQ(back.User_Gold, 77);
    EXPECT_FLOAT_EQ(back.User_EXP, 12.5f);
    EXPECT_EQ(back.User_Gear_Level, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(back.Tutorial_Check[9], 1);
    EXPECT_EQ(back.Achievement_Count[6], 42);
    EXPECT_EQ(back.Weapon_Trial_Wait_Time, -8585000000000000000);
    EXPECT_EQ(back.Last_Backup_Date, -8584000000000000000);
    EXPECT_EQ(INVENTORY_Script::W.find(11000)->Level, 7);
    EXPECT_EQ(INVENTORY_Script::W.find(11000)->Lock_State, 2);
    EXPECT_EQ(INVENTORY_Script::W.find(11000)->DC_Date, -8585111111111111111);
    EXPECT_FLOAT_EQ(back.Option_Sound, 0.25f);
    EXPECT_FLOAT_EQ(back.Option_Sound_BGM, 0.75f);
    EXPECT_EQ(back.Option_Language, 8);
    EXPECT_EQ(Game().Area_Data_Load(1, 1), 3);
    // The reload pushed the stored volumes into the sound manager.
    ASSERT_FALSE(effectVolumes.empty());
    EXPECT_FLOAT_EQ(effectVolumes.back(), 0.25f);
    EXPECT_FLOAT_EQ(musicVolumes.back(), 0.75f);
}

TEST_F(SaveRecordsTest, OptionsMustLoadBeforeTheBonusRecord) {
    // The start-up order: options get their defaults.
    Game().Start_Up_Data_Load();
    EXPECT_FLOAT_EQ(store.GetFloat("Sound"), 0.5f);
    EXPECT_EQ(Game().Bonus_Mode_Odd_Count, 0);

    // The other order on a fresh store sets the shared marker first, and the options then read
    // their absent keys as 0: this is why the order is fixed.
    store.DeleteAll();
    Restart();
    Game().Bonus_Mode_Data_Load();
    Game().Option_Data_Load();
    EXPECT_FLOAT_EQ(Game().Option_Sound, 0.0f);
    // With -1 as the fallback, a result of 0 means the key was really written. The wrong order
    // therefore does lasting harm: the zero volume is in the store and the next start reads it
    // too.
    EXPECT_FLOAT_EQ(store.GetFloat("Sound", -1.0f), 0.0f);
}

TEST_F(SaveRecordsTest, MusicVolumeMarkerAddedToAnOlderStore) {
    // A store from before the music volume had its own key: it follows the effect volume once.
    Game().Start_Up_Data_Load();
    // Set away from the default of 0.5, so that 0.3 for the music can only have been copied from
    // the effect volume.
    store.SetFloat("Sound", 0.3f);
    // Both the marker and the value go, as in a store that never had them. The marker is back at
    // the end, so a later load takes the stored music volume and does not copy again.
    store.DeleteKey("Option_Sound_BGM_Check");
    store.DeleteKey("Option_Sound_BGM");
    Restart();
    Game().Option_Data_Load();
    EXPECT_FLOAT_EQ(Game().Option_Sound_BGM, 0.3f);
    EXPECT_FLOAT_EQ(store.GetFloat("Option_Sound_BGM"), 0.3f);
    EXPECT_EQ(store.GetInt("Option_Sound_BGM_Check"), 1);
}

TEST_F(SaveRecordsTest, StoredOptionsOutOfRangeAreClampedAtLoad) {
    Game().Start_Up_Data_Load();
    // Volumes and control values are limited to 0 to 1: 7 and 1e30 become 1, while -0.5 and -3
    // become 0.
    store.SetFloat("Sound", 7.0f);
    store.SetFloat("Option_Sound_BGM", -0.5f);
    store.SetFloat("Control", 1e30f);
    store.SetFloat("Zoom_Control", -3.0f);
    store.SetInt("Language", 99);
    Restart();
    Game().Option_Data_Load();
    EXPECT_EQ(Game().Option_Sound, 1.0f);
    EXPECT_EQ(Game().Option_Sound_BGM, 0.0f);
    EXPECT_EQ(Game().Option_Control, 1.0f);
    EXPECT_EQ(Game().Option_Zoom_Control, 0.0f);
    // A language outside the list is not moved to the nearest index; it is replaced by the index
    // of the device language.
    EXPECT_EQ(Game().Option_Language, Game().Get_Language_Index());

    // The same rule at the lower end, together with an in-range control value of 0.25 that must
    // pass through unchanged.
    store.SetInt("Language", -1);
    store.SetFloat("Control", 0.25f);
    Restart();
    Game().Option_Data_Load();
    EXPECT_EQ(Game().Option_Language, Game().Get_Language_Index());
    EXPECT_EQ(Game().Option_Control, 0.25f);
}

TEST_F(SaveRecordsTest, WeaponAddedToTheTableAfterASaveStartsLocked) {
    Game().Start_Up_Data_Load();
    // Weapon 12000 gets a state of its own, so the check at the end can tell a card read back from
    // one newly made from the table.
    INVENTORY_Script::W.find(12000)->Lock_State = 2;
    INVENTORY_Script::W.find(12000)->Level = 4;
    Game().Weapon_Data_Save();

    // A later version of the game ships one more weapon.
    ALLDATA::WEAPON_DATA_CLASS added = ALLDATA::WEAPON_DATA.at(12000);
    // Only the key, the bullet total and the list order differ from the copied row, and the new
    // card must take the last two from here.
    added.Weapon_Index = 19005;
    added.Totoal_Bullet = 321;
    added.List_Order = 40;
    ALLDATA::WEAPON_DATA.emplace(19005, added);

    // Clears the cards but not the rule tables, so the row added above is still there for the
    // load.
    Restart();
    Game().Weapon_Data_Load();
    const auto* card = INVENTORY_Script::W.find(19005);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Index, 19005);
    EXPECT_EQ(card->Lock_State, 0);
    EXPECT_EQ(card->Level, 1);
    EXPECT_EQ(card->Totoal_Bullet, 321);
    EXPECT_EQ(card->List_Order, 40);
    // Its group is not stored until the next weapon save; the others read back.
    EXPECT_FALSE(store.HasKey("Index19005"));
    EXPECT_EQ(INVENTORY_Script::W.find(12000)->Level, 4);
    EXPECT_EQ(INVENTORY_Script::W.find(13000)->Lock_State, 2);
    // The new card comes last, after every card of the rows before it.
    EXPECT_EQ((--INVENTORY_Script::W.end())->first, 19005);
}

// The save maps take the tables' row order, not key or hash order: the backup blob relies on it.
TEST_F(SaveRecordsTest, SaveMapsFollowTableRowOrder) {
    ALLDATA::Clear();
    INVENTORY_Script::Clear();
    // The loader expects encrypted text, so the hand-written JSON is encrypted first. The result
    // is an optional and is dereferenced directly, which relies on the encryption succeeding.
    auto encrypted = [](std::string_view json) { return *EncryptionScript::get_StringEncrypt(json); };
    const std::string weapon = "\"W\",\"RIFLE\",\"MAGAZINE\",1,1,10,1,90,30,60,50,40,40,1,1,1,";
    const std::string tail = ",0,0,0,0,0,0,0";
    // The keys are out of numeric order on purpose: a map sorted by key would give 10000, 13000,
    // 15000 and fail the check at the end.
    const std::string weapons = "[[15000," + weapon + "2" + tail + "],[10000," + weapon + "0" + tail +
                                "],[13000," + weapon + "1" + tail + "]]";
    // The second column is the mission type. Row 110007 has type 2 and goes to the repeat quests,
    // so it must be absent from the daily list without disturbing the order of the rest.
    const std::string missions = "[[100003,1,5,1,10],[100001,1,5,1,10],[110007,2,5,1,10],[100002,1,5,1,10]]";
    const std::string package = "[[3,10,100],[1,20,100],[2,30,100]]";
    // Replaces the resource files for this test. The reader refers to local strings, so it must be
    // removed before they go out of scope.
    ALLDATA::SetResourceReader([&](std::string_view path) -> std::optional<std::string> {
        if (path == "110_DataFile/encry_Weapon") {
            return encrypted(weapons);
        }
        if (path == "110_DataFile/encry_mission") {
            return encrypted(missions);
        }
        // The prefix matches each level package, so all of them get the steps 3, 1, 2.
        if (path.starts_with("110_DataFile/encry_package")) {
            return encrypted(package);
        }
        return std::nullopt;
    });
    {
        // The other tables are reported as missing here, and what the load logs about that is kept
        // out of the test output.
        engine::LogCapture quiet;
        ALLDATA::Load_All();
    }
    // Takes the reader out as soon as the tables are loaded; left in place it would refer to
    // strings that no longer exist once the test ends.
    ALLDATA::SetResourceReader({});
    Game().Start_Up_Data_Load();

    std::vector<int> cards, daily, steps;
    for (const auto& [key, card] : INVENTORY_Script::W) {
        cards.push_back(key);
    }
    for (const auto& [key, quest] : Game().Quest_Daily_Class) {
        daily.push_back(key);
    }
    for (const auto& [key, step] : Game().LevelUp_Package_3_Class) {
        steps.push_back(key);
    }
    EXPECT_EQ(cards, (std::vector<int>{15000, 10000, 13000}));
    EXPECT_EQ(daily, (std::vector<int>{100003, 100001, 100002}));
    EXPECT_EQ(steps, (std::vector<int>{3, 1, 2}));
}

TEST_F(SaveRecordsTest, DailyQuestsResetByDayOfMonthOnly) {
    struct Case {
        const char* what;
        int year, month, day;
        bool keeps;
    };
    // Saved on 2026-03-05 with progress 3 on the first daily quest.
    const Case cases[] = {
        {"same day", 2026, 3, 5, true},
        {"the 5th of the next month", 2026, 4, 5, true},
        {"the 5th of the next year", 2027, 3, 5, true},
        {"the next day", 2026, 3, 6, false},
        {"the day before, a month later", 2026, 4, 4, false},
    };
    // Only the day number is compared with the stored 5. April 5th and the 5th of the next year
    // therefore count as the same day, and April 4th resets although its number is lower, so the
    // test is for a different day and not for a later one.
    for (const Case& c : cases) {
        store.DeleteAll();
        SetDay(2026, 3, 5);
        Restart();
        Game().Start_Up_Data_Load();
        ASSERT_FALSE(Game().Quest_Daily_Class.empty());
        // The key is copied: Restart() below replaces the game manager and its maps.
        auto& first = *Game().Quest_Daily_Class.begin();
        const int questKey = first.first;
        first.second.Count = 3;
        first.second.Get_Check = 1;
        // Stores progress 3 and the claimed flag while the clock still shows the 5th.
        Game().Mission_Daily_Data_Save();

        SetDay(c.year, c.month, c.day);
        Restart();
        Game().Mission_Daily_Data_Load();
        const auto& reloaded = Game().Quest_Daily_Class.begin()->second;
        EXPECT_EQ(reloaded.Count, c.keeps ? 3 : 0) << c.what;
        EXPECT_EQ(reloaded.Get_Check, c.keeps ? 1 : 0) << c.what;
        // Today's day is in the store after the load whether the progress was kept or reset.
        EXPECT_EQ(store.GetInt("Mission_Daily_Date"), c.day) << c.what;
        // After a reset the zero must be in the store too, or the old progress would return at the
        // next start on the same day.
        EXPECT_EQ(store.GetInt("Mission_Daily_" + std::to_string(questKey)), c.keeps ? 3 : 0) << c.what;
    }
}

TEST_F(SaveRecordsTest, AttendanceCountsANewDayOfTheMonth) {
    Game().Attend_Data_Load();
    // True means that today has not been attended yet. The load only reports this and leaves the
    // count at 0; the test raises it by hand below.
    EXPECT_TRUE(Game().Attend_Data_Check);
    EXPECT_EQ(Game().Attend_Date_Count, 0);
    EXPECT_EQ(store.GetInt("Now_Date_Day"), 5);

    Game().Attend_Date_Count = 1;
    Game().Attend_Data_Save();
    Restart();
    Game().Attend_Data_Load();
    // Same day as the save, so nothing new is offered and the saved count comes back.
    EXPECT_FALSE(Game().Attend_Data_Check);
    EXPECT_EQ(Game().Attend_Date_Count, 1);

    SetDay(2026, 3, 6);
    Restart();
    Game().Attend_Data_Load();
    // The day changed from 5 to 6, so the check is true again, while the count stays at 1 until
    // something raises it.
    EXPECT_TRUE(Game().Attend_Data_Check);
    EXPECT_EQ(Game().Attend_Date_Count, 1);
}

TEST_F(SaveRecordsTest, AreaRecords) {
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 0);
    EXPECT_FALSE(Game().Area_ALL_Data_Load(1));
    // -100 stands for an area that was never made. It differs from -1, a closed stage in an area
    // that exists, and from 0, an open stage without a result.
    EXPECT_EQ(Game().Area_Data_Load(1, 1), -100);

    for (int area = 1; area <= 3; ++area) {
        Game().Area_Data_Make(area);
    }
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 3);
    EXPECT_EQ(Game().Area_Data_Load(4, 1), -100);
    EXPECT_EQ(Game().Area_Data_Load(2, 1), 0);
    EXPECT_EQ(Game().Area_Data_Load(2, 2), -1);

    // Making an opened area again keeps its results.
    Game().Area_Data_Save(2, 1, 5);
    Game().Area_Data_Make(2);
    EXPECT_EQ(Game().Area_Data_Load(2, 1), 5);

    std::array<int, 20> results{};
    results.fill(4);
    Game().Area_ALL_Data_Save(3, results);
    // The load returns an optional, empty for an area that was not made as checked above. Here it
    // must hold all 20 results.
    EXPECT_EQ(Game().Area_ALL_Data_Load(3), results);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(SaveRecordsTest, CheatAreasOpenOnlyInDevelopmentBuilds) {
    // Set while the manager is still in its release state, so the cheat index must have no effect
    // and only area 1 opens.
    Game().Cheat_Open_Area_Index = 2;
    Game().Area_Data_Make(1);
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 1);

    // Area 1 is already stored by the first half, and making an opened area keeps its results, so
    // the store has to be emptied first.
    store.DeleteAll();
    Game().Serive_ON = false;
    Game().Area_Data_Make(1);
    EXPECT_EQ(Game().Area_Data_MAX_Check(), 2);
    for (int stage = 1; stage <= 20; ++stage) {
        const int result = Game().Area_Data_Load(1, stage);
        // Each stage of the area before the last cheat area gets some result from 1 to 5. The test
        // checks only the range, not a fixed value.
        EXPECT_GE(result, 1);
        EXPECT_LE(result, 5);
    }
    // The last cheat area has its final stage open at 0, where a normally made area would have -1.
    EXPECT_EQ(Game().Area_Data_Load(2, 20), 0);
}

TEST_F(SaveRecordsTest, PackageClaimsAndStarterFlagReadBack) {
    Game().Start_Up_Data_Load();
    ASSERT_FALSE(Game().LevelUp_Package_1_Class.empty());
    const int step = Game().LevelUp_Package_1_Class.begin()->first;
    Game().LevelUp_Package_1_Class.begin()->second.Get_Check = 1;
    // Claimed steps and bought packages are written by two separate calls, so each change needs
    // its own save.
    Game().LevelUp_Package_Data_Save();
    Game().LevelUp_Package_2_Buy_Check = 1;
    Game().LevelUp_Package_Buy_Data_Save();
    // The starter flag reads 0 until it is saved and 100 afterwards, also after a restart.
    EXPECT_EQ(Game().First_InApp_Check_Load(), 0);
    Game().First_InApp_Check_Save();

    Restart();
    Game().Start_Up_Data_Load();
    EXPECT_EQ(Game().LevelUp_Package_1_Class.find(step)->Get_Check, 1);
    EXPECT_EQ(Game().LevelUp_Package_2_Buy_Check, 1);
    EXPECT_EQ(Game().First_InApp_Check_Load(), 100);
    EXPECT_EQ(store.GetInt("LevelUp_Package_1_Get_Check_" + std::to_string(step)), 1);
}

TEST_F(SaveRecordsTest, DamagedLongReadsAsZeroWithOneErrorLine) {
    Game().Start_Up_Data_Load();
    // Starts with valid digits, so a reader that stopped at the first bad character would give 12.
    // The whole value must be refused and read as 0.
    store.SetString("Last_Backup_Date", "12x4");
    store.SetString("Weapon_Trial_Wait_Time", "-8585000000000000000");
    Restart();
    engine::LogCapture log;
    Game().Player_Data_Load();
    EXPECT_EQ(Game().Last_Backup_Date, 0);
    // The damaged value affects its own field only; the other long in the same load still reads
    // back in full.
    EXPECT_EQ(Game().Weapon_Trial_Wait_Time, -8585000000000000000);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Last_Backup_Date"));
}

}  // namespace
