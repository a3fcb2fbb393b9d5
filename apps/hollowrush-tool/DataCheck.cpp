// check-data: validates the sources under data/ against the game's data model.
#include "DataCheck.h"

#include "TableSource.h"
#include "common/ALLDATA.h"
#include "common/ALLDATA_Cells.h"
#include "common/ALLDATA_Schema.h"
#include "common/QUEST_INDEX.h"
#include "content/stage/StageContract.h"
#include "content/stage/StageLayout.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace tool {
namespace {

using platform::JsonValue;
using Kind = ALLDATA_Schema::Cell_Kind;

// The game's weapons: 16 guns with unlock rules, then the grenade, the rocket launcher, the first
// in-app weapon, the bonus-mode weapon and the special AK5. The hold positions cover exactly 21 rows.
const std::set<int> WeaponKeys = {10000, 11000, 12000, 12100, 13000, 13100, 13200, 13300, 14000, 14100, 15000,
                                  15100, 15200, 16000, 17000, 18000, 19000, 19001, 19002, 19003, 19004};

// One unbroken run of quest keys, both ends included, with the Mission_Type its rows must carry.
// `kind` is the word used in messages.
struct QuestRange {
    QUEST_INDEX first;
    QUEST_INDEX last;
    int missionType;
    const char* kind;
};
constexpr QuestRange QuestRanges[] = {{QUEST_INDEX::D_100000, QUEST_INDEX::D_100006, 1, "daily"},
                                      {QUEST_INDEX::R_110000, QUEST_INDEX::R_110021, 2, "repeat"},
                                      {QUEST_INDEX::A_120000, QUEST_INDEX::A_120024, 3, "achievement"}};

// Gear rows are expected under the keys 1 to 5.
constexpr int GearSlots = 5;
// Stages past this reuse the data of the first ones.
constexpr int DataLoopArea = 160;
constexpr int ShopFirstKey = 51000;
// The message in CheckQuests spells this range out as "1 to 6" and has to change along with it.
constexpr int RewardTypeLast = 6;

// A table whose rows passed the row checks, by key.
struct CheckedTable {
    // Points into the schema list, which therefore has to outlive the checks.
    const ALLDATA_Schema::Table* schema = nullptr;
    std::string label;
    // Holds rows with at least the schema's width whose cells convert, one per key; empty if the
    // file was unusable or its columns were wrong.
    std::map<int, std::vector<JsonValue>> rows;
    // The same keys in file order, so that problems are listed as a reader of the file meets them.
    std::vector<int> keyOrder;

    // An unknown name gives 0, the key column, so callers pass names that the schema has.
    std::size_t Column(std::string_view name) const {
        for (std::size_t i = 0; i < schema->Columns.size(); ++i) {
            if (schema->Columns[i].Name == name) {
                return i;
            }
        }
        return 0;
    }
    // Needs a key that is present, as at() throws otherwise, and an integer column. The cell
    // itself was converted once by CheckTable before the row was stored, so the result is
    // dereferenced unchecked.
    int Int(int key, std::string_view column) const {
        return *ALLDATA_Cells::ToInt(rows.at(key)[Column(column)]);
    }
};

// Collects problems as lines of text instead of stopping at the first. CheckTable reads the tables
// one by one and stores the rows that passed; the later checks compare those rows with the game's
// fixed keys, with each other, and with the language files. A table left without rows was reported
// when it was read, so the checks across tables skip it rather than report its consequences.
class Checker {
public:
    Checker(std::filesystem::path dataDir, std::filesystem::path catalogue)
        : dataDir(std::move(dataDir)), catalogue(std::move(catalogue)) {}

    // The tables must be read first, as the checks after the loop look them up by name. The list
    // of problems is moved out at the end, so a Checker serves for one run.
    std::vector<std::string> Run() {
        for (const auto& schema : ALLDATA_Schema::Tables()) {
            CheckTable(schema);
        }
        CheckWeapons();
        CheckKeyRange("gear", 1, GearSlots, "gear slot key");
        CheckReferences("type_zombie", "Zombie_Index", "zombie", "zombie kind");
        CheckReferences("stage_respawn", "Wave_Respawn_Type", "type_respawn", "respawn type");
        CheckReferences("stage_zombie", "Wave_Zombie_Type", "type_zombie", "zombie type");
        CheckKeyRange("stage_respawn", 1, DataLoopArea, "stage");
        CheckKeyRange("stage_zombie", 1, DataLoopArea, "stage");
        CheckQuests();
        CheckShop();
        CheckLanguages();
        CheckStages();
        return std::move(problems);
    }

private:
    std::filesystem::path dataDir;
    // Empty when there is no catalogue to check against.
    std::filesystem::path catalogue;
    std::vector<std::string> problems;
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, CheckedTable, std::less<>> tables;

