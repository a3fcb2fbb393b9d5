// Broken data files: each gives a line naming the file (and row) and never a crash.
#include "engine/core/Log.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"

#include "AlldataFixture.h"

namespace {

using AlldataMalformedTest = AlldataFixture;

// Base64 of text encrypted under another key: whole blocks, but the padding fails.
std::string ForeignCipherText() {
    // Key and IV are fixed, so the garbage after decryption, and with it the failing padding
    // check, is the same on every run.
    std::array<std::uint8_t, 32> key{};
    key.fill(0x42);
    std::array<std::uint8_t, 16> iv{};
    // These 10 bytes are padded to one block of 16. Base64 and length are therefore valid, and
    // decryption gets as far as the padding before it fails.
    const std::string plain = "[[1, 2.5]]";
    auto cipher = platform::Aes256Cbc::Encrypt(
        std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), key, iv);
    return platform::Base64::Encode(*cipher);
}

TEST_F(AlldataMalformedTest, RuleFiles) {
    struct Case {
        const char* what;
        std::string text;
        // True sends the text through WriteTable, so the fault lies in the JSON. False stores it
        // as it stands, so the fault lies in the cipher text.
        bool encrypt;
        const char* line;
        // The rows that survive; a file-level fault keeps none, a row-level one loses that row only.
        std::vector<int> keys;
        // Whether the table's general failure line follows as well. It goes with file-level faults
        // only: the boolean key loses the sole row and leaves the table empty, yet the line is not
        // expected.
        bool failureLine;
    };
    const std::string path = "110_DataFile/encry_gear";
    // The first text has 12 characters, a multiple of four, so it passes the length rule and the
    // bracket is what gets reported. "QUJD" with a line break has 5, so there the length is
    // reported first. In the row cases the good rows around the bad one show that loading goes on
    // after it.
    const Case cases[] = {
        {"not Base64", "[[1, 22.5]]]", false, ": cannot be decrypted (invalid Base64 character)", {}, true},
        {"Base64 with a bad length", "QUJD\n", false, ": cannot be decrypted (Base64 length", {}, true},
        {"bad padding", ForeignCipherText(), false, ": cannot be decrypted (bad padding", {}, true},
        {"not JSON", "[[1, 2.5]", true, ": not valid JSON", {}, true},
        {"an object", R"({"rows": [[1, 2.5]]})", true, ": not a list of rows", {}, true},
        {"a string", "\"[[1, 2.5]]\"", true, ": not a list of rows", {}, true},
        {"a short row",
         "[[1, 2.5], [2], [3, 1]]",
         true,
         " row 1: has 1 cells, the table reads 2",
         {1, 3},
         false},
        {"a row that is no list", "[[1, 2.5], 7]", true, " row 1: is not a list of cells: 7", {1}, false},
        {"a duplicate key",
         "[[1, 2.5], [1, 9], [2, 3]]",
         true,
         " row 1: repeats key 1; the first row with it is kept",
         {1, 2},
         false},
        {"a word for a number",
         R"([["1", "fast"], [2, 3]])",
         true,
         " row 0: column 1 (Gear_Grow) is not a number: \"fast\"",
         {2},
         false},
        {"a key out of range",
         "[[3000000000, 1], [2, 3]]",
         true,
         " row 0: column 0 (Index) is not an integer: 3000000000",
         {2},
         false},
        {"a boolean key", "[[true, 1]]", true, " row 0: column 0 (Index) is not an integer: true", {}, false},
    };
    for (const auto& c : cases) {
        // Rows left from the case before would show up among the surviving keys.
        ALLDATA::Clear();
        if (c.encrypt) {
            WriteTable("gear", c.text);
        } else {
            WriteRaw("gear", c.text);
        }
        engine::LogCapture log;
        ALLDATA::Gear_Data_Init();
        EXPECT_TRUE(log.Contains("[E] " + path + c.line)) << c.what << "\n" << log.Text();
        EXPECT_EQ(log.Contains("[E] 기어 데이터 로드 실패\n"), c.failureLine) << c.what;
        std::vector<int> keys;
        for (const auto& [key, record] : ALLDATA::GEAR_DATA) {
            keys.push_back(key);
        }
        // Sorted, so the comparison doesn't depend on the order in which the table is walked.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys) << c.what;
    }
    // The first of two rows with the same key is the one kept.
    ALLDATA::Clear();
    // The loop above compares keys only. Here the value shows which row won: 2.5 from the first,
    // not 9 from the second.
    WriteTable("gear", "[[1, 2.5], [1, 9]]");
    engine::LogCapture quiet;
    ALLDATA::Gear_Data_Init();
    EXPECT_FLOAT_EQ(ALLDATA::GEAR_DATA.at(1).Gear_Grow, 2.5f);
}

