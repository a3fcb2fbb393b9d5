// The column layout of every rule data file, shared by the table loader and the data tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ALLDATA_Schema {
public:
    enum class Cell_Kind { Int, Float, String };

    struct Column {
        // Array fields are spelled "<Field>_<i>" (Respawn_Index_0 ... Respawn_Index_9).
        std::string Name;
        Cell_Kind Kind = Cell_Kind::Int;
    };

    struct Table {
        // The part of the file name after "encry_" ("Weapon", "package2"), also the name of the
        // readable source "data/tables/<Name>.json".
        std::string Name;
        // Resource path, "110_DataFile/encry_" followed by Name.
        std::string Path;
        // The one error line written when the file yields no rows.
        std::string Failure_Message;
        // Column 0 is the key; a row needs at least this many cells.
        std::vector<Column> Columns;
    };

    static constexpr std::string_view Data_Folder = "110_DataFile/encry_";
    static constexpr std::string_view Language_Folder = "111_LanguageFile/";
    static constexpr std::string_view Language_File = "/TextData";

    // The twelve rule files in load order (weapons first, package 3 last).
    static const std::vector<Table>& Tables();
    // Null for a name that is not one of them.
    static const Table* Find(std::string_view name);
    // "111_LanguageFile/<code>/TextData".
    static std::string Language_Path(std::string_view code);
};
