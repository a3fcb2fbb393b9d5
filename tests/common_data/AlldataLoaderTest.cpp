// Loading the rule tables: column order, conversions, row order, failure lines and load order.
#include "common/ALLDATA_Cells.h"
#include "engine/core/Log.h"

#include "AlldataFixture.h"
#include "support/BuildPaths.h"

#include <optional>

namespace {

using platform::JsonValue;

// A weapon row whose every cell tells its own column: ints are the column number, floats the
// column number plus a quarter, strings "c<column>".
std::string WeaponRow(int key) {
    // Cell 0 is the key, and the loop adds columns 1 to 24, 25 cells in all. For key 10000 the row
    // starts [10000, "c1", "c2", "c3", 4.25 and ends with 23, 24].
    std::string row = "[" + std::to_string(key);
    for (int column = 1; column <= 24; ++column) {
        const bool text = column <= 3;
        // These ranges mirror the column types the loader expects: text in 1 to 3, floats in 4 to
        // 7 and 10 to 16, integers in the rest. A column added to the table has to be placed here
        // as well.
        const bool real = (column >= 4 && column <= 7) || (column >= 10 && column <= 16);
        row += ", ";
        // Since no two columns hold the same value, swapped columns show up in the checks. The
        // quarter is exact in a float and would be lost if the cell went through an integer.
        row += text   ? "\"c" + std::to_string(column) + "\""
               : real ? std::to_string(column) + ".25"
                      : std::to_string(column);
    }
    return row + "]";
}

using AlldataLoaderTest = AlldataFixture;

TEST_F(AlldataLoaderTest, WeaponColumnsLandInTheirFields) {
    WriteTable("Weapon", "[" + WeaponRow(10000) + "]");
    ALLDATA::Weapon_Data_Init();
    ASSERT_EQ(ALLDATA::WEAPON_DATA.size(), 1u);
    const auto& w = ALLDATA::WEAPON_DATA.at(10000);
    // The key cell serves twice, as the map key and as a field of the entry.
    EXPECT_EQ(w.Weapon_Index, 10000);
    EXPECT_EQ(w.Weapon_Name, "c1");
    EXPECT_EQ(w.Weapon_Type, "c2");
    EXPECT_EQ(w.Weapon_Reload_Kind, "c3");
    EXPECT_FLOAT_EQ(w.Speed_Fire, 4.25f);
    EXPECT_FLOAT_EQ(w.Speed_Reload, 5.25f);
    EXPECT_FLOAT_EQ(w.Atk, 6.25f);
    EXPECT_FLOAT_EQ(w.Critical, 7.25f);
    EXPECT_EQ(w.Totoal_Bullet, 8);
    EXPECT_EQ(w.Magazine_MAX, 9);
    EXPECT_FLOAT_EQ(w.Normal_Play_FOV, 10.25f);
    EXPECT_FLOAT_EQ(w.Normal_Weapon_FOV, 11.25f);
    EXPECT_FLOAT_EQ(w.ZoomIn_Play_FOV, 12.25f);
    EXPECT_FLOAT_EQ(w.ZoomIn_Weapon_FOV, 13.25f);
    EXPECT_FLOAT_EQ(w.Aim_Distance_Start, 14.25f);
    EXPECT_FLOAT_EQ(w.Aim_Distance_Plus, 15.25f);
    EXPECT_FLOAT_EQ(w.Aim_Distance_Minus, 16.25f);
    EXPECT_EQ(w.List_Order, 17);
    EXPECT_EQ(w.Unlock_Gold_Price, 18);
    EXPECT_EQ(w.Unlock_Coin_Price, 19);
    EXPECT_EQ(w.Upgrade_Coin_Price, 20);
    EXPECT_EQ(w.Unlock_Mission_Index, 21);
    EXPECT_EQ(w.Bullet_Coin, 22);
    EXPECT_EQ(w.Fake_Fire_Speed, 23);
    EXPECT_EQ(w.Fake_Reload_Speed, 24);
}

TEST_F(AlldataLoaderTest, HoldPositionsFollowRowOrderNotKeys) {
    for (const bool reversed : {false, true}) {
        // SetUp clears the tables only once per test, so the second pass has to drop the rows of
        // the first itself.
        ALLDATA::Clear();
        const std::string a = WeaponRow(10000), b = WeaponRow(13000);
        WriteTable("Weapon", reversed ? "[" + b + "," + a + "]" : "[" + a + "," + b + "]");
        ALLDATA::Weapon_Data_Init();
        ASSERT_EQ(ALLDATA::WEAPON_DATA.size(), 2u);
        // "First" means first in the file: key 10000 on the first pass, key 13000 on the second.
        const auto& first = ALLDATA::WEAPON_DATA.at(reversed ? 13000 : 10000);
        const auto& second = ALLDATA::WEAPON_DATA.at(reversed ? 10000 : 13000);
        EXPECT_FLOAT_EQ(first.Normal_Position.y, -0.23f);
        EXPECT_FLOAT_EQ(first.ZoomIn_Position.y, -0.18f);
        // On the reversed pass key 10000 is the second row and must get the second position. A
        // loader that handed out positions by ascending key would give it the first one and fail
        // here.
        EXPECT_FLOAT_EQ(second.Normal_Position.x, 0.14f);
        EXPECT_FLOAT_EQ(second.ZoomIn_Position.y, -0.21f);
    }
}

TEST_F(AlldataLoaderTest, WeaponRowsPastThePositionTableLoadAtTheOriginWithALine) {
    std::string rows = "[";
    // Keys 20000 to 20021 make 22 rows, one more than there are positions. If the position table
    // grows, this count and the row numbers below have to grow with it.
    for (int i = 0; i < 22; ++i) {
        rows += (i ? "," : "") + WeaponRow(20000 + i);
    }
    WriteTable("Weapon", rows + "]");
    engine::LogCapture log;
    ALLDATA::Weapon_Data_Init();
    // A row without a position is still loaded; only its position stays at zero.
    EXPECT_EQ(ALLDATA::WEAPON_DATA.size(), 22u);
    // Rows are counted from 0 in the message, so row 21 is the 22nd, with key 20021.
    EXPECT_TRUE(log.Contains("110_DataFile/encry_Weapon row 21: has no hold position"));
    // Key 20020 is row 20, the last that gets a position from the table, which pins the boundary
    // from both sides.
    EXPECT_FLOAT_EQ(ALLDATA::WEAPON_DATA.at(20020).Normal_Position.x, 0.1f);
    EXPECT_FLOAT_EQ(ALLDATA::WEAPON_DATA.at(20021).Normal_Position.x, 0.0f);
}

TEST_F(AlldataLoaderTest, StageRespawnAddsOneToFirstRatioAndReadsWaveSlots) {
    // The cells are key, map, first ratio and five wave slots. The ratio 29 becomes 30, and the 0
    // of the second row becomes 1, so a zero is raised too.
    WriteTable("stage_respawn", "[[1, 3, 29, 11, 12, 13, 14, 15], [2, 4, 0, 1, 1, 1, 1, 1]]");
    ALLDATA::Respawn_Data_Init();
    const auto& stage = ALLDATA::RESPAWN_DATA.at(1);
    EXPECT_EQ(stage.Map_Index, 3);
    EXPECT_EQ(stage.First_Ratio, 30);
    // Cells 3 to 7 fill the array in order, slot 0 from cell 3.
    EXPECT_EQ(stage.Wave_Respawn_Type, (std::array<int, 5>{11, 12, 13, 14, 15}));
    EXPECT_EQ(ALLDATA::RESPAWN_DATA.at(2).First_Ratio, 1);
}

TEST_F(AlldataLoaderTest, ExtraCellsAreIgnoredAndCellsConvert) {
    // The last cell the loader uses is number 11. The three after it, a string, an array and an
    // object, would not convert to a number, so the row loads only because they are never read.
    WriteTable("zombie",
               R"([[30000, 0, 1, 2, 2.5, "150", 3.5, 3.5, null, 9, 10, 11, "extra", [1], {"a": 1}]])");
    ALLDATA::Zombie_Data_Init();
    ASSERT_EQ(ALLDATA::ZOMBIE_DATA.size(), 1u);
    const auto& z = ALLDATA::ZOMBIE_DATA.at(30000);
    EXPECT_EQ(z.Atk_Distance, 2);  // 2.5 halves to even
    EXPECT_FLOAT_EQ(z.HP, 150.0f);
    EXPECT_FLOAT_EQ(z.Power, 3.5f);
    // Power and Speed both get a cell of 3.5: the float field keeps it, while the integer field
    // rounds it.
    EXPECT_EQ(z.Speed, 4);  // 3.5 halves to even
    // The null cell counts as zero and does not make the row fail.
    EXPECT_EQ(z.Atk_Delay, 0);
    EXPECT_EQ(z.Animator_Atk_Index, 11);
}

TEST(AlldataCellsTest, ConvertsCellsAsTheDataModelSays) {
    // The cell is JSON text, and an empty optional means that the conversion must refuse it, which
    // is different from giving 0 or an empty string.
    struct Case {
        const char* cell;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<std::string> asString;
    };
    // The edges to keep: null gives zero, but an empty string is no number. Strings may carry
    // spaces or a plus sign around a decimal number, yet hex and "nan" are refused. Rounding comes
    // before the range check, so -2147483648.4 still fits an int, while 2147483648 fits only a
    // float and 1e300 neither. Booleans, arrays and objects convert to nothing, not even to text.
    const Case cases[] = {
        {"7", 7, 7.0f, "7"},
        {"2.5", 2, 2.5f, "2.5"},
        {"3.5", 4, 3.5f, "3.5"},
        {"-2.5", -2, -2.5f, "-2.5"},
        {"-3.5", -4, -3.5f, "-3.5"},
        {"2.4999", 2, 2.4999f, "2.4999"},
        {"3.0", 3, 3.0f, "3"},
        {"1e3", 1000, 1000.0f, "1000"},
        {"null", 0, 0.0f, ""},
        {"\"42\"", 42, 42.0f, "42"},
        {"\" 12 \"", 12, 12.0f, " 12 "},
        {"\"+5\"", 5, 5.0f, "+5"},
        {"\"2.5\"", 2, 2.5f, "2.5"},
        {"\"1e2\"", 100, 100.0f, "1e2"},
        {"\"\"", std::nullopt, std::nullopt, ""},
        {"\"fast\"", std::nullopt, std::nullopt, "fast"},
        {"\"0x10\"", std::nullopt, std::nullopt, "0x10"},
        {"\"nan\"", std::nullopt, std::nullopt, "nan"},
        {"2147483647", 2147483647, 2147483647.0f, "2147483647"},
        {"2147483648", std::nullopt, 2147483648.0f, "2147483648"},
        {"-2147483648.4", -2147483648, -2147483648.0f, "-2147483648.4"},
        {"1e300", std::nullopt, std::nullopt, "1e+300"},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt},
        {"{}", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto cell = JsonValue::Parse(c.cell);
        ASSERT_TRUE(cell) << c.cell;
        // Comparing optionals checks presence and value together, so a 0 in place of a refusal
        // fails.
        EXPECT_EQ(ALLDATA_Cells::ToInt(*cell), c.asInt) << c.cell;
        EXPECT_EQ(ALLDATA_Cells::ToFloat(*cell), c.asFloat) << c.cell;
        EXPECT_EQ(ALLDATA_Cells::ToString(*cell), c.asString) << c.cell;
    }
}

// The tables have different types, so each case reaches its own through plain functions. The size
// is a function too, because it has to be read after the load and not when the list of cases is
// built.
struct EmptyTableCase {
    const char* name;
    void (*init)();
    std::size_t (*size)();
    const char* message;
};

TEST_F(AlldataLoaderTest, AnEmptyRowListLogsTheTablesLineAndLeavesItEmpty) {
    const EmptyTableCase cases[] = {
        {"Weapon", ALLDATA::Weapon_Data_Init, [] { return ALLDATA::WEAPON_DATA.size(); },
         "무기 데이터 로드 실패"},
        {"gear", ALLDATA::Gear_Data_Init, [] { return ALLDATA::GEAR_DATA.size(); }, "기어 데이터 로드 실패"},
        {"zombie", ALLDATA::Zombie_Data_Init, [] { return ALLDATA::ZOMBIE_DATA.size(); },
         "좀비 데이터 로드 실패"},
        {"type_respawn", ALLDATA::Respawn_Type_Data_Init, [] { return ALLDATA::RESPAWN_TYPE_DATA.size(); },
         "리스폰 타입 데이터 로드 실패"},
        {"stage_respawn", ALLDATA::Respawn_Data_Init, [] { return ALLDATA::RESPAWN_DATA.size(); },
         "리스폰 데이터 로드 실패"},
        {"type_zombie", ALLDATA::Make_Zombie_Type_Data_Init,
         [] { return ALLDATA::MAKE_ZOMBIE_TYPE_DATA.size(); }, "등장 좀비 타입 데이터 로드 실패"},
        {"stage_zombie", ALLDATA::Make_Zombie_Data_Init, [] { return ALLDATA::MAKE_ZOMBIE_DATA.size(); },
         "등장 좀비 데이터 로드 실패"},
        {"mission", ALLDATA::Make_Quest_Data_Init, [] { return ALLDATA::MAKE_QUEST_DATA.size(); },
         "미션 데이터 로드 실패"},
        {"shop", ALLDATA::Shop_Data_Init, [] { return ALLDATA::SHOP_DATA.size(); }, "상점 데이터 로드 실패"},
        {"package1", ALLDATA::LevelUp_Package_Data_Init,
         [] { return ALLDATA::LEVELUP_PACKAGE_DATA_1.size(); }, "레벨업 패키지 데이터 로드 실패 = 1"},
    };
    for (const auto& c : cases) {
        // An empty list is valid JSON and is properly encrypted, so the load gets past decrypting
        // and parsing and fails for want of rows.
        WriteTable(c.name, "[]");
        // A new capture on each pass keeps the lines of one table apart from those of the next.
        engine::LogCapture log;
        c.init();
        // The whole log is compared, so a second line would fail. For the packages this also shows
        // that loading ends at number 1, with no lines for 2 and 3.
        EXPECT_EQ(log.Text(), std::string("[E] ") + c.message + "\n") << c.name;
        EXPECT_EQ(c.size(), 0u) << c.name;
    }
}

TEST_F(AlldataLoaderTest, AMissingPackageStopsTheLaterOnes) {
    WriteTable("package1", "[[1, 5, 100], [2, 10, 200]]");
    // Package 3 is present and valid. It stays empty below only because the missing package 2 ends
    // the loading before it.
    WriteTable("package3", "[[1, 5, 100]]");
    engine::LogCapture log;
    ALLDATA::LevelUp_Package_Data_Init();
    EXPECT_EQ(log.Text(), "[E] 레벨업 패키지 데이터 로드 실패 = 2\n");
    // What was loaded before the failure is kept, not rolled back.
    EXPECT_EQ(ALLDATA::LEVELUP_PACKAGE_DATA_1.size(), 2u);
    EXPECT_EQ(ALLDATA::LEVELUP_PACKAGE_DATA_1.at(2).Package_Value, 200);
    EXPECT_TRUE(ALLDATA::LEVELUP_PACKAGE_DATA_2.empty());
    EXPECT_TRUE(ALLDATA::LEVELUP_PACKAGE_DATA_3.empty());
}

TEST_F(AlldataLoaderTest, AMissingLanguageStopsTextLoadingSilently) {
    for (int i = 0; i < ALLDATA::Language_Count; ++i) {
        if (i != 5) {
            // Language files are plain JSON with named fields, unlike the encrypted tables with
            // their rows of cells. The extra "Note" must be ignored, and the placeholder {0} must
            // come through unreplaced.
            WriteLanguage(ALLDATA::Language_Kind[i], R"([{"IDX": 1, "Text": "one )" + std::to_string(i) +
                                                         R"("}, {"IDX": 2, "Text": "{0} gold", "Note": 1}])");
        }
    }
    engine::LogCapture log;
    ALLDATA::Make_Text_Data_Init();
    // Unlike a missing table, a missing language leaves no trace in the log, so only the state of
    // TEXT_DATA tells.
    EXPECT_EQ(log.Text(), "");
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ALLDATA::TEXT_DATA[i]) << i;
        EXPECT_EQ(ALLDATA::TEXT_DATA[i]->at(1).Text_Data, "one " + std::to_string(i));
        EXPECT_EQ(ALLDATA::TEXT_DATA[i]->at(2).Text_Data, "{0} gold");
    }
    // The language that failed has an entry, but an empty one. Those after it have no entry at
    // all, although their files exist, because loading stopped here.
    ASSERT_TRUE(ALLDATA::TEXT_DATA[5]);
    EXPECT_TRUE(ALLDATA::TEXT_DATA[5]->empty());
    for (int i = 6; i < ALLDATA::Language_Count; ++i) {
        EXPECT_FALSE(ALLDATA::TEXT_DATA[i]) << i;
    }
}

