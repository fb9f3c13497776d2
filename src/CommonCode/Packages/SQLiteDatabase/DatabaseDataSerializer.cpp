/*
 * Maps a record, or each element of a list of records, to rows of the table for its class. Writing
 * checks the field kinds, creates the table and then inserts row by row; reading fetches the
 * table's rows and copies each into a value made through the type description. Both directions
 * branch on whether the type is a list and use the same helper to find the row class, so a list of
 * records and a list of shared pointers to them share one table. A text is refused in both with an
 * exception.
 */
#include "CommonCode/Packages/SQLiteDatabase/DatabaseDataSerializer.h"

#include <stdexcept>

#include "Architecture/Common/TypeNames.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonSerializer.h"

namespace Packages::SQLiteDatabase {

namespace {

using Architecture::State::Providers::DataType;
using Engine::ValueKind;
using Engine::ValueType;

// The row held by a list element: a record by value or through a shared pointer.
const ValueType& RowValueType(const ValueType& element) {
    if (element.kind == ValueKind::Optional && element.element) return *element.element;
    return element;
}

// Only logs and never stops the write. Non-fields and non-public fields are passed over, and the
// first public field of another kind ends the check, so one call gives at most one warning. A type
// without type information is not checked.
void CheckFields(const DataType& type) {
    const Engine::TypeInfo* info = type.Info();
    if (!info) return;
    for (const Engine::FieldInfo* f : info->Fields(Engine::FieldOrder::OwnFirst)) {
        if (!f->IsField() || !f->IsPublic()) continue;
        switch (f->Kind()) {
            case ValueKind::Int32:
            case ValueKind::Bool:
            case ValueKind::Float:
            case ValueKind::Int64:
            case ValueKind::Text: continue;
            default:
                Engine::Debug::LogWarning("Serializer will skip field " + f->Name() + " in struct " +
                                          Architecture::SimpleTypeName(type.Type()));
                return;
        }
    }
}

// Copies a row into a value of the same class through its JSON text.
void CopyRow(const ValueType& rowType, const void* from, void* to) {
    // The target must already be constructed, since Populate fills it in place. A text that cannot
    // be read back is raised as a runtime_error, which ends the whole Deserialize call.
    auto st = Engine::JsonSerializer::Populate(Engine::JsonSerializer::Serialize(rowType, from), rowType, to);
    if (!st) throw std::runtime_error(st.Error());
}

}  // namespace

DatabaseDataSerializer::DatabaseDataSerializer(std::shared_ptr<DataService> dataService)
    : _database(std::move(dataService)) {}

DatabaseDataSerializer::DatabaseDataSerializer(const std::string& name)
    : _database(std::make_shared<DataService>(name)) {}

void DatabaseDataSerializer::Serialize(const std::shared_ptr<void>& data, const DataType& type) {
    const ValueType& vt = type.Value();
    if (vt.kind == ValueKind::Text) throw std::invalid_argument("A text is not a collection of rows");
    CheckFields(type);
    if (vt.kind != ValueKind::List) {
        _database->CreateTable(type.Type(), 0);
        _database->InsertOrReplace(RowRef{type.Type(), data.get()});
        return;
    }
    const ValueType& rowType = RowValueType(*vt.element);
    // Runs before the element count is known, so an empty or null list still gets its table.
    _database->CreateTable(rowType.type, 0);
    const std::size_t n = data ? vt.size(data.get()) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const void* element = vt.at(data.get(), i);
        if (vt.element->kind == ValueKind::Optional) {
            // Empty pointers produce no row: a list of A, null, B inserts two rows, and the
            // position of the gap is not stored.
            if (!vt.element->has(element)) continue;
            element = vt.element->get(element);
        }
        _database->InsertOrReplace(RowRef{rowType.type, element});
    }
}

std::shared_ptr<void> DatabaseDataSerializer::Deserialize(const DataType& type) {
    const ValueType& vt = type.Value();
    if (vt.kind == ValueKind::Text) throw std::invalid_argument("A text is not a collection of rows");
    if (vt.kind != ValueKind::List) {
        auto rows = _database->Table(type.Type());
        // An empty table gives null for a single record, while the list branch below gives an
        // empty list.
        if (rows.empty()) return nullptr;
        auto value = type.Create();
        CopyRow(vt, rows.front().get(), value.get());
        return value;
    }
    const ValueType& rowType = RowValueType(*vt.element);
    auto list = type.Create();
    for (auto& row : _database->Table(rowType.type)) {
        void* slot = vt.append(list.get());
        // A newly appended pointer element holds nothing yet; emplace makes the record, and slot
        // then refers to that record instead of the pointer.
        if (vt.element->kind == ValueKind::Optional) slot = vt.element->emplace(slot);
        if (slot) CopyRow(rowType, row.get(), slot);
    }
    return list;
}

}  // namespace Packages::SQLiteDatabase
