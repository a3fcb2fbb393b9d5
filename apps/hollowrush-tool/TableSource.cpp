// The readable source form of a rule table: {"columns": [...], "rows": [[...], ...]}.
#include "TableSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tool {
namespace {

using platform::JsonValue;

// Display width in code points, so columns holding non-ASCII text still line up.
std::size_t Width(std::string_view text) {
    // UTF-8 continuation bytes have 10 as their top two bits and are not counted. For é, bytes C3
    // A9, C3 masks to C0 and counts, A9 masks to 80 and does not, so the width is 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code error;
    // A directory or an absent path ends here without an exception, and the caller gets nothing
    // rather than an empty text. An empty file does give an empty text.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        error = "cannot create " + file.parent_path().string() + ": " + code.message();
        return false;
    }
    // The temporary file sits beside its target, such as a.json.tmp for a.json, so the rename
    // stays within one directory.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes what is still buffered, so the stream is tested afterwards; a full disk
        // may show up only at this point. On failure the existing target has not been touched.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        error = "cannot replace " + file.string() + ": " + code.message();
        return false;
    }
    return true;
}

std::optional<TableSource> ParseTableSource(std::string_view text, const std::string& label,
                                            std::vector<std::string>& problems) {
    auto document = JsonValue::Parse(text);
    if (!document) {
        problems.push_back(label + ": not valid JSON");
        return std::nullopt;
    }
    const JsonValue* columns = document->Find("columns");
    const JsonValue* rows = document->Find("rows");
    if (columns == nullptr || columns->AsArray() == nullptr || rows == nullptr ||
        rows->AsArray() == nullptr) {
        problems.push_back(label + ": not an object with a \"columns\" list and a \"rows\" list");
        return std::nullopt;
    }
    TableSource source;
    for (const auto& column : *columns->AsArray()) {
        // The first name that is not a string rejects the whole source, and its JSON form is
        // quoted in the message.
        if (column.AsString() == nullptr) {
            problems.push_back(label + ": a column name is not a text: " + column.Write());
            return std::nullopt;
        }
        source.columns.push_back(*column.AsString());
    }
    // The rows are copied as they stand, even entries that are not lists. Matching them against a
    // schema is left to the caller, as PackData does with CheckShape.
    source.rows = *rows->AsArray();
    return source;
}

std::optional<TableSource> ReadTableSource(const std::filesystem::path& file, const std::string& label,
                                           std::vector<std::string>& problems) {
    auto text = ReadTextFile(file);
    if (!text) {
        problems.push_back(label + ": missing or unreadable");
        return std::nullopt;
    }
    return ParseTableSource(*text, label, problems);
}

// Works in two passes, because a column's width is known only after its longest cell has been
// seen: the first turns cells into text and measures them, the second writes them padded.
std::string WriteTableSource(const TableSource& source) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::size_t> widths;
    for (const auto& row : source.rows) {
        std::vector<std::string> texts;
        // A row that is not a list leaves texts empty but is still added to cells, so that
        // cells[r] keeps matching source.rows[r] in the second pass.
        if (const auto* array = row.AsArray()) {
            for (const auto& cell : *array) {
                texts.push_back(cell.Write());
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The widths grow with the longest row seen, not with the column list, so a row with
            // extra cells is still aligned.
            if (widths.size() <= i) {
                widths.push_back(0);
            }
            widths[i] = std::max(widths[i], Width(texts[i]));
        }
        cells.push_back(std::move(texts));
    }

    std::string out = "{\n  \"columns\": [";
    for (std::size_t i = 0; i < source.columns.size(); ++i) {
        out += (i == 0 ? "" : ", ") + JsonValue(source.columns[i]).Write();
    }
    out += "],\n  \"rows\": [\n";
    for (std::size_t r = 0; r < source.rows.size(); ++r) {
        if (source.rows[r].AsArray() == nullptr) {
            // Not a row at all; kept as it is so that nothing is lost on the way back.
            out += "    " + source.rows[r].Write();
        } else {
            out += "    [";
            const auto& texts = cells[r];
            for (std::size_t i = 0; i < texts.size(); ++i) {
                out += texts[i];
                // Padding follows the comma: in a column 4 wide, the cell 12 is written with its
                // comma, one space and 2 more. The width is the column's maximum, so the
                // subtraction cannot go below zero. The last cell of a row has nothing to align
                // after it.
                if (i + 1 < texts.size()) {
                    out += ", ";
                    out.append(widths[i] - Width(texts[i]), ' ');
                }
            }
            out += "]";
        }
        // JSON allows no comma after the last element, so the final row gets a bare line break.
        out += r + 1 < source.rows.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace tool