TEST_F(AlldataLoaderTest, LoadAllRunsTheTablesInOrderAndGoesOnPastFailures) {
    // The only table on disk. Every other one must log its line, and the order of those lines
    // shows the order of loading.
    WriteTable("zombie", "[[30000, 0, 1, 2, 100, 10, 3, 150, 0, 0, 0, 0]]");
    engine::LogCapture log;
    ALLDATA::Load_All();
    EXPECT_EQ(log.Text(),
              "[E] 무기 데이터 로드 실패\n"
              "[E] 기어 데이터 로드 실패\n"
              "[E] 리스폰 타입 데이터 로드 실패\n"
              "[E] 리스폰 데이터 로드 실패\n"
              "[E] 등장 좀비 타입 데이터 로드 실패\n"
              "[E] 등장 좀비 데이터 로드 실패\n"
              "[E] 미션 데이터 로드 실패\n"
              "[E] 상점 데이터 로드 실패\n"
              "[E] 레벨업 패키지 데이터 로드 실패 = 1\n");
    EXPECT_EQ(ALLDATA::ZOMBIE_DATA.size(), 1u);
    ASSERT_TRUE(ALLDATA::TEXT_DATA[0]);
    // With no language files at all, loading stops at the first language: an empty entry 0, no
    // entry 1, and no line in the log above.
    EXPECT_TRUE(ALLDATA::TEXT_DATA[0]->empty());
    EXPECT_FALSE(ALLDATA::TEXT_DATA[1]);
}