TEST_F(AlldataMalformedTest, StageRespawnRatioThatCannotTakeItsOne) {
    // Loading adds one to the ratio, and 2147483647 is the largest int, so the sum can't be held.
    // That row is dropped and not wrapped or clamped; the next one loads as 5 + 1 = 6.
    WriteTable("stage_respawn", "[[1, 3, 2147483647, 1, 1, 1, 1, 1], [2, 3, 5, 1, 1, 1, 1, 1]]");
    engine::LogCapture log;
    ALLDATA::Respawn_Data_Init();
    EXPECT_TRUE(log.Contains("110_DataFile/encry_stage_respawn row 0: First_Ratio is out of range"));
    EXPECT_FALSE(ALLDATA::RESPAWN_DATA.contains(1));
    EXPECT_EQ(ALLDATA::RESPAWN_DATA.at(2).First_Ratio, 6);
}

TEST_F(AlldataMalformedTest, LanguageFiles) {
    struct Case {
        const char* what;
        const char* text;
        const char* line;
        // The texts that survive. As with the rule tables, a fault in the file keeps none and a
        // fault in an entry costs that entry only.
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"not JSON", R"([{"IDX": 1, "Text": "a"})", "111_LanguageFile/en/TextData: not valid JSON", {}},
        {"an object", R"({"IDX": 1, "Text": "a"})", "111_LanguageFile/en/TextData: not a list of rows", {}},
        {"an entry without IDX",
         R"([{"Text": "a"}, {"IDX": 2, "Text": "b"}])",
         "111_LanguageFile/en/TextData row 0: is not an object with \"IDX\" and \"Text\"",
         {2}},
        {"an entry that is no object",
         R"([1, {"IDX": 2, "Text": "b"}])",
         "111_LanguageFile/en/TextData row 0: is not an object",
         {2}},
        {"an IDX that is a word",
         R"([{"IDX": "one", "Text": "a"}, {"IDX": 2, "Text": "b"}])",
         "111_LanguageFile/en/TextData row 0: has an \"IDX\" or \"Text\" of the wrong kind",
         {2}},
        {"a repeated IDX",
         R"([{"IDX": 2, "Text": "a"}, {"IDX": 2, "Text": "b"}])",
         "111_LanguageFile/en/TextData row 1: repeats text 2; the first one is kept",
         {2}},
    };
    for (const auto& c : cases) {
        ALLDATA::Clear();
        // Language files are plain JSON, with no cipher step. Only "en" is written, so the loader
        // stops at the language after it without a line of its own.
        WriteLanguage("en", c.text);
        engine::LogCapture log;
        ALLDATA::Make_Text_Data_Init();
        EXPECT_TRUE(log.Contains(c.line)) << c.what << "\n" << log.Text();
        // Even a file that can't be read leaves an empty table in the slot, not a null one, and
        // the loop below relies on that.
        ASSERT_TRUE(ALLDATA::TEXT_DATA[0]) << c.what;
        std::vector<int> keys;
        for (const auto& [key, record] : *ALLDATA::TEXT_DATA[0]) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
    }
    // Of two texts with one number, the first is kept.
    ALLDATA::Clear();
    WriteLanguage("en", R"([{"IDX": 2, "Text": "a"}, {"IDX": 2, "Text": "b"}])");
    engine::LogCapture quiet;
    ALLDATA::Make_Text_Data_Init();
    EXPECT_EQ(ALLDATA::TEXT_DATA[0]->at(2).Text_Data, "a");
}

}  // namespace
