// The rule tables: loading every data file into its map, in the game's fixed order.
#include "common/ALLDATA.h"

#include "common/ALLDATA_Cells.h"
#include "common/ALLDATA_Columns.h"
#include "common/ALLDATA_Schema.h"
#include "engine/core/Log.h"

#include <climits>

namespace {

using platform::JsonValue;

// Error lines quote at most this much of a bad cell, so a corrupt file cannot flood the log.
constexpr std::size_t QuoteLimit = 40;

std::string Quote(const JsonValue& cell) {
    std::string text = cell.Write();
    if (text.size() > QuoteLimit) {
        text.resize(QuoteLimit);
        text += "...";
    }
    return text;
}

void RowError(std::string_view path, std::size_t row, std::string_view problem) {
    engine::Log::Error(std::string(path) + " row " + std::to_string(row) + ": " + std::string(problem));
}

// Reads one row's cells into a record, column by column, stopping at the first cell that does not
// convert. The row's length has been checked before.
class RowReader {
public:
    explicit RowReader(const JsonValue::Array& cells) : cells(cells) {}

    void Int(std::string_view name, int& out) { Read(name, out, ALLDATA_Cells::ToInt, "an integer"); }
    void Float(std::string_view name, float& out) { Read(name, out, ALLDATA_Cells::ToFloat, "a number"); }
    void String(std::string_view name, std::string& out) {
        Read(name, out, ALLDATA_Cells::ToString, "a text");
    }

    int key = 0;
    std::string failure;

private:
    const JsonValue::Array& cells;
    std::size_t next = 0;

    template <class T, class Convert>
    void Read(std::string_view name, T& out, Convert convert, const char* what) {
        const std::size_t column = next++;
        if (!failure.empty()) {
            return;
        }
        auto value = convert(cells[column]);
        if (!value) {
            failure = "column " + std::to_string(column) + " (" + std::string(name) + ") is not " + what +
                      ": " + Quote(cells[column]);
            return;
        }
        out = std::move(*value);
        if constexpr (std::is_same_v<T, int>) {
            if (column == 0) {
                key = out;
            }
        }
    }
};

// Malformed rows are skipped with one error line each and the rest of the file still loads: a
// single bad row then costs one record rather than the whole table. A row is taken whole or not
// at all, and a repeated key keeps the first row that had it. `finish` completes a record with
// what the file does not hold; it returns false (having logged why) to drop the row.
template <class Record, class Finish>
void Fill(ALLDATA::Table<Record>& table, const ALLDATA_Schema::Table& schema, const ALLDATA::Rows& rows,
          Finish finish) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto* cells = rows[row].AsArray();
        if (cells == nullptr) {
            RowError(schema.Path, row, "is not a list of cells: " + Quote(rows[row]));
            continue;
        }
        if (cells->size() < schema.Columns.size()) {
            RowError(schema.Path, row,
                     "has " + std::to_string(cells->size()) + " cells, the table reads " +
                         std::to_string(schema.Columns.size()));
            continue;
        }
        Record record;
        RowReader reader(*cells);
        alldata_columns::Visit(reader, record);
        if (!reader.failure.empty()) {
            RowError(schema.Path, row, reader.failure);
            continue;
        }
        if (table.contains(reader.key)) {
            RowError(schema.Path, row,
                     "repeats key " + std::to_string(reader.key) + "; the first row with it is kept");
            continue;
        }
        if (!finish(record, row)) {
            continue;
        }
        table.emplace(reader.key, std::move(record));
        ALLDATA::Loaded_Row_Keys[&table].push_back(reader.key);
    }
}

// Loads one rule file into its table; a file that yields no rows leaves the table as it was.
template <class Record, class Finish>
bool LoadTable(ALLDATA::Table<Record>& table, std::string_view name, Finish finish) {
    const ALLDATA_Schema::Table& schema = *ALLDATA_Schema::Find(name);
    auto rows = ALLDATA::Text_Data_Load(schema.Path);
    if (!rows) {
        engine::Log::Error(schema.Failure_Message);
        return false;
    }
    Fill(table, schema, *rows, finish);
    return true;
}

template <class Record>
bool LoadTable(ALLDATA::Table<Record>& table, std::string_view name) {
    return LoadTable(table, name, [](Record&, std::size_t) { return true; });
}

}  // namespace

void ALLDATA::Weapon_Data_Init() {
    LoadTable(WEAPON_DATA, "Weapon", [](WEAPON_DATA_CLASS& weapon, std::size_t row) {
        // Hold positions follow the row's place in the file, not its key.
        if (row >= Normal_Position.size()) {
            RowError(ALLDATA_Schema::Find("Weapon")->Path, row,
                     "has no hold position (only " + std::to_string(Weapon_Position_Count) +
                         " rows are placed); the weapon keeps position 0, 0, 0");
            return true;
        }
        weapon.Normal_Position = Normal_Position[row];
        weapon.ZoomIn_Position = ZoomIn_Position[row];
        return true;
    });
}