TEST_F(AlldataLoaderTest, ThePackedGameDataLoadsWithoutAnError) {
    // Replaces the temporary root from SetUp with the real assets; TearDown sets the root back.
    ALLDATA::SetAssetRoot(testsupport::AssetsDir());
    engine::LogCapture log;
    ALLDATA::Load_All();
    EXPECT_EQ(log.Errors(), 0) << log.Text();
    // The weapon rows and the hold positions must match in number, so a weapon added to the data
    // needs a position in the code as well.
    EXPECT_EQ(ALLDATA::WEAPON_DATA.size(), static_cast<std::size_t>(ALLDATA::Weapon_Position_Count));
    EXPECT_EQ(ALLDATA::GEAR_DATA.size(), 5u);
    for (const auto* table : {&ALLDATA::LEVELUP_PACKAGE_DATA_1, &ALLDATA::LEVELUP_PACKAGE_DATA_2,
                              &ALLDATA::LEVELUP_PACKAGE_DATA_3}) {
        EXPECT_FALSE(table->empty());
    }
    // Needed besides the error count, because a missing language is not logged.
    for (int i = 0; i < ALLDATA::Language_Count; ++i) {
        ASSERT_TRUE(ALLDATA::TEXT_DATA[i]) << ALLDATA::Language_Kind[i];
        EXPECT_FALSE(ALLDATA::TEXT_DATA[i]->empty()) << ALLDATA::Language_Kind[i];
    }
}

}  // namespace