    void Problem(std::string line) { problems.push_back(std::move(line)); }

    // Rows count from 0, so "row 0" is the first one in the file.
    static std::string RowLabel(const std::string& label, std::size_t row) {
        return label + " row " + std::to_string(row);
    }

    // Asks whether the cell can be read as its column's kind, which is what lets Int() read stored
    // cells later without a check.
    static bool Converts(Kind kind, const JsonValue& cell) {
        switch (kind) {
            case Kind::Int:
                return ALLDATA_Cells::ToInt(cell).has_value();
            case Kind::Float:
                return ALLDATA_Cells::ToFloat(cell).has_value();
            case Kind::String:
                return ALLDATA_Cells::ToString(cell).has_value();
        }
        return false;
    }

    // Carries its article, to fit after "is not" in the message.
    static const char* KindName(Kind kind) {
        switch (kind) {
            case Kind::Int:
                return "an integer";
            case Kind::Float:
                return "a number";
            case Kind::String:
                return "a text";
        }
        return "";
    }

    // Compares one source file with its schema: columns first, then row by row. Whatever the
    // outcome, the table is entered in `tables`, possibly without rows.
    void CheckTable(const ALLDATA_Schema::Table& schema) {
        // The label is both the path below the data folder and the start of the table's messages,
        // such as "tables/Weapon.json".
        CheckedTable checked{&schema, "tables/" + schema.Name + ".json", {}, {}};
        auto source = ReadTableSource(dataDir / checked.label, checked.label, problems);
        if (!source) {
            // Entered without rows, because Table() relies on finding each name.
            tables.emplace(schema.Name, std::move(checked));
            return;
        }
        const std::size_t width = schema.Columns.size();
        bool columnsMatch = source->columns.size() == width;
        // Runs to the longer of the two lists, so missing and surplus columns both show: with 3
        // expected and 4 found, position 3 is reported as expected "(none)".
        for (std::size_t i = 0; i < std::max(width, source->columns.size()); ++i) {
            const std::string found = i < source->columns.size() ? source->columns[i] : "(none)";
            const std::string wanted = i < width ? schema.Columns[i].Name : "(none)";
            if (found != wanted) {
                Problem(checked.label + ": column " + std::to_string(i) + " is \"" + found +
                        "\", expected \"" + wanted + "\"");
                columnsMatch = false;
            }
        }
        if (source->rows.empty()) {
            Problem(checked.label + ": has no rows");
        }
        std::map<int, std::size_t> firstRow;
        for (std::size_t row = 0; row < source->rows.size(); ++row) {
            const auto* cells = source->rows[row].AsArray();
            if (cells == nullptr) {
                Problem(RowLabel(checked.label, row) + ": not a list of cells");
                continue;
            }
            // With 5 columns, a row of 4 cells is reported and skipped, since the loop below would
            // read past its end. A row of 6 is reported too, but its first 5 cells are still
            // checked.
            if (cells->size() != width) {
                Problem(RowLabel(checked.label, row) + ": has " + std::to_string(cells->size()) +
                        " cells, expected " + std::to_string(width));
                if (cells->size() < width) {
                    continue;
                }
            }
            // The row is gone through to its end, so one run names all its bad cells.
            bool cellsGood = true;
            for (std::size_t i = 0; i < width; ++i) {
                const auto& column = schema.Columns[i];
                if (!Converts(column.Kind, (*cells)[i])) {
                    Problem(RowLabel(checked.label, row) + ": " + column.Name + " is not " +
                            KindName(column.Kind) + ": " + (*cells)[i].Write());
                    cellsGood = false;
                }
            }
            if (!cellsGood) {
                continue;
            }
            // The first column is the key. It must be an integer column in the schema, as the
            // conversion above is what makes this dereference valid.
            const int key = *ALLDATA_Cells::ToInt((*cells)[0]);
            // The first row with a key wins. If rows 2, 7 and 9 share one, rows 7 and 9 are both
            // reported as repeating row 2, and neither is stored.
            if (auto [it, added] = firstRow.emplace(key, row); !added) {
                Problem(RowLabel(checked.label, row) + ": key " + std::to_string(key) + " repeats row " +
                        std::to_string(it->second));
                continue;
            }
            checked.rows.emplace(key, *cells);
            checked.keyOrder.push_back(key);
        }
        // References into a table whose columns are wrong would only add noise.
        if (!columnsMatch) {
            checked.rows.clear();
            checked.keyOrder.clear();
        }
        tables.emplace(schema.Name, std::move(checked));
    }

