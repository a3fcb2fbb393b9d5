// hollowrush-tool's data commands: check-data on broken fixtures, pack into loadable assets, unpack.
#include "DataCheck.h"
#include "DataPack.h"
#include "TableSource.h"
#include "common/ALLDATA_Schema.h"
#include "engine/core/Log.h"

#include "AlldataFixture.h"

#include <functional>
#include <map>
#include <set>

namespace {

using platform::JsonValue;

// A small data set that satisfies every check: the game's weapon keys, the quest ranges, 160
// stages, four coin offers, two steps per package and two texts per language.
struct DataSet {
    // Keyed by table name, which is also the file name Write uses. Erasing an entry is how a case
    // makes a missing file.
    std::map<std::string, tool::TableSource> tables;
    // Keyed by language code. Each array holds objects with "IDX" and "Text" in ascending IDX
    // order, so the cases can address a text by its position.
    std::map<std::string, JsonValue::Array> languages;

    // Works in three steps that build on each other: the key list per table, then rows made from
    // the schema and those keys, then the texts that the weapon and quest keys call for.
    static DataSet Valid() {
        DataSet data;
        // Looked up below with operator[], so a schema table that is not listed here gets an empty
        // key list and therefore no rows, rather than an error.
        std::map<std::string, std::vector<int>> keys = {
            {"Weapon", {10000, 11000, 12000, 12100, 13000, 13100, 13200, 13300, 14000, 14100, 15000,
                        15100, 15200, 16000, 17000, 18000, 19000, 19001, 19002, 19003, 19004}},
            {"gear", {1, 2, 3, 4, 5}},
            {"zombie", {30000, 30001}},
            {"type_respawn", {1}},
            {"type_zombie", {1, 2}},
            {"shop", {51000, 51001, 51002, 51003}},
            {"package1", {1, 2}},
            {"package2", {1, 2}},
            {"package3", {1, 2}},
        };
        for (int stage = 1; stage <= 160; ++stage) {
            keys["stage_respawn"].push_back(stage);
            keys["stage_zombie"].push_back(stage);
        }
        // Both ends are included, which gives 7 + 22 + 25 = 54 quests. Naming std::pair on the
        // first element is enough to fix the type of the other two.
        for (auto [first, last] : {std::pair{100000, 100006}, {110000, 110021}, {120000, 120024}}) {
            for (int key = first; key <= last; ++key) {
                keys["mission"].push_back(key);
            }
        }
        // Headers come from the schema itself, so a column added there appears in the fixture
        // without an edit here. Cases that address cells by column number do depend on the
        // schema's order.
        for (const auto& schema : ALLDATA_Schema::Tables()) {
            tool::TableSource& source = data.tables[schema.Name];
            for (const auto& column : schema.Columns) {
                source.columns.push_back(column.Name);
            }
            // The key is cell 0 and is not passed through Cell, hence the inner loop starting at
            // 1.
            for (int key : keys[schema.Name]) {
                JsonValue::Array row{key};
                for (std::size_t i = 1; i < schema.Columns.size(); ++i) {
                    row.push_back(Cell(schema.Columns[i], key));
                }
                source.rows.emplace_back(std::move(row));
            }
        }
        // Texts 1 and 2, which the package steps need, and one for each weapon's unlock condition
        // and description and for each quest.
        std::set<int> texts = {1, 2};
        // Weapon 19004, for example, needs texts 19004 and 29004. With texts 1 and 2, two for each
        // of the 21 weapons and one for each of the 54 quests, a language holds 2 + 42 + 54 = 98
        // texts.
        for (int weapon : keys["Weapon"]) {
            texts.insert({weapon, weapon + 10000});
        }
        texts.insert(keys["mission"].begin(), keys["mission"].end());
        for (std::string_view code : ALLDATA::Language_Kind) {
            JsonValue::Array& file = data.languages[std::string(code)];
            // The std::set yields its numbers in ascending order without repeats, and the check
            // reports a file that breaks either rule.
            for (int text : texts) {
                file.push_back(JsonValue::Object{{"IDX", text}, {"Text", text == 2 ? "{0} coins" : "Gold"}});
            }
        }
        return data;
    }

