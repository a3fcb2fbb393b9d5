// The column layout of every rule data file, shared by the table loader and the data tools.
#include "common/ALLDATA_Schema.h"

#include "common/ALLDATA_Columns.h"

namespace {

// Handed to alldata_columns::Visit as its visitor, so the layout comes from the same column walk
// that names a record's fields. The method the walk calls decides the cell kind, the value
// reference is ignored, and the order of calls becomes the column order.
class NameCollector {
public:
    std::vector<ALLDATA_Schema::Column> columns;

    void Int(std::string name, int&) { columns.push_back({std::move(name), ALLDATA_Schema::Cell_Kind::Int}); }
    void Float(std::string name, float&) {
        columns.push_back({std::move(name), ALLDATA_Schema::Cell_Kind::Float});
    }
    void String(std::string name, std::string&) {
        columns.push_back({std::move(name), ALLDATA_Schema::Cell_Kind::String});
    }
};

template <class Record>
ALLDATA_Schema::Table Describe(std::string name, std::string failureMessage) {
    // Visit needs a record to walk over; the collector reads none of its values.
    Record scratch;
    NameCollector collector;
    alldata_columns::Visit(collector, scratch);
    // The path has to be built before the return statement moves name away.
    std::string path = std::string(ALLDATA_Schema::Data_Folder) + name;
    return {std::move(name), std::move(path), std::move(failureMessage), std::move(collector.columns)};
}

std::vector<ALLDATA_Schema::Table> MakeTables() {
    using A = ALLDATA;
    // The three packages share one record type and so one layout; they differ in file name and in
    // the digit ending the message.
    const std::string packageFailure = "레벨업 패키지 데이터 로드 실패 = ";
    return {
        Describe<A::WEAPON_DATA_CLASS>("Weapon", "무기 데이터 로드 실패"),
        Describe<A::GEAR_DATA_CLASS>("gear", "기어 데이터 로드 실패"),
        Describe<A::ZOMBIE_DATA_CLASS>("zombie", "좀비 데이터 로드 실패"),
        Describe<A::RESPAWN_TYPE_DATA_CLASS>("type_respawn", "리스폰 타입 데이터 로드 실패"),
        Describe<A::RESPAWN_DATA_CLASS>("stage_respawn", "리스폰 데이터 로드 실패"),
        Describe<A::MAKE_ZOMBIE_TYPE_DATA_CLASS>("type_zombie", "등장 좀비 타입 데이터 로드 실패"),
        Describe<A::MAKE_ZOMBIE_DATA_CLASS>("stage_zombie", "등장 좀비 데이터 로드 실패"),
        Describe<A::MAKE_QUEST_DATA_CLASS>("mission", "미션 데이터 로드 실패"),
        Describe<A::SHOP_DATA_CLASS>("shop", "상점 데이터 로드 실패"),
        Describe<A::LEVELUP_PACKAGE_DATA_CLASS>("package1", packageFailure + "1"),
        Describe<A::LEVELUP_PACKAGE_DATA_CLASS>("package2", packageFailure + "2"),
        Describe<A::LEVELUP_PACKAGE_DATA_CLASS>("package3", packageFailure + "3"),
    };
}

}  // namespace

const std::vector<ALLDATA_Schema::Table>& ALLDATA_Schema::Tables() {
    // Built on the first call and kept until the program ends, so pointers returned by Find stay
    // valid.
    static const std::vector<Table> tables = MakeTables();
    return tables;
}

// The match is exact and case-sensitive: "Weapon" is found, "weapon" gives null.
const ALLDATA_Schema::Table* ALLDATA_Schema::Find(std::string_view name) {
    for (const auto& table : Tables()) {
        if (table.Name == name) {
            return &table;
        }
    }
    return nullptr;
}

// The code goes in as given, with no check that such a language exists.
std::string ALLDATA_Schema::Language_Path(std::string_view code) {
    return std::string(Language_Folder) + std::string(code) + std::string(Language_File);
}