    // Expects a name from the schema list, which CheckTable has entered by now; there is no check
    // for an unknown one.
    const CheckedTable& Table(std::string_view name) const { return tables.find(name)->second; }

    // Compares the table with WeaponKeys both ways, for missing and for foreign keys. The count is
    // a line of its own: a table that lacks one weapon gets the count and the missing key, while
    // one weapon swapped for a foreign key leaves the count right and shows up in the two loops.
    void CheckWeapons() {
        const CheckedTable& weapons = Table("Weapon");
        if (weapons.rows.empty()) {
            return;
        }
        if (weapons.keyOrder.size() != WeaponKeys.size()) {
            Problem(weapons.label + ": has " + std::to_string(weapons.keyOrder.size()) +
                    " weapons, expected " + std::to_string(WeaponKeys.size()) + " (one per hold position)");
        }
        for (int key : WeaponKeys) {
            if (!weapons.rows.contains(key)) {
                Problem(weapons.label + ": weapon " + std::to_string(key) + " is missing");
            }
        }
        for (int key : weapons.keyOrder) {
            if (!WeaponKeys.contains(key)) {
                Problem(weapons.label + ": weapon " + std::to_string(key) +
                        " is not one of the game's weapons");
            }
        }
    }

    // Both ends are included. Keys outside the range are left alone, so a table may hold more rows
    // than asked for.
    void CheckKeyRange(std::string_view name, int first, int last, const std::string& what) {
        const CheckedTable& table = Table(name);
        if (table.rows.empty()) {
            return;
        }
        for (int key = first; key <= last; ++key) {
            if (!table.rows.contains(key)) {
                Problem(table.label + ": " + what + " " + std::to_string(key) + " is missing");
            }
        }
    }

    // Checks the numbered columns of `field` against the keys of the table `to`. With an empty
    // target each reference would look broken, so that case is passed over, its cause having been
    // reported already.
    void CheckReferences(std::string_view from, const std::string& field, std::string_view to,
                         const std::string& what) {
        const CheckedTable& source = Table(from);
        const CheckedTable& target = Table(to);
        if (source.rows.empty() || target.rows.empty()) {
            return;
        }
        for (int key : source.keyOrder) {
            for (const auto& column : source.schema->Columns) {
                // The underscore belongs to the test: for Zombie_Index, a column Zombie_Index_1
                // counts, while Zombie_Index or Zombie_Indexes would not.
                if (!column.Name.starts_with(field + "_")) {
                    continue;
                }
                const int value = source.Int(key, column.Name);
                if (!target.rows.contains(value)) {
                    Problem(source.label + " key " + std::to_string(key) + ": " + column.Name + " = " +
                            std::to_string(value) + " is not a " + what + " of " + target.label);
                }
            }
        }
    }

    // Two passes: the ranges find missing quests and wrong mission types, then the reward is
    // checked for each stored row, including quests outside the ranges.
    void CheckQuests() {
        const CheckedTable& quests = Table("mission");
        if (quests.rows.empty()) {
            return;
        }
        for (const auto& range : QuestRanges) {
            for (int key = static_cast<int>(range.first); key <= static_cast<int>(range.last); ++key) {
                if (!quests.rows.contains(key)) {
                    Problem(quests.label + ": " + range.kind + " quest " + std::to_string(key) +
                            " is missing");
                    // Int() would throw for a key that isn't there, so the type check is skipped.
                    continue;
                }
                if (quests.Int(key, "Mission_Type") != range.missionType) {
                    Problem(quests.label + " key " + std::to_string(key) + ": Mission_Type is " +
                            std::to_string(quests.Int(key, "Mission_Type")) + ", a " + range.kind +
                            " quest has " + std::to_string(range.missionType));
                }
            }
        }
        for (int key : quests.keyOrder) {
            const int reward = quests.Int(key, "Reward_Type");
            if (reward < 1 || reward > RewardTypeLast) {
                Problem(quests.label + " key " + std::to_string(key) + ": Reward_Type " +
                        std::to_string(reward) + " is not a reward (1 to 6)");
            }
        }
    }