    // Picks a value that passes the check for its column. The rules by name come first because
    // those cells must agree with other tables or with the row's key; the remaining columns need
    // only the right kind.
    static JsonValue Cell(const ALLDATA_Schema::Column& column, int key) {
        if (column.Name.starts_with("Zombie_Index_")) {
            // The last digit's parity chooses the zombie: Zombie_Index_1 gives 30001 and
            // Zombie_Index_2 gives 30000. Both keys exist in the zombie table, and the case that
            // spoils 30001 expects messages for the odd columns alone.
            return 30000 + static_cast<int>(column.Name.back() - '0') % 2;
        }
        if (column.Name == "Mission_Type") {
            return key / 10000 - 9;  // 100000 -> 1, 110000 -> 2, 120000 -> 3
        }
        switch (column.Kind) {
            case ALLDATA_Schema::Cell_Kind::Int:
                // 1 also serves for cells that refer to another table, since type_respawn and
                // type_zombie both have a key 1, and for Reward_Type, whose range is 1 to 6.
                return 1;
            case ALLDATA_Schema::Cell_Kind::Float:
                return 1.5;
            case ALLDATA_Schema::Cell_Kind::String:
                return "PISTOL";
        }
        return nullptr;
    }

    // Writes one file per map entry and removes nothing, so a test that wants a file gone erases
    // the entry first or deletes the file afterwards.
    void Write(const TempDir& dir) const {
        for (const auto& [name, source] : tables) {
            dir.Write("tables/" + name + ".json", tool::WriteTableSource(source));
        }
        for (const auto& [code, texts] : languages) {
            dir.Write("languages/" + code + "/TextData.json", JsonValue(texts).Write());
        }
    }

