// A slot's item rows as the file may hold them (a slot may come back from a cloud copy or a damaged
// disk): rows of eight values, one a line in column order (ComplexId, HandlerId, SlotId, SlotLimit,
// Durability, Id, Name, Count), each "i<integer>", "r<real>", "t<text>" or anything else for no
// value. Read through the data service, every row is either left unused or holds a stack the game
// can have: no negative slot, a count within 1..its stack limit, an item the design data knows.
#include <sstream>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Fuzz.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "engine/sql/SQLiteConnection.h"

namespace {

using Game::DataBase::Classes::ItemRecord;
using Packages::SQLiteDatabase::DataService;

void BindValue(Engine::Sql::Statement& s, int index, const std::string& value) {
    const std::string rest = value.empty() ? std::string() : value.substr(1);
    switch (value.empty() ? ' ' : value[0]) {
        case 'i': s.Bind(index, static_cast<std::int64_t>(std::strtoll(rest.c_str(), nullptr, 10))); break;
        case 'r': s.Bind(index, std::strtod(rest.c_str(), nullptr)); break;
        case 't': s.Bind(index, std::string_view(rest)); break;
        default: s.BindNull(index); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DataService* design = [] {
        auto* db = new DataService(":memory:", false, true);
        db->CreateTable<Patterns::Portable::SQLiteDatabase::UltimateData>();
        db->Connection()->Execute(
            "insert into UltimateData (Id, PropertyName, Value) values (11000001, 'Name', 'Wood'), "
            "(13010001, 'Name', 'Axe')");
        Game::Constants::BalanceConverter::SetBalanceDataBase(db);
        return db;
    }();
    (void)design;

    DataService slot(":memory:", false, true);
    slot.CreateTable<ItemRecord>();
    Engine::Sql::Statement& insert = slot.Connection()->Prepare(
        "insert or ignore into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count) "
        "values (?, ?, ?, ?, ?, ?, ?, ?)");
    std::istringstream lines(Fuzz::Text(data, size));
    std::string line;
    for (int row = 0; row < 8 && lines; ++row) {
        insert.Reset();
        for (int column = 1; column <= 8; ++column) {
            if (!std::getline(lines, line)) line.clear();
            BindValue(insert, column, line);
        }
        try {
            insert.Run();
        } catch (const Engine::Sql::SqlException&) {
            // a value the table itself refuses (a key of no value)
        }
    }
    for (const auto& record : *slot.Table<ItemRecord>()) {
        Fuzz::Expect(!record->SlotId() || *record->SlotId() >= 0, "a negative slot was taken");
        Fuzz::Expect(record->HandlerId() != 1 || !record->SlotId() || *record->SlotId() < 20,
                     "a slot past the equipment was taken");
        Fuzz::Expect(record->Count() >= 1 && record->Count() <= record->SlotLimit(), "a count outside its stack");
        Fuzz::Expect(record->Id() == 11000001 || record->Id() == 13010001, "an unknown item was taken");
    }
    return 0;
}