    void CheckShop() {
        const CheckedTable& shop = Table("shop");
        if (shop.rows.empty()) {
            return;
        }
        // Offer slot i reads key 51000 + i, so the coin offers must run on without a gap.
        if (!shop.rows.contains(ShopFirstKey)) {
            Problem(shop.label + ": coin offer " + std::to_string(ShopFirstKey) + " is missing");
            // Stops here, as the loop below would report the same key again.
            return;
        }
        // The highest key sets the end of the run. With 51000, 51001 and 51003 in the table,
        // `last` is 51003 and 51002 is reported.
        int last = ShopFirstKey;
        for (int key : shop.keyOrder) {
            last = std::max(last, key);
        }
        for (int key = ShopFirstKey; key <= last; ++key) {
            if (!shop.rows.contains(key)) {
                Problem(shop.label + ": coin offer " + std::to_string(key) +
                        " is missing (offers run on from " + std::to_string(ShopFirstKey) + ")");
            }
        }
    }

    // The texts of one language by number, or nothing when the file is unusable.
    std::optional<std::map<int, std::string>> ReadLanguage(std::string_view code) {
        const std::string label = "languages/" + std::string(code) + "/TextData.json";
        auto text = ReadTextFile(dataDir / label);
        if (!text) {
            Problem(label + ": missing or unreadable");
            return std::nullopt;
        }
        auto document = JsonValue::Parse(*text);
        if (!document || document->AsArray() == nullptr) {
            Problem(label + ": not a JSON list of texts");
            return std::nullopt;
        }
        if (document->AsArray()->empty()) {
            // Reported, yet the empty result is still returned, so the texts it lacks are listed
            // by CheckLanguages too.
            Problem(label + ": has no texts");
        }
        std::map<int, std::string> texts;
        std::optional<int> previous;
        const auto& entries = *document->AsArray();
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const JsonValue* idx = entries[row].Find("IDX");
            const JsonValue* value = entries[row].Find("Text");
            if (idx == nullptr || idx->AsInteger() == nullptr || value == nullptr ||
                value->AsString() == nullptr) {
                Problem(RowLabel(label, row) + ": not an object with an integer \"IDX\" and a text \"Text\"");
                continue;
            }
            // The integer in the file may be wider than the game's int; such a number is reported
            // and skipped.
            auto index = ALLDATA_Cells::ToInt(*idx);
            if (!index) {
                Problem(RowLabel(label, row) + ": \"IDX\" is out of range");
                continue;
            }
            // The first text with a number stays; a repeated one is skipped and doesn't move
            // `previous`.
            if (!texts.emplace(*index, *value->AsString()).second) {
                Problem(RowLabel(label, row) + ": text " + std::to_string(*index) + " repeats");
                continue;
            }
            // Compares with the entry just before, not with the highest so far: in 10, 30, 20, 25
            // only 20 is reported, since `previous` then becomes 20.
            if (previous && *index < *previous) {
                Problem(RowLabel(label, row) + ": text " + std::to_string(*index) +
                        " is out of order (after " + std::to_string(*previous) + ")");
            }
            previous = *index;
        }
        return texts;
    }

    // Every text number something asks for, with what asks for it: the catalogue of docs/texts.md,
    // the rule tables (each weapon's unlock condition and description, each quest, each package
    // step) and any language file holding it. Each must be in every language, English included.
    void CheckLanguages() {
        // Filled in the order catalogue, tables, language files. emplace keeps the first source
        // given for a number, so that is the one a message names.
        std::map<int, std::string> required = CatalogueNumbers();
        TableTextNumbers(required);
        std::vector<std::pair<std::string_view, std::map<int, std::string>>> files;
        for (std::string_view code : ALLDATA::Language_Kind) {
            if (auto texts = ReadLanguage(code)) {
                for (const auto& [index, text] : *texts) {
                    required.emplace(index, "languages/" + std::string(code) + " has it");
                }
                files.emplace_back(code, std::move(*texts));
            }
        }
        // A second pass, because the list must be complete first: a text found just in the last
        // language has to be missed in the earlier ones too. A language whose file was unusable
        // isn't in `files`, which leaves it with the problems already reported instead of one more
        // per text.
        for (const auto& [code, texts] : files) {
            for (const auto& [index, source] : required) {
                if (!texts.contains(index)) {
                    Problem("languages/" + std::string(code) + "/TextData.json: text " +
                            std::to_string(index) + " is missing (" + source + ")");
                }
            }
        }
    }