    // Gives a reference for editing in place. The row is a zero-based position, not a key:
    // Row("gear", 2) is the row with key 3. An unknown table or position throws from at(), and the
    // row must still be a JSON array.
    JsonValue::Array& Row(const std::string& table, std::size_t row) {
        return *tables.at(table).rows.at(row).AsArray();
    }
};

// The baseline for the broken fixtures: because the untouched set gives an empty list, whatever a
// case reports comes from its own change.
TEST(CheckDataTest, AValidDataSetHasNoProblems) {
    TempDir dir;
    DataSet::Valid().Write(dir);
    EXPECT_EQ(tool::CheckData(dir.Path()), std::vector<std::string>{});
}

// Compares whole lists, so the order of the messages and the absence of extra ones are tested too.
// A new check that fires on one of these fixtures needs its message added to that case.
TEST(CheckDataTest, EachBrokenFixtureReportsItsProblem) {
    struct Case {
        const char* what;
        // Changes the data set in memory, or writes a raw file into the directory for content that
        // a TableSource cannot express, such as cut-off JSON.
        std::function<void(DataSet&, TempDir&)> breakIt;
        std::vector<std::string> problems;
    };
    // Some breaks have knock-on messages. A short row's key no longer counts, so gear key 3 is
    // also reported missing, while a long row gives one message. Losing zombie 30001 hits five odd
    // columns in both type_zombie rows, ten messages in all. Moving offer 51002 to 51005 leaves
    // two gaps, 51002 and 51004, below the new highest key.
    const Case cases[] = {
        {"a missing table",
         [](DataSet& d, TempDir&) { d.tables.erase("gear"); },
         {"tables/gear.json: missing or unreadable"}},
        {"a table that is not JSON",
         [](DataSet&, TempDir& dir) { dir.Write("tables/shop.json", "{\"columns\": ["); },
         {"tables/shop.json: not valid JSON"}},
        {"a renamed column",
         [](DataSet& d, TempDir&) { d.tables.at("gear").columns[1] = "Gear_Grows"; },
         {"tables/gear.json: column 1 is \"Gear_Grows\", expected \"Gear_Grow\""}},
        {"a short row",
         [](DataSet& d, TempDir&) { d.Row("gear", 2).pop_back(); },
         {"tables/gear.json row 2: has 1 cells, expected 2", "tables/gear.json: gear slot key 3 is missing"}},
        {"a long row",
         [](DataSet& d, TempDir&) { d.Row("gear", 0).push_back(5); },
         {"tables/gear.json row 0: has 3 cells, expected 2"}},
        {"a word for a number",
         [](DataSet& d, TempDir&) { d.Row("zombie", 1)[5] = "lots"; },
         {"tables/zombie.json row 1: HP is not a number: \"lots\"",
          "tables/type_zombie.json key 1: Zombie_Index_1 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 1: Zombie_Index_3 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 1: Zombie_Index_5 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 1: Zombie_Index_7 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 1: Zombie_Index_9 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 2: Zombie_Index_1 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 2: Zombie_Index_3 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 2: Zombie_Index_5 = 30001 is not a zombie kind of tables/zombie.json",
          "tables/type_zombie.json key 2: Zombie_Index_7 = 30001 is not a zombie kind of tables/zombie.json",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message, wrapped at the column limit
          "tables/type_zombie.json key 2: Zombie_Index_9 = 30001 is not a zombie kind of "
          "tables/zombie.json"}},
        {"a repeated key",
         [](DataSet& d, TempDir&) { d.Row("shop", 3)[0] = 51001; },
         {"tables/shop.json row 3: key 51001 repeats row 1"}},
        {"a weapon too many",
         [](DataSet& d, TempDir&) {
             // The copy lands at position 21, after the 21 valid weapons, so it must be added
             // before the next line can address it.
             d.tables.at("Weapon").rows.push_back(d.Row("Weapon", 0));
             // A new key keeps the copy from being reported as a repeat of row 0. What remains is
             // the wrong count and the unknown weapon.
             d.Row("Weapon", 21)[0] = 17001;
         },
         {"tables/Weapon.json: has 22 weapons, expected 21 (one per hold position)",
          "tables/Weapon.json: weapon 17001 is not one of the game's weapons"}},
        {"a weapon replaced",
         [](DataSet& d, TempDir&) { d.Row("Weapon", 20)[0] = 19005; },
         {"tables/Weapon.json: weapon 19004 is missing",
          "tables/Weapon.json: weapon 19005 is not one of the game's weapons"}},
        {"a respawn type that does not exist",
         [](DataSet& d, TempDir&) { d.Row("stage_respawn", 4)[5] = 7; },
         {"tables/stage_respawn.json key 5: Wave_Respawn_Type_2 = 7 is not a respawn type of "
          "tables/type_respawn.json"}},
        {"a zombie type that does not exist",
         [](DataSet& d, TempDir&) { d.Row("stage_zombie", 159)[1] = 3; },
         {"tables/stage_zombie.json key 160: Wave_Zombie_Type_0 = 3 is not a zombie type of "
          "tables/type_zombie.json"}},
        {"a stage missing",
         [](DataSet& d, TempDir&) { d.tables.at("stage_zombie").rows.pop_back(); },
         {"tables/stage_zombie.json: stage 160 is missing"}},
        {"a quest missing and one of the wrong type",
         [](DataSet& d, TempDir&) {
             auto& rows = d.tables.at("mission").rows;
             // Positions 0 to 6 hold 100000 to 100006, so position 7 is the first repeat quest.
             // Rows 0 and 1, changed next, keep their places.
             rows.erase(rows.begin() + 7);  // 110000
             d.Row("mission", 0)[1] = 2;
             d.Row("mission", 1)[3] = 9;
         },
         {"tables/mission.json key 100000: Mission_Type is 2, a daily quest has 1",
          "tables/mission.json: repeat quest 110000 is missing",
          "tables/mission.json key 100001: Reward_Type 9 is not a reward (1 to 6)"}},
        {"a coin offer gap",
         [](DataSet& d, TempDir&) { d.Row("shop", 2)[0] = 51005; },
         {"tables/shop.json: coin offer 51002 is missing (offers run on from 51000)",
          "tables/shop.json: coin offer 51004 is missing (offers run on from 51000)"}},
        {"an empty package",
         [](DataSet& d, TempDir&) { d.tables.at("package2").rows.clear(); },
         {"tables/package2.json: has no rows"}},
        {"a text missing in one language",
         [](DataSet& d, TempDir&) { d.languages.at("fr").erase(d.languages.at("fr").begin() + 1); },
         {"languages/fr/TextData.json: text 2 is missing (package1 step 2)"}},
        {"a text missing from English only",
         [](DataSet& d, TempDir&) {
             // Adds a number that no table refers to, so the comparison between languages is the
             // one rule that can notice it missing. 500099 is above the highest quest text,
             // 120024, so the files stay in order.
             for (auto& [code, texts] : d.languages) {
                 texts.push_back(JsonValue::Object{{"IDX", 500099}, {"Text", "x"}});
             }
             // Takes away exactly the entry just added, as it is the last one.
             d.languages.at("en").pop_back();
         },
         {"languages/en/TextData.json: text 500099 is missing (languages/kr has it)"}},
        {"a weapon description missing from every language",
         [](DataSet& d, TempDir&) {
             // Removing the text everywhere leaves the languages in agreement with each other, so
             // the gap has to be found from the weapon's key: 19004 + 10000 = 29004.
             for (auto& [code, texts] : d.languages) {
                 std::erase_if(texts,
                               [](const JsonValue& t) { return *t.Find("IDX")->AsInteger() == 29004; });
             }
         },
         [] {
             // Called on the spot to build the expected list, one message per language in the
             // order of Language_Kind, so it follows that list when a language is added.
             std::vector<std::string> problems;
             for (std::string_view code : ALLDATA::Language_Kind) {
                 problems.push_back(
                     "languages/" + std::string(code) +
                     "/TextData.json: text 29004 is missing (the description of weapon 19004)");
             }
             return problems;
         }()},
        {"texts out of order and repeated",
         [](DataSet& d, TempDir&) {
             auto& de = d.languages.at("de");
             // The file now starts 2, 1, which makes row 1 the one out of order.
             std::swap(de[0], de[1]);
             // After the swap de[0] is text 2. The file had rows 0 to 97, so the copy is row 98,
             // and it is reported as a repeat although it is also lower than the text before it.
             de.push_back(de[0]);
         },
         {"languages/de/TextData.json row 1: text 1 is out of order (after 2)",
          "languages/de/TextData.json row 98: text 2 repeats"}},
        {"a language file missing",
         [](DataSet& d, TempDir&) { d.languages.erase("vi"); },
         {"languages/vi/TextData.json: missing or unreadable"}},
        {"a text entry without a number",
         [](DataSet& d, TempDir&) {
             // Entry 0 was text 1. Without a number it cannot count as any text, which is why
             // package1 step 1 is reported as well.
             d.languages.at("kr")[0] = JsonValue::Object{{"Text", "x"}};
         },
         {"languages/kr/TextData.json row 0: not an object with an integer \"IDX\" and a text \"Text\"",
          "languages/kr/TextData.json: text 1 is missing (package1 step 1)"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        DataSet data = DataSet::Valid();
        // Kept apart from dir because breakIt runs before the data set is written. A file put
        // straight into dir would be overwritten by the generated one of the same name.
        TempDir scratch;
        c.breakIt(data, scratch);
        data.Write(dir);
        // Files a case writes itself replace the generated ones.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path())) {
            // The iterator also visits the directories themselves, which have no content to copy.
            if (entry.is_regular_file()) {
                // The path below scratch, such as tables/shop.json, is what places the file over
                // its generated counterpart.
                const auto relative = std::filesystem::relative(entry.path(), scratch.Path());
                dir.Write(relative, scratch.Read(relative));
            }
        }
        EXPECT_EQ(tool::CheckData(dir.Path()), c.problems) << c.what;
    }
}

// Every numbered row of the catalogue's tables is a text each language must hold, English too.
TEST(CheckDataTest, EveryCatalogueNumberIsInEveryLanguage) {
    TempDir dir;
    DataSet::Valid().Write(dir);
    // Row 777 stands before the "## Catalogue" heading and must be ignored. Texts 1 and 2 exist in
    // the fixture, which leaves 3000 as the one number each language lacks.
    dir.Write("texts.md",
              "# Texts\n\n| IDX | Used by |\n|---|---|\n| 777 | before the catalogue: not counted |\n\n"
              "## Catalogue\n\n| IDX | Used by | English |\n|---|---|---|\n| 1 | a label | Gold |\n"
              "| 2 | a label | {0} coins |\n| 3000 | the HUD | PAUSE |\n");
    const auto problems = tool::CheckData(dir.Path(), dir.Path() / "texts.md");
    ASSERT_EQ(problems.size(), ALLDATA::Language_Count);
    EXPECT_EQ(problems.front(), "languages/en/TextData.json: text 3000 is missing (the catalogue lists it)");

    // A catalogue that was asked for but cannot be read is itself a problem, not a reason to skip
    // the check.
    EXPECT_EQ(tool::CheckData(dir.Path(), dir.Path() / "none.md"),
              std::vector<std::string>{(dir.Path() / "none.md").string() +
                                       ": the text catalogue is missing or unreadable"});
}

using PackTest = AlldataFixture;

TEST_F(PackTest, PackedDataLoadsIntoTheTablesAndUnpacksToTheSource) {
    TempDir data;
    DataSet set = DataSet::Valid();
    // These two cells get values unlike the fixture's usual 1 and 1.5, so the assertions after
    // loading cannot pass on default data.
    set.Row("stage_respawn", 0)[2] = 29;
    set.Row("gear", 1)[1] = 2.5;
    set.Write(data);
    std::vector<std::string> problems, missing;
    ASSERT_TRUE(tool::PackData(data.Path(), assets.Path(), problems, missing)) << problems.front();
    EXPECT_TRUE(missing.empty());

    // Must exist before Load_All runs, so that errors logged during loading are counted.
    engine::LogCapture log;
    ALLDATA::Load_All();
    EXPECT_EQ(log.Errors(), 0) << log.Text();
    EXPECT_EQ(ALLDATA::WEAPON_DATA.size(), 21u);
    EXPECT_EQ(ALLDATA::MAKE_QUEST_DATA.size(), 7u + 22u + 25u);
    // No cell in this row holds 30: column 2 was packed as 29 and the other whole numbers are 1.
    // The value is worked out during loading, not copied.
    EXPECT_EQ(ALLDATA::RESPAWN_DATA.at(1).First_Ratio, 30);
    EXPECT_FLOAT_EQ(ALLDATA::GEAR_DATA.at(2).Gear_Grow, 2.5f);
    EXPECT_EQ(ALLDATA::TEXT_DATA[14]->at(2).Text_Data, "{0} coins");

    // Unpacking gives back the source text exactly, so pack and unpack are inverse.
    for (const char* name : {"stage_respawn", "gear", "Weapon"}) {
        std::string error;
        auto rows = tool::UnpackTable(assets.Read(std::string("110_DataFile/encry_") + name), error);
        ASSERT_TRUE(rows) << error;
        // Unpacking yields rows without a header, so the column names are taken from the original
        // set before the text is compared.
        tool::TableSource back{set.tables.at(name).columns, *rows};
        EXPECT_EQ(tool::WriteTableSource(back), data.Read(std::string("tables/") + name + ".json")) << name;
    }
}

// Packing judges each file on its own: a refused one is reported and not written, while the others
// still go out.
TEST_F(PackTest, RefusesTablesTheGameCouldNotLoadAndWritesThemNot) {
    TempDir data;
    DataSet set = DataSet::Valid();
    set.tables.at("zombie").columns.pop_back();
    set.Row("gear", 3).pop_back();
    set.Write(data);
    // This and the removal below must follow set.Write, which would otherwise put valid files
    // back.
    data.Write("languages/it/TextData.json", "[{");
    std::filesystem::remove(data.Path() / "languages/vi/TextData.json");
    std::vector<std::string> problems, missing;
    EXPECT_FALSE(tool::PackData(data.Path(), assets.Path(), problems, missing));
    // An absent language file is listed apart from the problems, which hold files that exist but
    // cannot be used.
    EXPECT_EQ(missing, std::vector<std::string>{"languages/vi/TextData.json"});
    EXPECT_EQ(problems,
              (std::vector<std::string>{"tables/gear.json row 3: not a row of 2 cells",
                                        "tables/zombie.json: the columns do not match the zombie table",
                                        "languages/it/TextData.json: not a JSON list"}));
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "110_DataFile/encry_gear"));
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "111_LanguageFile/it/TextData.json"));
    // An intact table is written even though the call as a whole returned false, so a failed pack
    // can leave a partial set of assets behind.
    EXPECT_TRUE(std::filesystem::exists(assets.Path() / "110_DataFile/encry_shop"));
}

TEST(TableSourceTest, WritesOneAlignedRowPerLine) {
    // The Korean name shows that padding counts characters, not bytes. With quotes it is 4
    // characters against 7 for "M1911", so it gets 3 spaces of padding plus the usual one. Counted
    // in bytes it would be the longer of the two.
    tool::TableSource source{{"Index", "Name", "Grow"},
                             {JsonValue::Array{1, "M1911", 2.5}, JsonValue::Array{10, "무기", 12.25}}};
    EXPECT_EQ(tool::WriteTableSource(source),
              "{\n"
              "  \"columns\": [\"Index\", \"Name\", \"Grow\"],\n"
              "  \"rows\": [\n"
              "    [1,  \"M1911\", 2.5],\n"
              "    [10, \"무기\",    12.25]\n"
              "  ]\n"
              "}\n");
    std::vector<std::string> problems;
    auto back = tool::ParseTableSource(tool::WriteTableSource(source), "t", problems);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns, source.columns);
    EXPECT_EQ(back->rows, source.rows);
}

}  // namespace
