// Packing data/ into assets/: every rule table encrypted, every language and stage file copied.
#include "DataPack.h"

#include "common/ALLDATA.h"
#include "common/ALLDATA_Schema.h"
#include "content/stage/StageLayout.h"
#include "library/EncryptionScript.h"

namespace tool {
namespace {

using platform::JsonValue;

// Refuses what the game could not load at all; finer checks are check-data's.
bool CheckShape(const ALLDATA_Schema::Table& schema, const TableSource& source, const std::string& label,
                std::vector<std::string>& problems) {
    // The names are compared as one list, so order counts as well as spelling: columns A, B in the
    // schema refuse a source that lists B, A. The packed file carries no column names, so a cell's
    // position is the one thing that ties it to its column.
    std::vector<std::string> expected;
    for (const auto& column : schema.Columns) {
        expected.push_back(column.Name);
    }
    if (source.columns != expected) {
        problems.push_back(label + ": the columns do not match the " + schema.Name + " table");
        return false;
    }
    if (source.rows.empty()) {
        problems.push_back(label + ": has no rows");
        return false;
    }
    for (std::size_t row = 0; row < source.rows.size(); ++row) {
        const auto* cells = source.rows[row].AsArray();
        // A row may be longer than the schema but not shorter: with 3 columns, 2 cells are refused
        // and 4 pass. Rows are numbered from 0 in the message, and the first bad row ends the
        // check, so a table adds at most one line here.
        if (cells == nullptr || cells->size() < expected.size()) {
            problems.push_back(label + " row " + std::to_string(row) + ": not a row of " +
                               std::to_string(expected.size()) + " cells");
            return false;
        }
    }
    return true;
}

}  // namespace

// Only the rows are written out as JSON and encrypted; the column names stay behind in the source
// form. When encryption yields nothing, its reason is left in error.
std::optional<std::string> PackTable(const TableSource& source, std::string& error) {
    return EncryptionScript::get_StringEncrypt(JsonValue(source.rows).Write(), &error);
}

std::optional<JsonValue::Array> UnpackTable(std::string_view packed, std::string& error) {
    auto text = EncryptionScript::get_StringDecrypt(packed, &error);
    if (!text) {
        return std::nullopt;
    }
    auto document = JsonValue::Parse(*text);
    // Decryption may succeed and still give text that is no table, so both unparsable text and
    // JSON with another top-level type are refused. The individual rows are not checked here.
    if (!document || document->AsArray() == nullptr) {
        error = "the decrypted text is not a JSON list of rows";
        return std::nullopt;
    }
    return std::move(*document->AsArray());
}

bool PackData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
              std::vector<std::string>& problems, std::vector<std::string>& missing) {
    // The caller's list may already hold lines, so success is judged against the count on entry: 2
    // lines before and 2 after is true, 2 before and 3 after is false.
    const std::size_t before = problems.size();
    std::error_code error;
    if (!std::filesystem::is_directory(dataDir, error)) {
        problems.push_back(dataDir.string() + ": not a directory");
        return false;
    }
    for (const auto& schema : ALLDATA_Schema::Tables()) {
        const std::string label = "tables/" + schema.Name + ".json";
        // The error_code overload keeps a failed lookup from throwing; it counts as absent, and
        // the loop goes on to the next table.
        if (!std::filesystem::exists(dataDir / label, error)) {
            missing.push_back(label);
            continue;
        }
        auto source = ReadTableSource(dataDir / label, label, problems);
        if (!source || !CheckShape(schema, *source, label, problems)) {
            continue;
        }
        // Inside this block the string hides the error_code of the same name, which the exists
        // call above still uses.
        std::string error;
        auto packed = PackTable(*source, error);
        // The write runs only once packing has succeeded, so the shared error text belongs to
        // whichever of the two steps failed.
        if (!packed || !WriteTextFile(assetsDir / schema.Path, *packed, error)) {
            problems.push_back(label + ": " + error);
        }
    }
    for (std::string_view code : ALLDATA::Language_Kind) {
        const std::string label = "languages/" + std::string(code) + "/TextData.json";
        if (!std::filesystem::exists(dataDir / label, error)) {
            missing.push_back(label);
            continue;
        }
        auto text = ReadTextFile(dataDir / label);
        if (!text) {
            problems.push_back(label + ": missing or unreadable");
            continue;
        }
        // Parsing serves only as a check. The text that was read is what gets written, so its
        // spacing and line breaks reach the assets unchanged.
        auto document = JsonValue::Parse(*text);
        if (!document || document->AsArray() == nullptr) {
            problems.push_back(label + ": not a JSON list");
            continue;
        }
        std::string error;
        const auto target = assetsDir / (ALLDATA_Schema::Language_Path(code) + ".json");
        if (!WriteTextFile(target, *text, error)) {
            problems.push_back(label + ": " + error);
        }
    }
    // Stage layouts are shipped as written; one the stage builder could not read is refused.
    const auto stagesDir = dataDir / "stages";
    // Without a stages directory this part is skipped, and nothing is added to missing, unlike an
    // absent table or language file.
    if (std::filesystem::is_directory(stagesDir, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(stagesDir, error)) {
            // The comparison is case-sensitive, so a file ending in .JSON is passed over without a
            // message.
            if (entry.path().extension() != ".json") {
                continue;
            }
            const std::string label = "stages/" + entry.path().filename().string();
            auto text = ReadTextFile(entry.path());
            std::string problem;
            if (!text) {
                problems.push_back(label + ": missing or unreadable");
            } else if (!content::StageLayout::Parse(*text, label, problem)) {
                // The label was handed to Parse, so its problem text is added as it is, while the
                // write error below gets the label put in front.
                problems.push_back(problem);
            } else if (!WriteTextFile(
                           assetsDir /
                               (content::StageLayout::ResourcePath(entry.path().stem().string()) + ".json"),
                           *text, problem)) {
                problems.push_back(label + ": " + problem);
            }
        }
    }
    return problems.size() == before;
}

}  // namespace tool