    // The numbers of the catalogue's tables: every row that starts with a number.
    std::map<int, std::string> CatalogueNumbers() {
        std::map<int, std::string> numbers;
        if (catalogue.empty()) {
            return numbers;
        }
        auto text = ReadTextFile(catalogue);
        if (!text) {
            Problem(catalogue.string() + ": the text catalogue is missing or unreadable");
            return numbers;
        }
        // The line break in the pattern ties the heading to the start of a line, so a "###
        // Catalogue" doesn't match. Reading goes on from there to the end of the file.
        const std::size_t start = text->find("\n## Catalogue");
        if (start == std::string::npos) {
            Problem(catalogue.string() + ": has no \"## Catalogue\" section");
            return numbers;
        }
        std::istringstream lines(text->substr(start));
        std::string line;
        while (std::getline(lines, line)) {
            int index = 0;
            // Skips the leading bars and blanks: "| 10000 | text |" is parsed from its first digit
            // and gives 10000. For a line of nothing else, min() turns npos into the line's
            // length, so the pointer stays at its end.
            const char* first = line.data() + std::min(line.size(), line.find_first_not_of("| "));
            const auto parsed = std::from_chars(first, line.data() + line.size(), index);
            // Header and separator rows start with no number, so from_chars fails on them and they
            // fall out here.
            if (line.starts_with("|") && parsed.ec == std::errc() && parsed.ptr != first) {
                numbers.emplace(index, "the catalogue lists it");
            }
        }
        return numbers;
    }

    // Adds the text numbers that follow from table keys. The stored rows are used, so a row
    // rejected earlier asks for no text.
    void TableTextNumbers(std::map<int, std::string>& required) {
        // Unlike Table(), copes with a name that isn't there by giving no keys.
        const auto keys = [this](std::string_view table) {
            const auto found = tables.find(table);
            return found != tables.end() ? found->second.keyOrder : std::vector<int>{};
        };
        // A row that is not one of the game's weapons is a problem of its own already.
        for (int weapon : keys("Weapon")) {
            if (!WeaponKeys.contains(weapon)) {
                continue;
            }
            // A weapon needs two texts, one under its key and one 10000 above it: weapon 12100
            // asks for 12100 and 22100.
            required.emplace(weapon, "the unlock condition of weapon " + std::to_string(weapon));
            required.emplace(weapon + 10000, "the description of weapon " + std::to_string(weapon));
        }
        for (int quest : keys("mission")) {
            required.emplace(quest, "quest " + std::to_string(quest));
        }
        for (std::string_view package : {"package1", "package2", "package3"}) {
            for (int step : keys(package)) {
                required.emplace(step, std::string(package) + " step " + std::to_string(step));
            }
        }
    }

    // A data set without a stages folder (the table fixtures) has no layouts to check; once the
    // folder is there, every game scene needs its layout.
    void CheckStages() {
        // Passing an error code makes a missing folder an ordinary false instead of an exception.
        std::error_code error;
        if (!std::filesystem::is_directory(dataDir / "stages", error)) {
            return;
        }
        std::set<std::string> scenes(content::StageContract::Scenes().begin(),
                                     content::StageContract::Scenes().end());
        // Looks for layouts that belong to no scene; files without the .json extension are passed
        // over.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir / "stages", error)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() == ".json" && !scenes.contains(name)) {
                Problem("stages/" + entry.path().filename().string() + ": \"" + name +
                        "\" is not a game scene");
            }
        }
        for (const std::string& scene : content::StageContract::Scenes()) {
            const std::string label = "stages/" + scene + ".json";
            auto text = ReadTextFile(dataDir / label);
            if (!text) {
                Problem(label + ": missing or unreadable");
                continue;
            }
            std::string parseError;
            auto layout = content::StageLayout::Parse(*text, label, parseError);
            if (!layout) {
                // Printed without the label in front, since Parse was given the label for its own
                // message.
                Problem(parseError);
                continue;
            }
            // The scene named inside the file must match the file name. A mismatch doesn't end the
            // checks, so the contract's problems are listed in the same run.
            if (layout->scene != scene) {
                Problem(label + ": \"scene\" is \"" + layout->scene + "\", expected \"" + scene + "\"");
            }
            for (const auto& problem : content::StageContract::Check(*layout)) {
                Problem(label + ": " + problem);
            }
        }
    }
};

}  // namespace

// The catalogue has three cases: left out, it is looked for beside the data folder; an empty path
// turns that check off; a named file must be readable, or it counts as a problem.
std::vector<std::string> CheckData(const std::filesystem::path& dataDir,
                                   std::optional<std::filesystem::path> catalogue) {
    if (!catalogue) {
        // For "repo/data" this comes to "repo/docs/texts.md". The path is shortened as text,
        // without asking the file system.
        const std::filesystem::path beside = (dataDir / ".." / "docs" / "texts.md").lexically_normal();
        std::error_code ignored;
        // A default catalogue that isn't there becomes the empty path, so its absence is no
        // problem.
        catalogue = std::filesystem::is_regular_file(beside, ignored) ? beside : std::filesystem::path();
    }
    return Checker(dataDir, *catalogue).Run();
}

}  // namespace tool