void ALLDATA::Gear_Data_Init() {
    LoadTable(GEAR_DATA, "gear");
}

void ALLDATA::Zombie_Data_Init() {
    LoadTable(ZOMBIE_DATA, "zombie");
}

void ALLDATA::Respawn_Type_Data_Init() {
    LoadTable(RESPAWN_TYPE_DATA, "type_respawn");
}

void ALLDATA::Respawn_Data_Init() {
    LoadTable(RESPAWN_DATA, "stage_respawn", [](RESPAWN_DATA_CLASS& stage, std::size_t row) {
        // The file stores the ratio one lower than the game uses.
        if (stage.First_Ratio == INT_MAX) {
            RowError(ALLDATA_Schema::Find("stage_respawn")->Path, row, "First_Ratio is out of range");
            return false;
        }
        stage.First_Ratio += 1;
        return true;
    });
}

void ALLDATA::Make_Zombie_Type_Data_Init() {
    LoadTable(MAKE_ZOMBIE_TYPE_DATA, "type_zombie");
}

void ALLDATA::Make_Zombie_Data_Init() {
    LoadTable(MAKE_ZOMBIE_DATA, "stage_zombie");
}

void ALLDATA::Make_Quest_Data_Init() {
    LoadTable(MAKE_QUEST_DATA, "mission");
}

void ALLDATA::Shop_Data_Init() {
    LoadTable(SHOP_DATA, "shop");
}

void ALLDATA::LevelUp_Package_Data_Init() {
    // A package that fails stops the later ones too: they stay empty.
    if (!LoadTable(LEVELUP_PACKAGE_DATA_1, "package1")) {
        return;
    }
    if (!LoadTable(LEVELUP_PACKAGE_DATA_2, "package2")) {
        return;
    }
    LoadTable(LEVELUP_PACKAGE_DATA_3, "package3");
}

void ALLDATA::Make_Text_Data_Init() {
    TEXT_DATA = {};
    for (std::size_t language = 0; language < Language_Kind.size(); ++language) {
        TextTable& texts = TEXT_DATA[language].emplace();
        const std::string path = ALLDATA_Schema::Language_Path(Language_Kind[language]);
        auto rows = Text_Data_Non_Decrypt_Load(path);
        // The language that failed keeps its empty map; the ones after it get none. Texts write no
        // failure line of their own.
        if (!rows) {
            return;
        }
        for (std::size_t row = 0; row < rows->size(); ++row) {
            const JsonValue& entry = (*rows)[row];
            const JsonValue* idx = entry.Find("IDX");
            const JsonValue* text = entry.Find("Text");
            if (idx == nullptr || text == nullptr) {
                RowError(path, row, "is not an object with \"IDX\" and \"Text\": " + Quote(entry));
                continue;
            }
            auto index = ALLDATA_Cells::ToInt(*idx);
            auto value = ALLDATA_Cells::ToString(*text);
            if (!index || !value) {
                RowError(path, row, "has an \"IDX\" or \"Text\" of the wrong kind: " + Quote(entry));
                continue;
            }
            if (texts.contains(*index)) {
                RowError(path, row, "repeats text " + std::to_string(*index) + "; the first one is kept");
                continue;
            }
            texts.emplace(*index, TEXT_DATA_CLASS{*index, std::move(*value)});
        }
    }
}

void ALLDATA::Load_All() {
    Weapon_Data_Init();
    Gear_Data_Init();
    Zombie_Data_Init();
    Respawn_Type_Data_Init();
    Respawn_Data_Init();
    Make_Zombie_Type_Data_Init();
    Make_Zombie_Data_Init();
    Make_Quest_Data_Init();
    Shop_Data_Init();
    LevelUp_Package_Data_Init();
    Make_Text_Data_Init();
}

void ALLDATA::Clear() {
    WEAPON_DATA.clear();
    GEAR_DATA.clear();
    ZOMBIE_DATA.clear();
    RESPAWN_TYPE_DATA.clear();
    RESPAWN_DATA.clear();
    MAKE_ZOMBIE_TYPE_DATA.clear();
    MAKE_ZOMBIE_DATA.clear();
    MAKE_QUEST_DATA.clear();
    SHOP_DATA.clear();
    LEVELUP_PACKAGE_DATA_1.clear();
    LEVELUP_PACKAGE_DATA_2.clear();
    LEVELUP_PACKAGE_DATA_3.clear();
    TEXT_DATA = {};
    Loaded_Row_Keys.clear();
}
